#include "dos/Recalculate.h"

RtText PreviousRA, PreviousRB, PreviousC, PreviousFrequency, PreviousDutyCycle;
double PreviousOnTime = 0, PreviousOffTime = 0;
RtText RedoFlag;

// Stand-ins: the recalculate cycle, the saving and the restoring of the previous set.
void OnRecalculate() {}
void SaveParameters() {}
void RestoreParameters() {}
