#include "dos/ButtonGlyphs.h"

// Stand-ins: the hook is installed and removed here.
void ButtonGlyphsEntry0(int, const uint16_t&, const uint16_t&, const uint16_t&, const uint16_t&, const uint16_t&) {}
void ButtonGlyphsEntry3() {}
