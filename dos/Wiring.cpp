/*
 * Draws the circuit outside the chip and the schematic's labels from coordinate tables, through
 * the Piece helpers. DrawExternalWiring sets the wiring colour once and works through the circuit
 * group by group, adding dots after the lines they join. DrawSchematicLabels sets its own colour,
 * so neither function needs the other's colour to be in force.
 */
#include "dos/Wiring.h"

#include "dos/Colours.h"
#include "dos/Pieces.h"
#include "dos/Store.h"
#include "dos/data/Pictures.h"
#include "dos/data/Wiring.h"

namespace {

constexpr int WiringColour = 5;
constexpr int DotStyle = 5;

// A solid dot in the wiring colour; the drawing colour is the same before and after.
void JunctionDot(const WiringDot& D)
{
    // The old colour is read from the driver and goes back through DrvSetColor, not SetColour, so
    // it is restored in the driver's own form.
    const int previous = DrvGetColor();
    SetColour(WiringColour);
    // A dot at (100, 50) gets the box (98, 48) to (102, 51), reaching one pixel less below the
    // centre than above it.
    PieceEllipseBox({D.X - 2, D.Y - 2, D.X + 2, D.Y + 1}, DotStyle);
    DrvSetColor(previous);
}

}  // namespace

void DrawExternalWiring()
{
    SetColour(WiringColour);
    PieceLine(Pin6To2Wire);
    // The resistor and capacitor pictures carry their own ink, colour 5. A change of WiringColour
    // alone would leave them in the old colour.
    PiecePicture(ResistorA, ResistorPicture);
    PiecePicture(ResistorB, ResistorPicture);
    PiecePicture(TimingCapacitor, CapacitorPicture);
    PieceLine(TimingChain[0]);
    PieceLine(TimingChain[1]);
    PieceLine(TimingChain[2]);
    PieceLine(Pin7Wire[0]);
    PieceLine(Pin7Wire[1]);
    PieceLine(Pin7Wire[2]);
    PieceLine(CapacitorToPins);
    // Dots follow the chain and pin 7 lines so that they lie on top of the wires.
    JunctionDot(ChainDots[0]);
    JunctionDot(ChainDots[1]);
    JunctionDot(ChainDots[2]);
    PieceLine(TimingGround[0]);
    PieceLine(TimingGround[1]);
    PieceLine(TimingGround[2]);
    PieceLine(SupplyWires[0]);
    PieceLine(SupplyWires[1]);
    PieceLine(SupplyWires[2]);
    PieceLine(SupplyWires[3]);
    JunctionDot(RailDots[0]);
    JunctionDot(RailDots[1]);
    PieceLine(Pin5Wire);
    PiecePicture(ControlCapacitor, CapacitorPicture);
    PieceLine(ControlWires[0]);
    PieceLine(ControlWires[1]);
    PieceLine(ControlWires[2]);
    JunctionDot(GroundDots[0]);
    JunctionDot(GroundDots[1]);
    PieceLine(OuterStretches[0]);
    PieceLine(OuterStretches[1]);
    PieceLine(OuterStretches[2]);
    PieceLine(OuterStretches[3]);
    PieceLine(OuterStretches[4]);
    PieceLine(OuterStretches[5]);
    PieceLine(ProbeWire);
}

// All labels in colour 2, the font selected again before each text.
void DrawSchematicLabels()
{
    SetColour(2);
    PieceText(FontHelvNormal12, PartLetters[0]);
    PieceText(FontHelvNormal12, PartLetters[1]);
    PieceText(FontHelvNormal12, PartLetters[2]);
    PieceText(FontHelvNormal12, PartLetters[3]);
    // Subscripts and pin numbers use the 8-point font, the part letters the 12-point one.
    PieceText(FontHelvNormal8, ResistorSubscripts[0]);
    PieceText(FontHelvNormal8, ResistorSubscripts[1]);
    PieceText(FontHelvNormal8, PinNumbers[0]);
    PieceText(FontHelvNormal8, PinNumbers[1]);
    PieceText(FontHelvNormal8, PinNumbers[2]);
    PieceText(FontHelvNormal8, PinNumbers[3]);
    PieceText(FontHelvNormal8, PinNumbers[4]);
    PieceText(FontHelvNormal8, PinNumbers[5]);
    PieceText(FontHelvNormal8, PinNumbers[6]);
    PieceText(FontHelvNormal8, PinNumbers[7]);
    PieceText(FontHelvNormal8, ControlSubscript);
    PieceText(FontHelvNormal8, DividerValues[0]);
    PieceText(FontHelvNormal8, DividerValues[1]);
    PieceText(FontHelvNormal8, DividerValues[2]);
    // This value is a picture whose ink is already colour 2, matching the texts around it.
    PiecePicture(CapacitorValue, CapacitorValuePicture);
    // The last three labels are pairs: element 0 in the larger font, element 1 in the smaller.
    PieceText(FontHelvNormal12, ProbeLabel[0]);
    PieceText(FontHelvNormal8, ProbeLabel[1]);
    PieceText(FontHelvNormal12, OutputLabel[0]);
    PieceText(FontHelvNormal8, OutputLabel[1]);
    PieceText(FontHelvNormal12, SupplyLabel[0]);
    PieceText(FontHelvNormal8, SupplyLabel[1]);
}
