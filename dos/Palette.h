#pragma once
// PALETTE CONTROL, the entries the program calls.
void PaletteControlEntry0();
void PaletteControlEntry3();
