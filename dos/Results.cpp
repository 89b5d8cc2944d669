#include "dos/Results.h"

// Stand-in: the results panel is drawn here.
void ShowResults() {}
