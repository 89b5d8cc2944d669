#include "dos/Calculations.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Popups.h"
#include "dos/PreviousSet.h"
#include "dos/RangeWarnings.h"
#include "dos/TextToDecimal.h"
#include "dos/data/Calculations.h"
#include "platform/layout/Driver.h"

namespace {

// Whether the last CalcFromFrequency refused its frequency, or the capacitor worked out
// from it, and put the previous set back.
bool FrequencyRefused = false;

// WORK TEXT emptied, the value formatted into it from position 1, the field := WORK TEXT
// (cut to the field's width).
void FormatIntoField(double Value, int Decimals, RtText& Field)
{
    WorkText = "";
    TextToDecimalEntry9(Value, WorkText, 1, Decimals, 0);
    Field = WorkText;
}

// The decimals for a calculated part: the given ones, or, where they leave fewer than three
// significant digits, as many more as give three while the text fits the field.
int PartDecimals(double Value, int Decimals, const RtText& Field)
{
    if (!std::isfinite(Value) || Value == 0)
        return Decimals;
    const auto text = [&](int d) {
        RtText t;
        TextToDecimalEntry9(Value, t, 1, d, 0);
        return t.str();
    };
    const auto significant = [](const std::string& t) {
        const std::size_t first = t.find_first_of("123456789");
        if (first == std::string::npos)
            return std::size_t{0};
        std::size_t n = 0;
        for (std::size_t i = first; i < t.size(); ++i)
            n += t[i] >= '0' && t[i] <= '9';
        return n;
    };
    std::string shown = text(Decimals);
    while (significant(shown) < 3) {
        std::string longer = text(Decimals + 1);
        if (longer.size() > Field.MaxLength())
            break;
        shown = std::move(longer);
        ++Decimals;
    }
    return Decimals;
}

void DrawStatusLine(const char* Text)
{
    SetColour(13);
    DrawNarrowText(Text, StatusLineX, StatusLineY);
}

}  // namespace

void SetDefaultEntries()
{
    TextRA = "1";
    TextRB = "1";
    TextC = "1";
    RealRA = 1;
    RealRB = 1;
    RealC = 1;
}

void CalcFromComponents()
{
    RAValue = RealRA * 1000;
    RBValue = RealRB * 1000;
    CValue = RealC / 1000000;
    FrequencyHz = 1.44 / ((RAValue + 2 * RBValue) * CValue);
    FormatIntoField(FrequencyHz, FrequencyHz > 1 ? 3 : 8, TextFrequency);
    RealFrequency = FrequencyHz;
    PeriodSec = 1 / FrequencyHz;
    DutyFraction = (RAValue + RBValue) / (RAValue + 2 * RBValue);
    OnTimeUs = DutyFraction * PeriodSec * 1000000;
    OffTimeUs = ((1 - DutyFraction) * PeriodSec) * 1000000;
    DutyPercent = DutyFraction * 100;
    FormatIntoField(DutyPercent, 4, TextDutyCycle);
    RealDutyCycle = DutyPercent;
}

void CalcFromFrequency()
{
    FrequencyRefused = RtTestConditions(
        {{RtJoin::And, RealFrequency >= 5000000.0}, {RtJoin::Or, RealFrequency < 0.000001}});
    if (FrequencyRefused) {
        BlankCells(FrequencyRefusedBlank);
        OpenPopup(Popups[PopupFrequencyRefused]);
        DrawPopupText(FrequencyRefusedText);
        RunPopupForm(Popups[PopupFrequencyRefused]);
        ClosePopup(Popups[PopupFrequencyRefused]);
        RestoreParameters();
    } else {
        RAValue = RealRA * 1000;
        RBValue = RealRB * 1000;
        FrequencyHz = RealFrequency;
        PeriodSec = 1 / FrequencyHz;
        DutyFraction = (RAValue + RBValue) / (RAValue + 2 * RBValue);
        OnTimeUs = DutyFraction * PeriodSec * 1000000;
        OffTimeUs = ((1 - DutyFraction) * PeriodSec) * 1000000;
        CValue = (1000000 * 1.44) / ((RAValue + 2 * RBValue) * FrequencyHz);
        RealC = CValue;
        const int decimals = RealC < 1 ? 5 : RealC < 1000 ? 2 : 1;
        FormatIntoField(RealC, PartDecimals(RealC, decimals, TextC), TextC);
    }
    // CheckCapacitor writes "yes" when it refuses the capacitor; the cycle sets the flag
    // again before its first pass.
    RedoFlag = "no";
    CheckCapacitor();
    FrequencyRefused = FrequencyRefused || RedoFlag == "yes";
}

void CalcFromDutyCycle()
{
    DutyFraction = RealDutyCycle / 100;
    PeriodSec = (OffTimeUs + OnTimeUs) / 1000000;
    OffTimeUs = PeriodSec * (1 - DutyFraction);
    OnTimeUs = PeriodSec * DutyFraction;
    RealRB = (OffTimeUs * 1.44) / RealC;
    RealRB = RealRB * 1000;
    // At 100 % RB is 0 and the quotient would be 0/0: RA is infinite, shown as its sign.
    const double offShare = 1 - DutyFraction;
    RealRA = offShare == 0 ? std::numeric_limits<double>::infinity()
                           : (RealRB * (2 * DutyFraction - 1)) / offShare;
    FormatIntoField(RealRB, PartDecimals(RealRB, RealRB > 1 ? 2 : 3, TextRB), TextRB);
    if (std::isinf(RealRA))
        TextRA = InfiniteRAText;
    else
        FormatIntoField(RealRA, PartDecimals(RealRA, RealRA > 1 ? 2 : 3, TextRA), TextRA);
    OffTimeUs = OffTimeUs * 1000000;
    OnTimeUs = OnTimeUs * 1000000;
}

void DetectChange()
{
    const bool frequency = !(TextFrequency == PreviousFrequency);
    const bool duty = !(TextDutyCycle == PreviousDutyCycle);
    ChangeKind = 0;
    if (frequency)
        ChangeKind = 2;
    if (RtTestConditions({{RtJoin::And, !(TextRA == PreviousRA)},
                          {RtJoin::Or, !(TextRB == PreviousRB)},
                          {RtJoin::Or, !(TextC == PreviousC)}}))
        ChangeKind = 1;
    if (duty)
        ChangeKind = 3;
    if (RtTestConditions({{RtJoin::And, duty}, {RtJoin::And, frequency}}))
        ChangeKind = 4;
    if (TooSmallFlag == 1)
        ChangeKind = 1;
}

void ClearStatusLine()
{
    DrvFillRect(StatusLineBlank.X0, StatusLineBlank.Y0, StatusLineBlank.X1 - StatusLineBlank.X0 + 1,
                StatusLineBlank.Y1 - StatusLineBlank.Y0 + 1);
}

// A refused frequency (or capacitor) has put the previous set back: it gets no "Updated"
// line, and the duty cycle of kind 4 is not worked on the restored set. Neither does the
// set that the too-small check put back and that is recalculated from its parts.
void DispatchRecalculation()
{
    switch (ChangeKind) {
    case 1:
        CalcFromComponents();
        if (TooSmallFlag != 1)
            DrawStatusLine(StatusComponents);
        break;
    case 2:
        CalcFromFrequency();
        if (!FrequencyRefused)
            DrawStatusLine(StatusFrequency);
        break;
    case 3:
        CalcFromDutyCycle();
        DrawStatusLine(StatusDutyCycle);
        ShowUserinput();
        break;
    case 4:
        CalcFromFrequency();
        if (FrequencyRefused)
            break;
        DrawStatusLine(StatusFrequency);
        CalcFromDutyCycle();
        ClearStatusLine();
        DrawStatusLine(StatusDutyCycle);
        ShowUserinput();
        break;
    default: break;
    }
}
