/*
 * Fixes the geometry of the chip's inside as constants, grouped by the function that draws them.
 * The parts join only because their coordinates agree: the divider runs down x = 398, and its
 * taps, dots and hops are all placed by that column. Moving one part therefore means moving its
 * neighbours. At the crossings the order counts too, since the erased boxes cut wires that later
 * entries draw again.
 */
#pragma once
// The inside of the timer chip: lines, rectangles, erased boxes (x0, y0, x1, y1), ellipses
// (centre and radii) and texts, in screen pixels, in the order they are drawn.
#include "dos/data/Frame.h"

// DrawTimerInternals
constexpr FrameBox ChipOutline[4] = {
    {373, 59, 555, 250}, {374, 60, 556, 251}, {374, 59, 556, 250}, {373, 60, 555, 251}};
// Upper edge, lower edge and back of a triangle pointing right, its tip near (441, 103).
// LowerComparator is the same shape 45 pixels further down.
constexpr FrameBox UpperComparator[3] = {
    {418, 91, 441, 103}, {418, 115, 442, 103}, {417, 91, 417, 115}};
constexpr FrameBox LowerComparator[3] = {
    {418, 136, 441, 148}, {418, 160, 442, 148}, {417, 136, 417, 160}};
constexpr FrameBox DividerResistors[3] = {
    {395, 63, 404, 89}, {395, 114, 406, 140}, {395, 162, 404, 188}};
// Bridge the gaps between the three resistors.
constexpr FrameBox DividerWires[2] = {{398, 87, 398, 114}, {398, 138, 398, 162}};
constexpr FrameBox UpperPlus[2] = {{421, 96, 421, 100}, {419, 98, 424, 98}};
constexpr FrameBox LowerPlus[2] = {{422, 142, 422, 146}, {419, 144, 425, 144}};
constexpr FrameBox Minuses[2] = {{419, 108, 425, 108}, {419, 153, 425, 153}};
// The upper tap meets the minus side of the upper comparator, the lower tap the plus side of the
// lower one.
constexpr FrameBox DividerTaps[2] = {{398, 110, 416, 110}, {398, 142, 417, 142}};
constexpr FrameEllipse TapDots[2] = {{398, 110, 2, 1}, {398, 142, 2, 1}};
constexpr FrameBox FlipFlopBox{466, 86, 518, 167};
constexpr FrameBox ComparatorOutputs[2] = {{443, 103, 466, 103}, {442, 148, 465, 148}};
constexpr FrameLetter FlipFlopLetters[4] = {
    {471, 100, "S"}, {470, 145, "R"}, {502, 100, "Q"}, {502, 145, "Q"}};
// Lies just above the first Q, marking it as the inverted output.
constexpr FrameBox QBar{501, 97, 515, 97};
constexpr FrameBox QBarOutput{518, 103, 579, 103};
// Runs right from the box, then down x = 537 to the height of BaseWire at y = 210.
constexpr FrameBox QOutput[2] = {{518, 148, 536, 148}, {537, 148, 537, 210}};
constexpr FrameBox BaseResistor{534, 162, 545, 188};
constexpr FrameBox BaseLead{537, 159, 537, 162};

// DrawDischargeTransistor
constexpr FrameBox BaseWire{476, 210, 536, 210};
constexpr FrameBox BaseBar{475, 200, 475, 221};
constexpr FrameBox Emitter{467, 222, 475, 214};
constexpr FrameBox EmitterArrow[2] = {{468, 220, 470, 215}, {468, 221, 473, 219}};
constexpr FrameBox ChipGround[3] = {
    {457, 278, 478, 278}, {463, 282, 473, 282}, {466, 286, 471, 286}};
// Leads from the emitter's end down to the ground strokes; DividerFoot joins it at y = 241.
constexpr FrameBox EmitterLead{467, 222, 467, 277};
constexpr FrameBox Collector{469, 199, 475, 205};
constexpr FrameBox CollectorWire{365, 198, 468, 198};

// DrawDividerSupply: the divider hops round the pin 7 wire with a half circle on the left.
constexpr FrameBox DischargeHopErase{388, 187, 411, 208};
constexpr FrameEllipse DischargeHopCircle{399, 198, 6, 6};
// Covers the circle from its centre column rightwards, leaving the left arc. DischargeThrough then
// restores the pin 7 wire across the erased area.
constexpr FrameBox DischargeHopRightHalf{399, 189, 407, 209};
constexpr FrameBox DischargeThrough{386, 198, 423, 198};
constexpr FrameBox DividerAroundHop[2] = {{398, 204, 398, 240}, {398, 186, 398, 191}};
constexpr FrameBox DividerTop{398, 53, 398, 65};
constexpr FrameBox DividerFoot{398, 241, 467, 241};
constexpr FrameEllipse DividerFootDot{467, 241, 2, 1};

// DrawComparatorInputs: the pin 6 and pin 2 wires hop over the divider.
constexpr FrameBox ComparatorInputs[2] = {{335, 97, 417, 97}, {335, 155, 417, 155}};
// Clears both crossings before the hops are drawn. The lower halves are erased next, leaving
// arches, and DividerThroughHops restores the divider through the gaps.
constexpr FrameBox InputHopErase[2] = {{394, 94, 402, 100}, {394, 152, 402, 158}};
constexpr FrameEllipse InputHops[2] = {{398, 97, 4, 3}, {398, 155, 4, 3}};
constexpr FrameBox InputHopLowerHalves[2] = {{391, 98, 405, 101}, {390, 156, 404, 159}};
constexpr FrameBox DividerThroughHops[2] = {{398, 91, 398, 105}, {398, 146, 398, 162}};
