#pragma once
// How the program's windows build their controls: the drawing font at a character
// height, and each control made with its font and placed on its parent.
#include "platform/vcl/Controls.h"

// "Technical" in black, Height pixels high without internal leading.
inline TFont FormFont(int Height, TFontStyles Style = 0)
{
    TFont f;
    f.Name = "Technical";
    f.Color = clBlack;
    f.SetHeight(-Height);
    f.Style = Style;
    return f;
}

// A new control owned by Owner: its font first, then its bounds, then its parent.
template <class TControlClass>
TControlClass* Place(TComponent* Owner, TWinControl* Parent, int Left, int Top, int Width,
                     int Height, const TFont& Font)
{
    auto* c = new TControlClass(Owner);
    c->SetFont(Font);
    c->SetBounds(Left, Top, Width, Height);
    c->SetParent(Parent);
    return c;
}
