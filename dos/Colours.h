#pragma once
// The program's colours, numbered 1 to 16 as its screens are described: colour n is the driver's
// index n - 1 (colour 16, index 15, is the background).
#include "platform/layout/Driver.h"

// The driver's index of a colour.
constexpr int ColourIndex(int Colour) { return Colour - 1; }

// The drawing colour := colour Colour.
inline void SetColour(int Colour) { DrvSetColor(ColourIndex(Colour)); }
