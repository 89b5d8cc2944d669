#include "dos/MainScreen.h"

#include "dos/BlockDiagram.h"
#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Pieces.h"
#include "dos/Store.h"
#include "dos/Wiring.h"
#include "dos/data/MainScreen.h"

void DrawMainScreen()
{
    DrawMainHeader();
    SetColour(13);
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
    SetColour(8);
    PieceText(FontTmsRmnBold16, HeaderShadow);
    SetColour(2);
    PieceFontText0(FontTmsRmnBold16, HeaderFace);
    SetColour(13);
    DrawScreenText(ChipLabel);
}
