/*
 * Runs the options menu and the pages reached from it. ShowUserOptions blanks the button column,
 * runs the menu popup and closes it, then branches on OptionChoice to one page or to the colour
 * selection. The three pages take the same course: open the popup, draw text blocks and
 * subscripts, run the closing form, close the popup. The drawing colour is shared state, so the
 * order of SetColour and drawing matters.
 */
#include "dos/Options.h"

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/FreeMemory.h"
#include "dos/Popups.h"
#include "dos/Scope.h"
#include "dos/ScopeColors.h"
#include "dos/Store.h"
#include "dos/data/OptionPages.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

uint32_t FreeBytes = 0;

namespace {

// Right and Bottom are inclusive, so the sizes are one more than the differences: Left 10 and
// Right 19 make 10 columns.
void DrawWindowText(const FrameText& T)
{
    DrvTextBlock(T.Top, T.Left, T.Right - T.Left + 1, T.Bottom - T.Top + 1, T.Text);
}

// The stored pixel position goes to the driver as it is, without the mapping PieceText applies.
void DrawSubscript(const TFontRecord& Font, const FrameLetter& L)
{
    DrvSelectFont(&Font, Font.Number);
    DrvService50h();
    DrvText(L.Text, L.X, L.Y);
    DrvEndText(0);
}

}  // namespace

void ShowUserOptions()
{
    DrvFillRect(ButtonColumnPixels.X0, ButtonColumnPixels.Y0,
                ButtonColumnPixels.X1 - ButtonColumnPixels.X0 + 1,
                ButtonColumnPixels.Y1 - ButtonColumnPixels.Y0 + 1);
    SetColour(2);
    OpenPopup(Popups[PopupUserOptions]);
    DrvFillRectColor(ColourIndex(10), OptionsInside.X, OptionsInside.Y, OptionsInside.Width,
                     OptionsInside.Height);
    RunPopupForm(Popups[PopupUserOptions]);
    ClosePopup(Popups[PopupUserOptions]);
    // Acted on only after the menu is closed, so a page saves the screen without the menu on it.
    // Finished matches no branch and opens nothing.
    if (OptionChoice == IcData)
        ShowTimerInfo();
    else if (OptionChoice == Suggestions)
        ShowSuggestions();
    else if (OptionChoice == Colors) {
        SelectColors();
        DrawScope();
    } else if (OptionChoice == ValueRange)
        ShowComponentRanges();
}

void ShowTimerInfo()
{
    OpenPopup(Popups[PopupTimerInfo]);
    SetColour(1);
    DrawWindowText(TimerFormulas);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[0]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[1]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[2]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[3]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[4]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[5]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[6]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[7]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[8]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[9]);
    DrawSubscript(FontHelvNormal8, TimerSubscripts[10]);
    DrawWindowText(TimerNotes);
    // Measured with the popup open, after OpenPopup has allocated its save buffer.
    FreeMemoryEntry0(FreeBytes);
    DrawWindowText(FreeMemoryLabel);
    RtShowNumber(FreeBytes, RtNumberType::Long, 0, FreeMemoryRow, FreeMemoryColumn);
    RunPopupForm(Popups[PopupTimerInfo]);
    ClosePopup(Popups[PopupTimerInfo]);
}

void ShowSuggestions()
{
    // Colour 6 applies while the window opens; the text needs colour 1 afterwards.
    SetColour(6);
    OpenPopup(Popups[PopupSuggestions]);
    SetColour(1);
    DrawWindowText(CapacitorAdvice);
    DrawWindowText(ResistorAdvice);
    DrawSubscript(FontHelvNormal8, SuggestionSubscripts[0]);
    DrawSubscript(FontHelvNormal8, SuggestionSubscripts[1]);
    DrawSubscript(FontHelvNormal8, SuggestionSubscripts[2]);
    DrawSubscript(FontHelvNormal8, SuggestionSubscripts[3]);
    RunPopupForm(Popups[PopupSuggestions]);
    ClosePopup(Popups[PopupSuggestions]);
}

void ShowComponentRanges()
{
    SetColour(6);
    OpenPopup(Popups[PopupComponentRanges]);
    SetColour(2);
    DrawWindowText(RangeNotes);
    DrawSubscript(FontHelvNarrow8pt, RangeSubscripts[0]);
    DrawSubscript(FontHelvNarrow8pt, RangeSubscripts[1]);
    RunPopupForm(Popups[PopupComponentRanges]);
    ClosePopup(Popups[PopupComponentRanges]);
    // Returns with colour 1 set, not the notes' colour 2.
    SetColour(1);
}
