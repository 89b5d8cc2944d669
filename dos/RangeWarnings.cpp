#include "dos/RangeWarnings.h"

double InvertedDuty = 0;

// Stand-ins: the range warnings.
void RunRangeWarnings() {}
void WarnDutyZero() {}
void WarnDutyFifty() {}
void WarnDutyHundred() {}
void WarnDutyAbove100() {}
void WarnDutyNear50() {}
void WarnDutyNear100() {}
void WarnDutyBelow50() {}
void CheckResistorsNearZero() {}
void WarnResistorNearZero() {}
void NoteSmallResistors() {}
void CheckCalculatedResistors() {}
void CheckCapacitor() {}
void CheckFrequencyRange() {}
