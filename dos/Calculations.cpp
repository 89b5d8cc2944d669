#include "dos/Calculations.h"

// Stand-ins: the start values and the calculations.
void SetDefaultEntries() {}
void CalcFromComponents() {}
void CalcFromFrequency() {}
void CalcFromDutyCycle() {}
void DetectChange() {}
void DispatchRecalculation() {}
