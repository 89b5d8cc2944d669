/*
 * Draws the timer chip's inner diagram as a fixed sequence of lines, boxes, pictures and letters
 * whose positions come from data tables. The four steps share the driver's drawing colour and the
 * pixels already on screen, so they must run in the header's order: the last two set no colour and
 * inherit colour 1 from DrawDischargeTransistor, and their erasures cut into what was drawn before
 * them.
 */
#include "dos/BlockDiagram.h"

#include "dos/Colours.h"
#include "dos/Pieces.h"
#include "dos/Store.h"
#include "dos/data/BlockDiagram.h"
#include "dos/data/Pictures.h"

namespace {
constexpr int EllipseOutline = 0;
constexpr int EllipseFilled = 2;
}  // namespace

// Starts in colour 13 (the chip outline); everything inside is colour 1.
void DrawTimerInternals()
{
    PieceRectangle(ChipOutline[0]);
    PieceRectangle(ChipOutline[1]);
    PieceRectangle(ChipOutline[2]);
    PieceRectangle(ChipOutline[3]);
    SetColour(1);
    PieceLine(UpperComparator[0]);
    PieceLine(UpperComparator[1]);
    PieceLine(UpperComparator[2]);
    PieceLine(LowerComparator[0]);
    PieceLine(LowerComparator[1]);
    PieceLine(LowerComparator[2]);
    PiecePicture(DividerResistors[0], SmallResistorPicture);
    PiecePicture(DividerResistors[1], SmallResistorPicture);
    PiecePicture(DividerResistors[2], SmallResistorPicture);
    PieceLine(DividerWires[0]);
    PieceLine(DividerWires[1]);
    PieceLine(UpperPlus[0]);
    PieceLine(UpperPlus[1]);
    PieceLine(LowerPlus[0]);
    PieceLine(LowerPlus[1]);
    PieceLine(Minuses[0]);
    PieceLine(Minuses[1]);
    PieceLine(DividerTaps[0]);
    PieceLine(DividerTaps[1]);
    PieceEllipseAt(TapDots[0], EllipseFilled);
    PieceEllipseAt(TapDots[1], EllipseFilled);
    PieceRectangle(FlipFlopBox);
    PieceLine(ComparatorOutputs[0]);
    PieceLine(ComparatorOutputs[1]);
    PieceText(FontHelvNormal12, FlipFlopLetters[0]);
    PieceText(FontHelvNormal12, FlipFlopLetters[1]);
    PieceText(FontHelvNormal12, FlipFlopLetters[2]);
    PieceText(FontHelvNormal12, FlipFlopLetters[3]);
    PieceLine(QBar);
    PieceLine(QBarOutput);
    PieceLine(QOutput[0]);
    PieceLine(QOutput[1]);
    PiecePicture(BaseResistor, SmallResistorPicture);
    PieceLine(BaseLead);
}

// Continues in colour 1; the ground symbol under pin 1 is colour 5.
void DrawDischargeTransistor()
{
    PieceLine(BaseWire);
    PieceLine(BaseBar);
    PieceLine(Emitter);
    PieceLine(EmitterArrow[0]);
    PieceLine(EmitterArrow[1]);
    SetColour(5);
    PieceLine(ChipGround[0]);
    PieceLine(ChipGround[1]);
    PieceLine(ChipGround[2]);
    SetColour(1);
    PieceLine(EmitterLead);
    PieceLine(Collector);
    PieceLine(CollectorWire);
}

void DrawDividerSupply()
{
    // Where two wires cross without joining, one hops around the other: the crossing is erased, a
    // whole circle is drawn, its right half is erased so that the left arc remains, and the
    // straight wire goes in last because either erasure would cut it.
    PieceErase(DischargeHopErase);
    PieceEllipseAt(DischargeHopCircle, EllipseOutline);
    PieceErase(DischargeHopRightHalf);
    PieceLine(DischargeThrough);
    PieceLine(DividerAroundHop[0]);
    PieceLine(DividerAroundHop[1]);
    PieceLine(DividerTop);
    PieceLine(DividerFoot);
    PieceEllipseAt(DividerFootDot, EllipseFilled);
}

void DrawComparatorInputs()
{
    PieceLine(ComparatorInputs[0]);
    PieceLine(ComparatorInputs[1]);
    // The input wires are drawn whole first and then cut open here. Erasing the lower halves of
    // the circles leaves two upper arcs, and the divider lines follow last, so that neither
    // erasure can break them.
    PieceErase(InputHopErase[0]);
    PieceErase(InputHopErase[1]);
    PieceEllipseAt(InputHops[0], EllipseOutline);
    PieceEllipseAt(InputHops[1], EllipseOutline);
    PieceErase(InputHopLowerHalves[0]);
    PieceErase(InputHopLowerHalves[1]);
    PieceLine(DividerThroughHops[0]);
    PieceLine(DividerThroughHops[1]);
}
