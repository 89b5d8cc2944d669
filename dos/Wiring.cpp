#include "dos/Wiring.h"

void DrawExternalWiring() {}
void DrawSchematicLabels() {}
