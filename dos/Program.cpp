/*
 * Runs the program from start-up to exit: the screen under the main window is saved, the window
 * drawn and pushed as origin, the title and main screens shown, and the saved screen put back.
 * RunMainScreen alternates the userinput form with the action picked there; MainChoice carries the
 * pick to the loop test, and a pick other than Recalculate or UserOption ends the loop.
 */
#include "dos/Program.h"

#include "dos/ButtonGlyphs.h"
#include "dos/Calculations.h"
#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/MainScreen.h"
#include "dos/Options.h"
#include "dos/Palette.h"
#include "dos/Parameters.h"
#include "dos/PreviousSet.h"
#include "dos/Recalculate.h"
#include "dos/Results.h"
#include "dos/Scope.h"
#include "dos/Store.h"
#include "dos/TitleScreen.h"
#include "dos/data/Frame.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

RtObjectRef MainChoice;
uint16_t ButtonColors[5] = {0, 0, 0, 0, 0};

namespace {

void DrawFrameText(const FrameText& T)
{
    // Both corners belong to the box, so each extent is the difference plus one: columns 1 to 33
    // give 33.
    DrvTextBlock(T.Top, T.Left, T.Right - T.Left + 1, T.Bottom - T.Top + 1, T.Text);
}

void FillFrameBox(const FrameBox& B) { DrvFillRect(B.X0, B.Y0, B.X1 - B.X0 + 1, B.Y1 - B.Y0 + 1); }

}  // namespace

RtCellWindow MapMainWindow()
{
    return RtMapCellWindow(RtAbsolute(MainWindowAnchor), MainWindowOffsets[0], MainWindowOffsets[1],
                           MainWindowOffsets[2], MainWindowOffsets[3]);
}

int ProgramMain()
{
    // Without a driver nothing has been saved or drawn yet, so this path skips the restoring steps
    // and RtExit.
    if (!RtStartup()) {
        RtReportNoDriver();
        return 0;
    }
    DrvService2Dh(0xFFFF, 0);
    DrvService42h(0);
    InitProgram();
    PaletteControlEntry3();
    SetColour(16);
    RtCellWindow main = MapMainWindow();
    DrvWindowMode(0);
    RtPushOrigin(main);
    // Saved before the titled window is drawn; afterwards the copy would hold the window instead
    // of the screen that DrvRestoreArea puts back at the end.
    DrvSaveArea(main.Top, main.Left, main.Bottom, main.Right);
    DrvTitledWindow(0, main.Top, main.Left, main.Bottom, main.Right, MainWindowTitle);
    ShowTitleScreen();
    DrawMainScreen();
    RunMainScreen();
    SetColour(1);
    PaletteControlEntry0();
    RtPopOrigin();
    main = MapMainWindow();
    DrvWindowMode(0);
    DrvRestoreArea(main.Top, main.Left, main.Bottom, main.Right);
    ButtonGlyphsEntry3();
    RtExit();
    return 0;
}

void InitProgram()
{
    ScopeBackColor = 3;
    GradiculeColor = 4;
    ButtonColors[1] = 14;
    ButtonColors[2] = 4;
    ButtonColors[3] = 8;
    ButtonColors[4] = 12;
    ButtonColors[0] = 7;
    ButtonGlyphsEntry0(1, ButtonColors[0], ButtonColors[1], ButtonColors[2], ButtonColors[3],
                       ButtonColors[4]);
}

void RunMainScreen()
{
    SetDefaultEntries();
    CalcFromComponents();
    DrawFrameText(ResultsLabels);
    ShowResults();
    DrawScope();
    DrawFrameText(EntryPanel);
    DrvSelectFont(&FontHelvNormal8, FontHelvNormal8.Number);
    DrvService50h();
    DrvText(SubscriptA.Text, SubscriptA.X, SubscriptA.Y);
    DrvEndText(0);
    DrvSelectFont(&FontHelvNormal8, FontHelvNormal8.Number);
    DrvService50h();
    DrvText(SubscriptB.Text, SubscriptB.X, SubscriptB.Y);
    DrvEndText(0);
    // Seeds the loop so that the form runs at least once; no recalculation happens until the form
    // has returned.
    MainChoice = Recalculate;
    // The defaults become the previous set, so a refusal in the first recalculation has something
    // to restore.
    SaveParameters();
    while (RtTestConditions(
        {{RtJoin::And, MainChoice == UserOption}, {RtJoin::Or, MainChoice == Recalculate}})) {
        FillFrameBox(ResultFieldsBlank);
        FillFrameBox(EntryFieldsBlank);
        DrvClearCells(ButtonColumnBlank.Top, ButtonColumnBlank.Left,
                      ButtonColumnBlank.Right - ButtonColumnBlank.Left + 1,
                      ButtonColumnBlank.Bottom - ButtonColumnBlank.Top + 1);
        PaletteControlEntry0();
        // Copied before the form runs, because its entries can overwrite RealDutyCycle.
        DutyBeforeEdit = RealDutyCycle;
        // Both corners are the same cell, as only Top and Left are used.
        const RtCellWindow place =
            RtMapCellWindow(RtRelative(0), UserinputOffsetRow, UserinputOffsetColumn,
                            UserinputOffsetRow, UserinputOffsetColumn);
        FormUserinput.PlaceRow = place.Top;
        FormUserinput.PlaceColumn = place.Left;
        RtRunForm(FormUserinput, RtFormEntry, MainChoice);
        PaletteControlEntry3();
        // Cleared before the recalculation, so that a line written there stays visible while the
        // form runs again.
        ClearStatusLine();
        if (MainChoice == Recalculate) {
            OnRecalculate();
            SetColour(1);
        }
        if (MainChoice == UserOption)
            ShowUserOptions();
    }
}
