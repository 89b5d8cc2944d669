#pragma once
// Places, texts and tables of the oscilloscope (screen pixels unless named otherwise).
#include "dos/data/Frame.h"

// DrawScope
constexpr FrameBox ScopeFace{84, 299, 605, 462};
constexpr FrameBox OneThirdLine{92, 406, 596, 406};
constexpr FrameBox TwoThirdsLine{92, 353, 596, 353};
constexpr FontLine OutputLetter{106, 312, 175, 322, "V"};
constexpr FontLine OutputSubscript{115, 318, 165, 327, "out"};
constexpr FontLine CapacitorLetter{123, 391, 163, 401, "X"};
constexpr FontLine CapacitorSubscript{134, 396, 164, 409, "out"};
constexpr FrameBox SidePanel{605, 298, 638, 465};
constexpr FrameBox PanelEdgeStrip{597, 300, 604, 462};

// The waveform, straight in screen pixels: rows of the output and of the capacitor levels.
constexpr int CycleWidth = 166;
constexpr int CycleShift = 165;
constexpr int CycleCountTotal = 3;
constexpr int PlotLeft = 100;
constexpr int OutputHighRow = 308;
constexpr int OutputLowRow = 453;
constexpr int OneThirdRow = 406;
constexpr int ChargeSteps = 10;
constexpr int ChargeStepDivisor = 9;
constexpr int DischargeStepDivisor = 6;
// Row change of each step, from step 1.
constexpr int ChargeRowSteps[10] = {-12, -10, -8, -6, -5, -4, -3, -2, -2, -2};
constexpr int DischargeRowSteps[11] = {16, 13, 10, 6, 4, 3, 2, 3, 2, 2, 1};

// DrawScopeAxis: four arrows pointing right at the levels, shaft and two head strokes each.
constexpr FrameBox AxisArrows[4][3] = {
    {{57, 309, 78, 309}, {72, 303, 78, 309}, {72, 315, 78, 309}},
    {{57, 353, 78, 353}, {72, 347, 78, 353}, {72, 359, 78, 353}},
    {{57, 406, 78, 406}, {72, 400, 78, 406}, {72, 412, 78, 406}},
    {{57, 455, 78, 455}, {72, 449, 78, 455}, {72, 461, 78, 455}},
};
constexpr FrameLetter SupplyLevel[2] = {{34, 303, "V"}, {44, 309, "cc"}};
constexpr FrameLetter TwoThirdsLevel[4] = {
    {24, 348, "-V"}, {26, 342, "2"}, {25, 355, "3"}, {44, 353, "cc"}};
constexpr FrameLetter OneThirdLevel[4] = {
    {24, 402, "-V"}, {27, 396, "1"}, {26, 409, "3"}, {44, 407, "cc"}};
constexpr FrameLetter GroundLevel{13, 453, "GROUND"};

// RefreshScopeGuarded
constexpr double DutyLimitPercent = 120;
constexpr FrameText OverangeBlank{17, 8, 24, 21, ""};
// The text block in cells relative to the popup's top-left cell.
constexpr FrameText OverangeText{3, 1, 7, 27,
                                 "Scope can not be updated.\r"
                                 "Duty cycles exceeding 120\r"
                                 "percent are out of range.\r"
                                 "The  scope screen will be\r"
                                 "blanked."};
constexpr FrameBox PlotAreaBlank{93, 306, 595, 454};
