/*
 * Checks the user's entries and repairs bad ones through popups. ValidateEntries searches the
 * entry texts for a minus sign; CheckTooSmall compares the numbers with their limits. An entry
 * lives both as a text and as a number, and a repair changes the two together, from values saved
 * earlier or from a fixed limit. Each check works on what the earlier ones left behind, so the
 * order of the calls decides which popups appear and which values remain.
 */
#include "dos/EntryChecks.h"

#include <cstdint>

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Popups.h"
#include "dos/PreviousSet.h"
#include "dos/TextSearch.h"
#include "dos/data/EntryChecks.h"
#include "platform/layout/Driver.h"

// FIND TEXT's and INSERT TEXT's results; SEARCH STATUS 1 means found.
uint8_t SearchStatus = 0;
uint16_t SearchPosition = 0;
uint8_t InsertStatus = 0;

namespace {

constexpr int FindIgnoringCase = 1;

// Works on WorkText, so the entry must be copied there first; the answer is left in SearchStatus.
void FindMinusSign()
{
    FindTextEntry0(WorkText, 1, "-", FindIgnoringCase, SearchStatus, SearchPosition);
}

// The " ENTRY ERROR " popup of an entry holding a minus sign, then the entry put back.
void RefuseMinusSign(const FrameText& Blank, PopupId Id, const FrameText& Text,
                     const FrameLetter* Letter, RtText& Entry, const RtText& Previous, double& Real,
                     double PreviousReal)
{
    BlankCells(Blank);
    OpenPopup(Popups[Id]);
    SetColour(5);
    DrawPopupText(Text);
    // Only the resistor entries pass a letter, to tell RA from RB under a text they share.
    if (Letter)
        DrawPopupLetter(*Letter);
    RunPopupForm(Popups[Id]);
    ClosePopup(Popups[Id]);
    PutBackEntry(Entry, Previous, Real, PreviousReal);
}

// The block popup of a resistor limit; the entry is put back while it is still open.
void RefuseResistor(PopupId Id, const FrameText& Text, const FrameLetter (&Letters)[2],
                    RtText& Entry, const RtText& Previous, double& Real, double PreviousReal)
{
    BlankCells(ResistorLimitBlank);
    OpenPopup(Popups[Id]);
    DrawPopupText(Text);
    DrawPopupLetter(Letters[0]);
    DrawPopupLetter(Letters[1]);
    RunPopupForm(Popups[Id]);
    PutBackEntry(Entry, Previous, Real, PreviousReal);
    ClosePopup(Popups[Id]);
}

// " RESISTOR OUT OF RANGE " when the put-back value is too small as well, then 1 ohm.
void ForceMinimum(int WindowColour, const FrameText& Text, RtText& Entry, double& Real)
{
    // Runs after the previous value has been put back, and tests that value, not the one typed. If
    // it is high enough only the colour changes; otherwise text and number both become the
    // minimum, which also keeps a zero RB out of the later ratio.
    SetColour(WindowColour);
    if (Real < LowestResistor) {
        OpenPopup(Popups[PopupForceMinimum]);
        SetColour(2);
        DrawPopupText(Text);
        RunPopupForm(Popups[PopupForceMinimum]);
        ClosePopup(Popups[PopupForceMinimum]);
        Real = LowestResistor;
        Entry = LowestResistorText;
    }
    SetColour(1);
}

}  // namespace

void ValidateEntries()
{
    SetColour(6);

    WorkText = "";
    WorkText = TextRA;
    FindMinusSign();
    if (SearchStatus == 1)
        RefuseMinusSign(EntryErrorResistorBlank, PopupEntryErrorComponent, EntryErrorResistorText,
                        &EntryErrorLetterA, TextRA, PreviousRA, RealRA, PreviousRealRA);

    WorkText = "";
    WorkText = TextRB;
    FindMinusSign();
    if (SearchStatus == 1)
        RefuseMinusSign(EntryErrorResistorBlank, PopupEntryErrorComponent, EntryErrorResistorText,
                        &EntryErrorLetterB, TextRB, PreviousRB, RealRB, PreviousRealRB);

    WorkText = "";
    WorkText = TextC;
    FindMinusSign();
    if (SearchStatus == 1)
        RefuseMinusSign(EntryErrorCapacitorBlank, PopupEntryErrorComponent, EntryErrorCapacitorText,
                        nullptr, TextC, PreviousC, RealC, PreviousRealC);

    WorkText = "";
    WorkText = TextDutyCycle;
    FindMinusSign();
    if (SearchStatus == 1)
        RefuseMinusSign(EntryErrorDutyBlank, PopupEntryErrorDutyFrequency, EntryErrorDutyText,
                        nullptr, TextDutyCycle, PreviousDutyCycle, RealDutyCycle,
                        PreviousRealDutyCycle);

    // Only the frequency's first character is examined.
    WorkText = "";
    // WorkText must be empty here, so that it holds just this one character. A leading minus is
    // refused, while one further on, as in 1E-5, passes.
    InsertTextEntry0(TextFrequency, 1, WorkText, 1, 1, InsertStatus);
    FindMinusSign();
    if (SearchStatus == 1)
        RefuseMinusSign(EntryErrorFrequencyBlank, PopupEntryErrorDutyFrequency,
                        EntryErrorFrequencyText, nullptr, TextFrequency, PreviousFrequency,
                        RealFrequency, PreviousRealFrequency);

    SetColour(1);
}

void CheckTooSmall()
{
    // The single checks come first, so the product below is formed from entries already corrected.
    // The frequency comes last, and after a restore it is the restored frequency that is tested.
    CheckEnteredResistors();
    ClampCapacitor();
    CheckEnteredDuty();
    TooSmallFlag = 0;
    if (RealRA * RealRB * RealC <= SmallestProduct) {
        // DetectChange reads this flag and then picks the calculation from the components, even if
        // the frequency or the duty cycle was changed as well.
        TooSmallFlag = 1;
        RestoreParameters();
        SetColour(6);
        OpenPopup(Popups[PopupTooSmall]);
        SetColour(13);
        DrawPopupText(TooSmallText);
        RunPopupForm(Popups[PopupTooSmall]);
        ClosePopup(Popups[PopupTooSmall]);
        SetColour(1);
    }
    CheckEnteredFrequency();
}

void CheckEnteredResistors()
{
    // Each resistor is checked against its own limits before the ratio is taken, since the ratio
    // needs both and divides by RB.
    CheckRALow();
    CheckRAHigh();
    CheckRBLow();
    CheckRBHigh();
    CheckResistorRatio();
}

void CheckRALow()
{
    if (RealRA < LowestResistor) {
        RefuseResistor(PopupRALimit, RALimitText, RALimitLetters, TextRA, PreviousRA, RealRA,
                       PreviousRealRA);
        ForceRAMinimum();
    }
}

void ForceRAMinimum() { ForceMinimum(5, ForceRAMinimumText, TextRA, RealRA); }

void CheckRAHigh()
{
    if (RealRA > HighestResistor) {
        RefuseResistor(PopupRALimit, RALimitText, RALimitLetters, TextRA, PreviousRA, RealRA,
                       PreviousRealRA);
    }
}

void CheckRBLow()
{
    if (RealRB < LowestResistor) {
        RefuseResistor(PopupRBLimit, RBLimitText, RBLimitLetters, TextRB, PreviousRB, RealRB,
                       PreviousRealRB);
        ForceRBMinimum();
    }
}

void ForceRBMinimum() { ForceMinimum(6, ForceRBMinimumText, TextRB, RealRB); }

void CheckRBHigh()
{
    if (RealRB > HighestResistor) {
        RefuseResistor(PopupRBLimit, RBLimitText, RBLimitLetters, TextRB, PreviousRB, RealRB,
                       PreviousRealRB);
    }
}

void CheckResistorRatio()
{
    if (RealRA / RealRB < LowestResistorRatio) {
        BlankCells(ResistorRatioBlank);
        SetColour(6);
        OpenPopup(Popups[PopupResistorRatio]);
        SetColour(5);
        DrawPopupText(ResistorRatioText);
        RunPopupForm(Popups[PopupResistorRatio]);
        // RB goes back while the popup is still open; the whole previous set follows once it is
        // closed, so an RA changed in the same edit is undone too.
        PutBackEntry(TextRB, PreviousRB, RealRB, PreviousRealRB);
        ClosePopup(Popups[PopupResistorRatio]);
        RestoreParameters();
    }
    SetColour(1);
}

void ClampCapacitor()
{
    // Too large a capacitor is not put back like a resistor but cut to the limit, in text and
    // number alike. No colour is set here: within CheckTooSmall, CheckResistorRatio has just left
    // colour 1.
    if (RealC > HighestCapacitor) {
        BlankCells(ClampCapacitorBlank);
        OpenPopup(Popups[PopupClampCapacitor]);
        DrawPopupText(ClampCapacitorText);
        RunPopupForm(Popups[PopupClampCapacitor]);
        TextC = HighestCapacitorText;
        RealC = HighestCapacitor;
        ClosePopup(Popups[PopupClampCapacitor]);
    }
}

void CheckEnteredDuty()
{
    // Either condition alone is enough, and both limits themselves are accepted.
    if (RtTestConditions({{RtJoin::And, RealDutyCycle < LowestDuty},
                          {RtJoin::Or, RealDutyCycle > HighestDuty}})) {
        BlankCells(EnteredDutyBlank);
        SetColour(2);
        OpenPopup(Popups[PopupEnteredDuty]);
        SetColour(13);
        DrawPopupText(EnteredDutyText);
        RunPopupForm(Popups[PopupEnteredDuty]);
        TextDutyCycle = PreviousDutyCycle;
        RealDutyCycle = DutyBeforeEdit;
        ClosePopup(Popups[PopupEnteredDuty]);
    }
    SetColour(1);
}

void CheckEnteredFrequency()
{
    SetColour(10);
    if (RealFrequency > HighestEnteredFrequency) {
        BlankCells(EnteredFrequencyBlank);
        OpenPopup(Popups[PopupFrequencyTooHigh]);
        SetColour(5);
        DrawPopupText(FrequencyTooHighText);
        RunPopupForm(Popups[PopupFrequencyTooHigh]);
        ClosePopup(Popups[PopupFrequencyTooHigh]);
        RestoreParameters();
    }
    // Deliberately no else branch: after too high a frequency was refused, this tests the restored
    // one, so both popups can appear in one call.
    if (RealFrequency < LowestEnteredFrequency) {
        BlankCells(EnteredFrequencyBlank);
        OpenPopup(Popups[PopupFrequencyTooLow]);
        SetColour(5);
        DrawPopupText(FrequencyTooLowText);
        RunPopupForm(Popups[PopupFrequencyTooLow]);
        ClosePopup(Popups[PopupFrequencyTooLow]);
        RestoreParameters();
    }
    SetColour(1);
}
