#include "dos/EntryChecks.h"

// Stand-ins: the entry checks.
void ValidateEntries() {}
void CheckTooSmall() {}
void CheckEnteredResistors() {}
void CheckRALow() {}
void ForceRAMinimum() {}
void CheckRAHigh() {}
void CheckRBLow() {}
void ForceRBMinimum() {}
void CheckRBHigh() {}
void CheckResistorRatio() {}
void ClampCapacitor() {}
void CheckEnteredDuty() {}
void CheckEnteredFrequency() {}
