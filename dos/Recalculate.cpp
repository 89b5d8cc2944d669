#include "dos/Recalculate.h"

#include "dos/Calculations.h"
#include "dos/DrawSteps.h"
#include "dos/EntryChecks.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/RangeWarnings.h"
#include "dos/Results.h"
#include "dos/Scope.h"
#include "dos/TextToDecimal.h"

RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
double PreviousOnTime = 0, PreviousOffTime = 0;
RtText RedoFlag;

void OnRecalculate()
{
    ValidateEntries();
    CheckTooSmall();
    DetectChange();
    DispatchRecalculation();
    RedoFlag = "yes";
    while (RedoFlag == "yes") {
        RedoFlag = "no";
        ShowResults();
        ShowUserinput();
        RefreshScopeGuarded();
        RunRangeWarnings();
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
    TextToDecimalEntry0(TextRA, 1, RealRA);
    TextToDecimalEntry0(TextRB, 1, RealRB);
    TextToDecimalEntry0(TextC, 1, RealC);
    TextToDecimalEntry0(TextFrequency, 1, RealFrequency);
    TextToDecimalEntry0(TextDutyCycle, 1, RealDutyCycle);
    DutyFraction = RealDutyCycle / 100;  // the scope shows the restored set, not the refused one
    OnTimeUs = PreviousOnTime;
    OffTimeUs = PreviousOffTime;
    ShowResults();
}
