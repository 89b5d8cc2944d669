/*
 * Turns drawing data in screen pixels into driver calls. Each piece passes its corners through
 * PlaceBox, and the mapped box supplies the position, size or clip limits the driver or FONT TEXT
 * takes. Lines, rectangles and texts use the drawing colour already set, while PieceFill names its
 * own.
 */
#include "dos/Pieces.h"

#include "dos/Colours.h"
#include "dos/FontText.h"

TPixelBox PlaceBox(const FrameBox& Box)
{
    // Only Y is shifted, as the window starts 24 pixels down: screen row 30 becomes row 6 of the
    // window.
    return RtMapPixelBox(RtRelative(0), Box.X0, Box.Y0 - MainWindowY, Box.X1, Box.Y1 - MainWindowY);
}

void PieceLine(const FrameBox& Line)
{
    const TPixelBox b = PlaceBox(Line);
    DrvLine(b.X0, b.Y0, b.X1, b.Y1);
}

void PieceRectangle(const FrameBox& Corners)
{
    const TPixelBox b = PlaceBox(Corners);
    DrvRectangle(b.X0, b.Y0, b.X1, b.Y1);
}

void PieceErase(const FrameBox& Box)
{
    const TPixelBox b = PlaceBox(Box);
    DrvFillRect(b.X0, b.Y0, b.X1 - b.X0 + 1, b.Y1 - b.Y0 + 1);
}

void PieceFill(int Colour, const FrameBox& Box)
{
    const TPixelBox b = PlaceBox(Box);
    DrvFillRectColor(ColourIndex(Colour), b.X0, b.Y0, b.X1 - b.X0 + 1, b.Y1 - b.Y0 + 1);
}

void PieceEllipseBox(const FrameBox& Box, int Style)
{
    const TPixelBox b = PlaceBox(Box);
    const int w = b.X1 - b.X0 + 1, h = b.Y1 - b.Y0 + 1;
    // Integer halves: X from 10 to 20 gives w 11, radius 5 and centre 15, so the odd-sized boxes
    // of PieceEllipseAt get their centre and radii back.
    DrvEllipse(b.X0 + w / 2, b.Y0 + h / 2, w / 2, h / 2, Style);
}

void PieceEllipseAt(const FrameEllipse& E, int Style)
{
    PieceEllipseBox({E.X - E.RadiusX, E.Y - E.RadiusY, E.X + E.RadiusX, E.Y + E.RadiusY}, Style);
}

void PiecePicture(const FrameBox& Box, const TPictureRecord& Picture)
{
    RtShowPicture(PlaceBox(Box), Picture);
}

void PieceText(const TFontRecord& Font, const FrameLetter& Text)
{
    const TPixelBox at = PlaceBox({Text.X, Text.Y, Text.X, Text.Y});
    DrvSelectFont(&Font, Font.Number);
    DrvService50h();
    DrvText(Text.Text, at.X0, at.Y0);
    DrvEndText(0);
}

void PieceFontText0(const TFontRecord& Font, const FontLine& Text)
{
    const TPixelBox b = PlaceBox({Text.X, Text.Y, Text.ClipRight, Text.ClipBottom});
    // FONT TEXT takes the clip corner before the position, and Y before X in both pairs.
    FontTextEntry0(Font, b.Y1, b.X1, b.Y0, b.X0, Text.Text);
}

void PieceFontText3(const TFontRecord& Font, const FontLine& Text)
{
    const TPixelBox b = PlaceBox({Text.X, Text.Y, Text.ClipRight, Text.ClipBottom});
    FontTextEntry3(Font, b.Y1, b.X1, b.Y0, b.X0, Text.Text);
}
