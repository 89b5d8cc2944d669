#include "dos/Calculations.h"

// Stand-ins: the start values and the calculation from the components.
void SetDefaultEntries() {}
void CalcFromComponents() {}
