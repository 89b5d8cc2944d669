#include "dos/MainScreen.h"

#include "platform/layout/Driver.h"

// Stand-in: the main screen is drawn here. It leaves colour 2, in which the results
// labels are written.
void DrawMainScreen()
{
    DrvSetColor(2 - 1);
}

void DrawMainHeader() {}
