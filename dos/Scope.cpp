#include "dos/Scope.h"

#include "platform/layout/Driver.h"

// Stand-in: the scope is drawn here. It leaves colour 1, in which the entry panel is
// written.
void DrawScope()
{
    DrvSetColor(1 - 1);
}
