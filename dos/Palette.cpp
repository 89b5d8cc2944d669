#include "dos/Palette.h"

// Stand-ins: driver services ABh (entry 0) and AAh (entry 3).
void PaletteControlEntry0() {}
void PaletteControlEntry3() {}
void PaletteControlEntry6(int, int, int, int, int, int, int, int) {}
void PaletteControlEntry9(uint8_t&, uint8_t&, uint8_t&, uint8_t&, uint8_t&, uint8_t&, uint8_t&, uint8_t&) {}
void PaletteControlEntry0Ch(int) {}
void PaletteControlEntry0Fh(int) {}
void PaletteControlEntry12h(uint8_t&) {}
void PaletteControlEntry15h(uint8_t&) {}
void PaletteControlEntry18h(const uint16_t (&)[16], uint8_t& Status) { Status = 2; }
void PaletteControlEntry1Bh(uint16_t* const (&)[16], uint8_t& Status) { Status = 2; }
void PaletteControlEntry1Eh(int, int) {}
void PaletteControlEntry21h(int, uint16_t&) {}
