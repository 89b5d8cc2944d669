#include "dos/BlockDiagram.h"

void DrawTimerInternals() {}
void DrawDischargeTransistor() {}
void DrawDividerSupply() {}
void DrawComparatorInputs() {}
