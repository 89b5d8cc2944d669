/*
 * Keeps a second copy of the five entries, as text and value, and of the two times, so that a
 * refused set can be undone. SaveParameters runs once before the main loop and at the end of each
 * OnRecalculate; RestoreParameters is called by the refusing warnings. RedoFlag is only held here:
 * the warnings set it, and OnRecalculate clears it before each pass.
 */
#include "dos/PreviousSet.h"

#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Results.h"

RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
double PreviousRealRA = 0, PreviousRealRB = 0, PreviousRealC = 0, PreviousRealFrequency = 0,
       PreviousRealDutyCycle = 0;
double PreviousOnTime = 0, PreviousOffTime = 0;
RtText RedoFlag;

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
    // Comes last because it reads the two times just put back.
    ShowResults();
}
