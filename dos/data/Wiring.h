/*
 * Lays out the drawing around the chip as two groups of coordinates: one for the wires, part
 * outlines and junction dots, and one for the letters and numbers beside them. The entries hold no
 * links to each other; wires meet parts and dots by sharing coordinates, so moving a part means
 * moving its neighbours too.
 */
#pragma once
// The astable circuit around the chip and the labels, in screen pixels, in the order they
// are drawn. A junction dot is given by its centre.
#include "dos/data/Frame.h"

struct WiringDot {
    int X, Y;
};

// DrawExternalWiring
constexpr FrameBox Pin6To2Wire{334, 97, 334, 155};
constexpr FrameBox ResistorA{275, 58, 286, 88};
constexpr FrameBox ResistorB{275, 94, 286, 124};
constexpr FrameBox TimingCapacitor{268, 134, 288, 155};
// The three stretches overlap the ends of the parts between them: the first runs from row 82,
// inside ResistorA, to row 95, inside ResistorB, so no gap shows in column 278.
constexpr FrameBox TimingChain[3] = {
    {278, 82, 278, 95}, {278, 120, 278, 136}, {278, 149, 278, 171}};
constexpr FrameBox Pin7Wire[3] = {{232, 90, 278, 90}, {232, 90, 232, 197}, {232, 198, 366, 198}};
constexpr FrameBox CapacitorToPins{278, 128, 334, 128};
constexpr WiringDot ChainDots[3] = {{278, 90}, {278, 128}, {334, 128}};
// Three bars centred near column 278, shrinking downwards from 21 to 12 to 6 pixels, form the
// ground sign.
constexpr FrameBox TimingGround[3] = {
    {268, 171, 289, 171}, {272, 175, 284, 175}, {275, 179, 281, 179}};
constexpr FrameBox SupplyWires[4] = {
    {278, 59, 278, 40}, {398, 39, 398, 53}, {450, 39, 450, 59}, {278, 39, 582, 39}};
constexpr WiringDot RailDots[2] = {{398, 39}, {450, 39}};
constexpr FrameBox Pin5Wire{555, 229, 587, 229};
constexpr FrameBox ControlCapacitor{577, 239, 607, 256};
constexpr FrameBox ControlWires[3] = {
    {587, 229, 587, 241}, {467, 265, 587, 265}, {587, 255, 587, 265}};
// The second dot marks the corner at 334, 97, where Pin6To2Wire, the first of OuterStretches and
// ProbeWire meet.
constexpr WiringDot GroundDots[2] = {{467, 265}, {334, 97}};
constexpr FrameBox OuterStretches[6] = {{334, 97, 372, 97},   {334, 155, 372, 155},
                                        {554, 103, 580, 103}, {467, 251, 467, 264},
                                        {362, 198, 372, 198}, {398, 59, 398, 52}};
constexpr FrameBox ProbeWire{334, 101, 334, 74};

// DrawSchematicLabels
constexpr FrameLetter PartLetters[4] = {
    {290, 62, "R"}, {290, 98, "R"}, {294, 140, "C"}, {600, 245, "C"}};
constexpr FrameLetter ResistorSubscripts[2] = {{304, 67, "A"}, {304, 102, "B"}};
constexpr FrameLetter PinNumbers[8] = {{364, 87, "6"},  {364, 147, "2"}, {363, 189, "7"},
                                       {401, 49, "8"},  {454, 50, "4"},  {559, 94, "3"},
                                       {559, 221, "5"}, {471, 253, "1"}};
constexpr FrameLetter ControlSubscript{616, 249, "c"};
constexpr FrameLetter DividerValues[3] = {{407, 72, "5K"}, {406, 122, "5K"}, {407, 170, "5K"}};
constexpr FrameBox CapacitorValue{596, 257, 633, 268};
constexpr FrameLetter ProbeLabel[2] = {{330, 56, "X"}, {342, 61, "OUT"}};
constexpr FrameLetter OutputLabel[2] = {{589, 100, "V"}, {600, 106, "out"}};
constexpr FrameLetter SupplyLabel[2] = {{589, 35, "+V"}, {611, 40, "cc"}};
