/*
 * Places texts, blanks and numbers on the screen in two frames of reference: some helpers pass
 * screen cells or pixels straight to the driver, the others first map positions relative to the
 * open popup, so that popup must be open when they are called. Texts appear in whatever drawing
 * colour the caller has set.
 */
#include "dos/DrawSteps.h"

#include "dos/Forms.h"
#include "dos/Store.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

void BlankCells(const FrameText& Area)
{
    // Both edges belong to the area, hence the + 1: columns 5 to 9 are 5 cells.
    DrvClearCells(Area.Top, Area.Left, Area.Right - Area.Left + 1, Area.Bottom - Area.Top + 1);
}

void DrawScreenText(const FrameText& Window)
{
    DrvTextBlock(Window.Top, Window.Left, Window.Right - Window.Left + 1,
                 Window.Bottom - Window.Top + 1, Window.Text);
}

void DrawPopupText(const FrameText& Window)
{
    const RtCellWindow w =
        RtMapCellWindow(RtRelative(0), Window.Top, Window.Left, Window.Bottom, Window.Right);
    DrvTextBlock(w.Top, w.Left, w.Width, w.Height, Window.Text);
}

void DrawPopupLetter(const FrameLetter& Letter)
{
    const TPixelBox at = RtMapPixelBox(RtRelative(0), Letter.X, Letter.Y, Letter.X, Letter.Y);
    DrawNarrowText(Letter.Text, at.X0, at.Y0);
}

void ShowPopupNumber(double Value, int Decimals, int Row, int Column)
{
    const RtCellWindow at = RtMapCellWindow(RtRelative(0), Row, Column, Row, Column);
    RtShowNumber(Value, RtNumberType::Real, Decimals, at.Top, at.Left);
}

void DrawNarrowText(const char* Text, int X, int Y)
{
    DrvSelectFont(&FontHelvNarrow8pt, FontHelvNarrow8pt.Number);
    DrvService50h();
    DrvText(Text, X, Y);
    DrvEndText(0);
}

void ShowUserinput()
{
    // This is the same mapping as for popup content, so popups must be closed first for the form
    // to land in the main window.
    const RtCellWindow place =
        RtMapCellWindow(RtRelative(0), UserinputOffsetRow, UserinputOffsetColumn,
                        UserinputOffsetRow, UserinputOffsetColumn);
    FormUserinput.PlaceRow = place.Top;
    FormUserinput.PlaceColumn = place.Left;
    RtShowForm(FormUserinput);
}

void PutBackEntry(RtText& Entry, const RtText& Previous, double& Real, double PreviousReal)
{
    Entry = Previous;
    Real = PreviousReal;
}
