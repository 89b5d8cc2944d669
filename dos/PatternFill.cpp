#include "dos/PatternFill.h"

void PatternFillEntry0(uint16_t, int, int, const uint16_t&, const uint16_t&, int) {}
