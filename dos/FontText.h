#pragma once
// FONT TEXT: one text in a font of the store at a pixel position, clipped to the rectangle from
// the screen's top-left corner to (ClipRight, ClipBottom).
#include "platform/layout/Fonts.h"

// Through driver service 89h, with colour register C7h at 1 while it draws.
void FontTextEntry0(const TFontRecord& Font, int ClipBottom, int ClipRight, int Y, int X,
                    const char* Text);
// Through driver service 92h.
void FontTextEntry3(const TFontRecord& Font, int ClipBottom, int ClipRight, int Y, int X,
                    const char* Text);
