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
#include "dos/PreviousSet.h"
#include "dos/RangeWarnings.h"
#include "dos/Results.h"
#include "dos/Scope.h"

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
        // A refusal put the previous set back: no "Updated" line stays below it.
        if (RedoFlag == "yes")
            ClearStatusLine();
        // A refusal that put back the very set this pass judged would only be repeated.
        if (RedoFlag == "yes" && PresentSet() == found)
            RedoFlag = "no";
    }
    SaveParameters();
}
