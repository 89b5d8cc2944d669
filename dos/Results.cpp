#include "dos/Results.h"

// Stand-ins: the results panel is drawn here.
void ShowResults() {}
void ScaleTimeUnits() {}
