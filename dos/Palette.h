#pragma once
// PALETTE CONTROL: the driver's services AAh and ABh, its colour registers and the EGA/VGA
// palette. Colour numbers are the program's (one above the driver's index).
#include <cstdint>

void PaletteControlEntry0();  // driver service ABh
void PaletteControlEntry3();  // driver service AAh
// Service A3h with the eight numbers each lowered by 1.
void PaletteControlEntry6(int N1, int N2, int N3, int N4, int N5, int N6, int N7, int N8);
// Service A4h; the eight values, each raised by 1, in the order entry 6 takes them.
void PaletteControlEntry9(uint8_t& N1, uint8_t& N2, uint8_t& N3, uint8_t& N4, uint8_t& N5,
                          uint8_t& N6, uint8_t& N7, uint8_t& N8);
void PaletteControlEntry0Ch(int N);       // register C7h := n - 1
void PaletteControlEntry0Fh(int N);       // register C8h := 15 - (n mod 16)
void PaletteControlEntry12h(uint8_t& N);  // register C7h + 1
void PaletteControlEntry15h(uint8_t& N);  // 15 - the low four bits of register C8h
// The sixteen palette registers written straight to the attribute controller (register 0
// first). Status 1 done, 2 not done (two colours or fewer).
void PaletteControlEntry18h(const uint16_t (&Values)[16], uint8_t& Status);
// The sixteen palette registers read through the video BIOS; status as entry 18h.
void PaletteControlEntry1Bh(uint16_t* const (&Values)[16], uint8_t& Status);
void PaletteControlEntry1Eh(int Register, int Value);        // one register set through the BIOS
void PaletteControlEntry21h(int Register, uint16_t& Value);  // one register read through the BIOS
