/*
 * Judges the calculated set in each pass of OnRecalculate, going from the duty cycle through the
 * resistors and the capacitor to the frequency. A refusal opens a popup, runs its form, closes it,
 * calls RestoreParameters and sets RedoFlag to "yes", so that the cycle can show and judge the
 * restored set. Advice and notes only draw and leave the set alone. The checks read the live
 * values, so once one has refused, the later checks of the same run judge the restored set.
 */
#include "dos/RangeWarnings.h"

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Popups.h"
#include "dos/PreviousSet.h"
#include "dos/data/EntryChecks.h"
#include "dos/data/RangeWarnings.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

double InvertedDuty = 0;

namespace {

void FillBox(const FrameBox& B) { DrvFillRect(B.X0, B.Y0, B.X1 - B.X0 + 1, B.Y1 - B.Y0 + 1); }

// Meant for use between OpenPopup and ClosePopup, since RtRelative(0) counts the cells from the
// open popup's corner.
void BlankPopupCells(const FrameText& Area)
{
    const RtCellWindow w =
        RtMapCellWindow(RtRelative(0), Area.Top, Area.Left, Area.Bottom, Area.Right);
    DrvClearCells(w.Top, w.Left, w.Width, w.Height);
}

}  // namespace

void RunRangeWarnings()
{
    FillBox(LeakageRowBlank);
    WarnDutyZero();
    WarnDutyFifty();
    WarnDutyHundred();
    WarnDutyAbove100();
    WarnDutyNear50();
    WarnDutyNear100();
    WarnDutyBelow50();
    CheckResistorsNearZero();
    // Filled ahead of the two checks that may draw leakage lines, so that it cannot paint over a
    // line they have just drawn.
    FillBox(LeakageRowBlankWide);
    CheckCalculatedResistors();
    CheckCapacitor();
    CheckFrequencyRange();
}

void WarnDutyZero()
{
    // The comparison is exact: 0 is refused here, while 0.001 passes and is refused by
    // WarnDutyBelow50, which asks for more than 0.
    if (RealDutyCycle == 0) {
        BlankCells(DutyZeroBlank);
        OpenPopup(Popups[PopupDutyZeroHundred]);
        SetColour(2);
        DrawPopupText(DutyZeroText);
        DrawPopupText(DutyZeroSecondText);
        SetColour(1);
        RunPopupForm(Popups[PopupDutyZeroHundred]);
        ClosePopup(Popups[PopupDutyZeroHundred]);
        RestoreParameters();
        RedoFlag = "yes";
    }
}

void WarnDutyFifty()
{
    // Only exactly 50 is refused here; 49.6 is left to WarnDutyBelow50, and 50.4 gets the mere
    // advice of WarnDutyNear50.
    if (RealDutyCycle == 50) {
        OpenPopup(Popups[PopupDutyFifty]);
        DrawPopupText(DutyFiftyText);
        DrawPopupText(DutyFiftySecondText);
        RunPopupForm(Popups[PopupDutyFifty]);
        ClosePopup(Popups[PopupDutyFifty]);
        RestoreParameters();
        RedoFlag = "yes";
    }
}

void WarnDutyHundred()
{
    if (RealDutyCycle == 100) {
        // The text block paints glyphs only: the field's value is blanked under the sign.
        BlankCells(InfinityOverRA);
        DrawScreenText(InfinityOverRA);
        BlankCells(DutyHundredBlank);
        OpenPopup(Popups[PopupDutyZeroHundred]);
        SetColour(2);
        DrawPopupText(DutyHundredText);
        DrawPopupText(DutyHundredSecondText);
        SetColour(1);
        RunPopupForm(Popups[PopupDutyZeroHundred]);
        ClosePopup(Popups[PopupDutyZeroHundred]);
        RestoreParameters();
        RedoFlag = "yes";
    }
}

void WarnDutyAbove100()
{
    // A duty cycle above DutyLimitPercent has already met the popup of RefreshScopeGuarded in this
    // pass; a smaller one above 100 meets its first popup here.
    if (RealDutyCycle > 100) {
        BlankCells(DutyAbove100Blank);
        OpenPopup(Popups[PopupDutyAbove100]);
        SetColour(10);
        DrawPopupText(DutyAbove100Text);
        SetColour(1);
        RunPopupForm(Popups[PopupDutyAbove100]);
        ClosePopup(Popups[PopupDutyAbove100]);
        RestoreParameters();
        DutyFraction = RealDutyCycle / 100;
        RedoFlag = "yes";
    }
}

void WarnDutyNear50()
{
    // Both limits are open: 50.2 brings the advice, 51 passes in silence. Nothing is restored and
    // RedoFlag stays as it was, so the set stands.
    if (RtTestConditions({{RtJoin::And, RealDutyCycle < 51}, {RtJoin::And, RealDutyCycle > 50}})) {
        BlankCells(DutyNearBlank);
        OpenPopup(Popups[PopupDutyNear]);
        SetColour(6);
        DrawPopupText(DutyNear50Text);
        SetColour(1);
        RunPopupForm(Popups[PopupDutyNear]);
        ClosePopup(Popups[PopupDutyNear]);
    }
}

void WarnDutyNear100()
{
    // The lower limit is included and the upper is not: 99.5 and 99.9 bring the advice, while 100
    // belongs to WarnDutyHundred.
    if (RtTestConditions(
            {{RtJoin::And, RealDutyCycle >= 99.5}, {RtJoin::And, RealDutyCycle < 100}})) {
        BlankCells(DutyNearBlank);
        OpenPopup(Popups[PopupDutyNear]);
        DrawPopupText(DutyNear100Text);
        RunPopupForm(Popups[PopupDutyNear]);
        ClosePopup(Popups[PopupDutyNear]);
    }
}

void WarnDutyBelow50()
{
    if (RtTestConditions({{RtJoin::And, RealDutyCycle < 50}, {RtJoin::And, RealDutyCycle > 0}})) {
        SetColour(2);
        BlankCells(DutyBelow50Blank);
        // Worked out from the refused value, before RestoreParameters replaces it: a duty cycle of
        // 30 is shown together with 70.
        InvertedDuty = 100 - RealDutyCycle;
        OpenPopup(Popups[PopupDutyBelow50]);
        SetColour(1);
        DrawPopupText(DutyBelow50Text);
        DrawPopupText(DutyBelow50SecondText);
        DrawPopupText(DutyBelow50ThirdText);
        SetColour(10);
        ShowPopupNumber(RealDutyCycle, DutyShownDecimals, DutyShownRow, DutyShownColumn);
        ShowPopupNumber(InvertedDuty, DutyShownDecimals, InvertedDutyRow, InvertedDutyColumn);
        SetColour(1);
        RunPopupForm(Popups[PopupDutyBelow50]);
        ClosePopup(Popups[PopupDutyBelow50]);
        RestoreParameters();
        RedoFlag = "yes";
        DutyFraction = RealDutyCycle / 100;
    }
}

void CheckResistorsNearZero()
{
    // Blanked in every run before the test, so a mark stays on the screen only if
    // NoteSmallResistors draws it again.
    BlankCells(SmallMarksBlank);
    // One resistor below the limit is enough to refuse the whole set, as the restore replaces
    // both. The notes on small values are drawn only when neither is refused here.
    if (RtTestConditions(
            {{RtJoin::And, RealRA < LowestResistor}, {RtJoin::Or, RealRB < LowestResistor}})) {
        WarnResistorNearZero();
        RedoFlag = "yes";
    } else {
        NoteSmallResistors();
    }
}

void WarnResistorNearZero()
{
    SetColour(2);
    OpenPopup(Popups[PopupNearZero]);
    BlankPopupCells(NearZeroBlank);
    SetColour(13);
    DrawPopupText(NearZeroText);
    RunPopupForm(Popups[PopupNearZero]);
    ClosePopup(Popups[PopupNearZero]);
    RestoreParameters();
    RedoFlag = "yes";
    SetColour(1);
}

void NoteSmallResistors()
{
    SetColour(7);
    BlankCells(SmallNoteBlank);
    // The two resistors are tested separately, so both marks can appear; the shared note line is
    // then simply drawn twice in the same place.
    if (RtTestConditions({{RtJoin::And, RealRA < SmallResistor}, {RtJoin::And, RealRA > 0}})) {
        DrawScreenText(SmallMarkRA);
        DrawScreenText(SmallNoteLine);
    }
    if (RtTestConditions({{RtJoin::And, RealRB < SmallResistor}, {RtJoin::And, RealRB > 0}})) {
        DrawScreenText(SmallMarkRB);
        DrawScreenText(SmallNoteLine);
    }
    SetColour(1);
}

void CheckCalculatedResistors()
{
    SetColour(8);
    BlankCells(ResistorLeakageBlank);
    // The leakage note is decided before the upper limits are tested, so it follows the values as
    // they arrived, even if one of them is refused just below.
    if (RealRA > LeakyResistor)
        DrawScreenText(ResistorLeakageLine);
    if (RealRB > LeakyResistor)
        DrawScreenText(ResistorLeakageLine);
    SetColour(1);
    if (RealRA > HighestResistor) {
        BlankCells(CalculatedResistorBlank);
        SetColour(10);
        OpenPopup(Popups[PopupResistorA]);
        SetColour(5);
        DrawPopupText(CalculatedRAText);
        RunPopupForm(Popups[PopupResistorA]);
        ClosePopup(Popups[PopupResistorA]);
        RestoreParameters();
        RedoFlag = "yes";
    }
    // If RealRA was refused above, this already reads the restored RealRB. Two resistors over the
    // limit therefore raise one popup, unless the saved RealRB is over it too.
    if (RealRB > HighestResistor) {
        BlankCells(CalculatedResistorBlank);
        OpenPopup(Popups[PopupResistorB]);
        SetColour(5);
        DrawPopupText(CalculatedRBText);
        RunPopupForm(Popups[PopupResistorB]);
        ClosePopup(Popups[PopupResistorB]);
        RestoreParameters();
        RedoFlag = "yes";
    }
    SetColour(1);
}

void CheckCapacitor()
{
    // This is a note only and does not end the check: the range test below still runs and can
    // refuse the same value.
    if (RealC > LeakyCapacitor) {
        SetColour(4);
        BlankCells(CapacitorLeakageBlank);
        DrawScreenText(CapacitorLeakageLine);
        SetColour(1);
    }
    if (RtTestConditions({{RtJoin::And, RealC < LowestCapacitor},
                          {RtJoin::Or, RealC > HighestCalculatedCapacitor}})) {
        OpenPopup(Popups[PopupCapacitor]);
        DrawPopupText(CapacitorText);
        RedoFlag = "yes";
        RunPopupForm(Popups[PopupCapacitor]);
        ClosePopup(Popups[PopupCapacitor]);
        RestoreParameters();
    }
}

void CheckFrequencyRange()
{
    // A frequency exactly on either limit passes. After any earlier refusal in this run the value
    // tested is the saved frequency, not the one that was calculated.
    if (RtTestConditions({{RtJoin::And, RealFrequency < LowestFrequency},
                          {RtJoin::Or, RealFrequency > HighestFrequency}})) {
        BlankCells(FrequencyRangeBlank);
        SetColour(6);
        OpenPopup(Popups[PopupFrequencyRange]);
        SetColour(2);
        DrawPopupText(FrequencyRangeText);
        RunPopupForm(Popups[PopupFrequencyRange]);
        ClosePopup(Popups[PopupFrequencyRange]);
        RestoreParameters();
        RedoFlag = "yes";
    }
    // Leaves colour 1 current whether or not the frequency was refused.
    SetColour(1);
}
