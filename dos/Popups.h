#pragma once
// Popup windows: the framed popup (frame and title) and the block popup. Opening saves
// the screen under the window and makes it the origin; closing puts both back.
//
// A caller blanks what it must (DrvClearCells) and sets the window colour, then:
//   OpenPopup(Popups[Id]);      the text colour and the content, relative to the window
//   RunPopupForm(Popups[Id]);   the closing form until a button or Escape
//   ...                         work to finish while the popup is still open
//   ClosePopup(Popups[Id]);
#include "platform/layout/Forms.h"
#include "platform/layout/Runtime.h"

enum class PopupKind { Framed, Block };

// A popup of the program: its kind and window, the title of a framed one, and the form that
// closes it with that form's placement and result.
struct Popup {
    const char* OpenedBy;  // the procedures that open it
    PopupKind Kind;
    int Top, Left, Bottom, Right;  // screen cells
    const char* Title;             // framed popups only
    RtForm* Form;                  // the closing form
    int PlaceRow, PlaceColumn;     // screen cell of the closing form's top-left
    RtObjectRef* Result;
};

// The result variables of the popups.
extern RtObjectRef WarningChoice;
extern RtObjectRef PopupChoice;
extern RtObjectRef PageChoice;
extern RtObjectRef OptionChoice;

// Steps before the content: the window mapped, the screen under it saved into a new save
// buffer, its window pushed as the origin and, for a framed popup, the frame drawn.
RtCellWindow OpenPopup(const Popup& P);
// The closing form placed (relative to the popup's top-left cell) and run in mode 0.
void RunPopupForm(const Popup& P);
// The origin popped, the window mapped again, the screen restored, the buffer freed.
void ClosePopup(const Popup& P);

// The popups of the program, in the order of their table.
enum PopupId {
    PopupAbout,
    PopupUserOptions,
    PopupTimerInfo,
    PopupSuggestions,
    PopupComponentRanges,
    PopupColorSelect,
    PopupOverange,
    PopupFrequencyRefused,
    PopupEntryErrorComponent,
    PopupEntryErrorDutyFrequency,
    PopupTooSmall,
    PopupFrequencyTooHigh,
    PopupFrequencyTooLow,
    PopupClampCapacitor,
    PopupEnteredDuty,
    PopupRALimit,
    PopupRBLimit,
    PopupForceMinimum,
    PopupResistorRatio,
    PopupCapacitor,
    PopupFrequencyRange,
    PopupResistorA,
    PopupResistorB,
    PopupNearZero,
    PopupDutyZeroHundred,
    PopupDutyAbove100,
    PopupDutyNear,
    PopupDutyBelow50,
    PopupDutyFifty,
    PopupCount
};
extern const Popup Popups[PopupCount];
