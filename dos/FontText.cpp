#include "dos/FontText.h"

void FontTextEntry0(const TFontRecord&, int, int, int, int, const char*) {}
void FontTextEntry3(const TFontRecord&, int, int, int, int, const char*) {}
