/*
 * Opens, runs and closes popups described by Popup records. OpenPopup saves the screen and pushes
 * the window as origin, RunPopupForm depends on that origin, and ClosePopup undoes both, so nested
 * popups must close in reverse order.
 */
#include "dos/Popups.h"

#include "platform/layout/Driver.h"

RtObjectRef WarningChoice;
RtObjectRef PopupChoice;
RtObjectRef PageChoice;
RtObjectRef OptionChoice;

static RtCellWindow MapPopupWindow(const Popup& P)
{
    return RtMapCellWindow(RtAbsolute(0), P.Top, P.Left, P.Bottom, P.Right);
}

RtCellWindow OpenPopup(const Popup& P)
{
    const RtCellWindow w = MapPopupWindow(P);
    if (P.Kind == PopupKind::Framed)
        DrvWindowMode(1);
    RtAllocSaveBuffer(w.Width, w.Height);
    RtPushOrigin(w);
    if (P.Kind == PopupKind::Framed) {
        DrvSaveArea(w.Top, w.Left, w.Bottom, w.Right);
        DrvTitledWindow(0, w.Top, w.Left, w.Bottom, w.Right, P.Title);
    } else {
        DrvSaveBlock(w.Top, w.Left, w.Width, w.Height);
    }
    return w;
}

void RunPopupForm(const Popup& P)
{
    // One cell relative to the popup: PlaceRow 12 with Top 10 maps row 2 of the window.
    const RtCellWindow place =
        RtMapCellWindow(RtRelative(0), P.PlaceRow - P.Top, P.PlaceColumn - P.Left,
                        P.PlaceRow - P.Top, P.PlaceColumn - P.Left);
    P.Form->PlaceRow = place.Top;
    P.Form->PlaceColumn = place.Left;
    RtRunForm(*P.Form, RtFormEscape, *P.Result);
}

void ClosePopup(const Popup& P)
{
    RtPopOrigin();
    // Mapped afresh from the record, so P must be the one given to OpenPopup.
    const RtCellWindow w = MapPopupWindow(P);
    if (P.Kind == PopupKind::Framed) {
        DrvWindowMode(1);
        DrvRestoreArea(w.Top, w.Left, w.Bottom, w.Right);
    } else {
        DrvRestoreBlock(w.Top, w.Left, w.Width, w.Height);
    }
    // Freed last, because the restore above still needs the saved screen.
    RtFreeSaveBuffer();
}
