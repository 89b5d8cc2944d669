#include "dos/MainScreen.h"

#include "dos/BlockDiagram.h"
#include "dos/DrawSteps.h"
#include "dos/Pieces.h"
#include "dos/Store.h"
#include "dos/Wiring.h"
#include "dos/data/MainScreen.h"

void DrawMainScreen()
{
    DrawMainHeader();
    DrvSetColor(13 - 1);
    DrawTimerInternals();
    DrawDischargeTransistor();
    DrawDividerSupply();
    DrawComparatorInputs();
    DrawExternalWiring();
    DrawSchematicLabels();
}

// The face is drawn 2 pixels left of and 1 above the shadow, clipped, so the shadow shows
// along its lower right edges.
void DrawMainHeader()
{
    DrvSetColor(8 - 1);
    PieceText(FontTmsRmnBold16, HeaderShadow);
    DrvSetColor(2 - 1);
    PieceFontText0(FontTmsRmnBold16, HeaderFace);
    DrvSetColor(13 - 1);
    DrawScreenText(ChipLabel);
}
