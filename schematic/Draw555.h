#pragma once
// The drawing-script interpreter and the part symbols.
#include <cstdint>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"
#include "schematic/Stringhl.h"

extern uint8_t TimerKind;  // 0: 555, 2: 556 half A, 3: 556 half B
extern int32_t GridX;
extern int32_t GridY;

// Draws the script lines of Holder inside Area of Canvas; ShowValues prints the values
// of resistors and capacitors beside their names. A grid or number field that is not a
// decimal number abandons the drawing at its token; the result is then false.
bool DrawCircuit(TStringHolder* Holder, TCanvas* Canvas, const TRect& Area, bool ShowValues);
