#pragma once
// The drawing-script interpreter and the part symbols.
#include <cstdint>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"
#include "schematic/Stringhl.h"

// Draws the script lines of Holder inside Area of Canvas; ShowValues prints the values
// of resistors and capacitors beside their names. A grid or number field that is not a
// decimal number abandons the drawing at its token; the result is then false.
bool DrawCircuit(TStringHolder* Holder, TCanvas* Canvas, const TRect& Area, bool ShowValues);
