#pragma once
// The previous set: the last set the recalculate cycle accepted, which every refusal puts
// back; and the flag by which a refusal asks the cycle for another pass.
#include "platform/layout/Evaluate.h"

// The PREVIOUS SET: the five entries, each text with its value, and the two times (µs) last
// saved. A restore takes the values as they were saved: a text cut to its field would not
// always give its value back.
extern RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
extern double PreviousRealRA, PreviousRealRB, PreviousRealC, PreviousRealFrequency,
    PreviousRealDutyCycle;
extern double PreviousOnTime, PreviousOffTime;
// "yes" while a warning asks for another pass of the cycle, else "no".
extern RtText RedoFlag;

void SaveParameters();
void RestoreParameters();
