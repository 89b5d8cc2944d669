#include "dos/Palette.h"

// Stand-ins: driver services ABh (entry 0) and AAh (entry 3).
void PaletteControlEntry0() {}
void PaletteControlEntry3() {}
