#include "dos/Recalculate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "dos/Calculations.h"
#include "dos/DrawSteps.h"
#include "dos/EntryChecks.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/RangeWarnings.h"
#include "dos/Results.h"
#include "dos/Scope.h"

RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
double PreviousRealRA = 0, PreviousRealRB = 0, PreviousRealC = 0, PreviousRealFrequency = 0,
       PreviousRealDutyCycle = 0;
double PreviousOnTime = 0, PreviousOffTime = 0;
RtText RedoFlag;

namespace {

// The parameter set as a pass of the cycle finds it: the entries' texts, their values and
// the two times, the values by their bits (a NaN equals itself).
struct SetInPass {
    std::array<std::string, 5> Texts;
    std::array<uint64_t, 7> Values;
    bool operator==(const SetInPass&) const = default;
};

SetInPass PresentSet()
{
    return {{TextRA.str(), TextRB.str(), TextC.str(), TextFrequency.str(), TextDutyCycle.str()},
            {std::bit_cast<uint64_t>(RealRA), std::bit_cast<uint64_t>(RealRB),
             std::bit_cast<uint64_t>(RealC), std::bit_cast<uint64_t>(RealFrequency),
             std::bit_cast<uint64_t>(RealDutyCycle), std::bit_cast<uint64_t>(OnTimeUs),
             std::bit_cast<uint64_t>(OffTimeUs)}};
}

}  // namespace

void OnRecalculate()
{
    ValidateEntries();
    CheckTooSmall();
    DetectChange();
    DispatchRecalculation();
    RedoFlag = "yes";
    while (RedoFlag == "yes") {
        const SetInPass found = PresentSet();
        RedoFlag = "no";
        ShowResults();
        ShowUserinput();
        RefreshScopeGuarded();
        RunRangeWarnings();
        // A refusal that put back the very set this pass judged would only be repeated.
        if (RedoFlag == "yes" && PresentSet() == found)
            RedoFlag = "no";
    }
    SaveParameters();
}

void SaveParameters()
{
    PreviousRA = TextRA;
    PreviousRB = TextRB;
    PreviousC = TextC;
    PreviousFrequency = TextFrequency;
    PreviousDutyCycle = TextDutyCycle;
    PreviousRealRA = RealRA;
    PreviousRealRB = RealRB;
    PreviousRealC = RealC;
    PreviousRealFrequency = RealFrequency;
    PreviousRealDutyCycle = RealDutyCycle;
    PreviousOnTime = OnTimeUs;
    PreviousOffTime = OffTimeUs;
}

void RestoreParameters()
{
    TextRA = PreviousRA;
    TextRB = PreviousRB;
    TextC = PreviousC;
    TextFrequency = PreviousFrequency;
    TextDutyCycle = PreviousDutyCycle;
    RealRA = PreviousRealRA;
    RealRB = PreviousRealRB;
    RealC = PreviousRealC;
    RealFrequency = PreviousRealFrequency;
    RealDutyCycle = PreviousRealDutyCycle;
    DutyFraction = RealDutyCycle / 100;  // the scope shows the restored set, not the refused one
    OnTimeUs = PreviousOnTime;
    OffTimeUs = PreviousOffTime;
    ShowResults();
}
