#include "dos/Recalculate.h"

// Stand-ins: the recalculate cycle and the saving of the previous set.
void OnRecalculate() {}
void SaveParameters() {}
