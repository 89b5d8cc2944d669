#include "dos/TextSearch.h"

void FindTextEntry0(std::string_view, int, std::string_view, int, uint8_t& Status, uint16_t&) { Status = 2; }
void InsertTextEntry0(std::string_view, int, RtText&, int, int, uint8_t& Status) { Status = 3; }
