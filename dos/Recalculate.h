#pragma once
// The recalculate cycle and the previous set it restores.
#include "platform/layout/Evaluate.h"

// The PREVIOUS SET: the five entry texts and the two times (µs) last saved.
extern RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
extern double PreviousOnTime, PreviousOffTime;
// "yes" while a warning asks for another pass of the cycle, else "no".
extern RtText RedoFlag;

void OnRecalculate();
void SaveParameters();
void RestoreParameters();
