#pragma once
// Drawing steps that the calculations, the entry checks and the range warnings share:
// texts and blanks in screen cells, content placed relative to the open popup, the
// redraw of form userinput and the single-entry restore.
#include "dos/data/Frame.h"
#include "platform/layout/Evaluate.h"

// The cells of the area blanked to the background (screen cells).
void BlankCells(const FrameText& Area);
// A window text in screen cells, in the drawing colour.
void DrawScreenText(const FrameText& Window);
// A window text in cells relative to the open popup's top-left cell.
void DrawPopupText(const FrameText& Window);
// A subscript letter in "Helv Narrow 8pt" at a pixel relative to the open popup.
void DrawPopupLetter(const FrameLetter& Letter);
// A real with Decimals decimals from a cell relative to the open popup.
void ShowPopupNumber(double Value, int Decimals, int Row, int Column);
// A text in "Helv Narrow 8pt" with its top-left corner at the screen pixel (X, Y).
void DrawNarrowText(const char* Text, int X, int Y);
// Form userinput placed at its cell of the main window and drawn with the present values.
void ShowUserinput();
// The entry and its REAL field := their copies in the previous set.
void PutBackEntry(RtText& Entry, const RtText& Previous, double& Real, double PreviousReal);
