#pragma once
// The oscilloscope display: face, screen area, three cycles of the output and of the
// capacitor voltage, level lines, labels, axis and side panel.
#include <cstdint>

// SCOPE WORK: the plot's work integers, rewritten by every draw.
extern int16_t HighWidth, LowWidth;      // pixels of the high and low part of a cycle
extern int16_t CycleCount, CycleOffset;  // cycles started; x offset of the current cycle
extern int16_t SquareX0, SquareY0, SquareX1, SquareY1;      // square-wave line being drawn
extern int16_t SegmentX0, SegmentY0, SegmentX1, SegmentY1;  // current curve segment
extern int16_t StepWidth, StepNumber, StepOffset;
extern int16_t ChargeEndRow;  // the row at which the charge curve ended
extern int16_t CurveXLimit;   // the x limit of the current curve

// The whole scope, from DutyFraction and the two colour choices of form get colors.
void DrawScope();
// The duty guard of the recalculate cycle: above 120 percent the " OVERANGE " popup and a
// blanked plot area; otherwise DrawScope and a redraw of form userinput.
void RefreshScopeGuarded();

void PlotWaveforms();
void PlotCycle();
void PlotChargeCurve();
void PlotDischargeCurve();
void ClipCurveSegment();
void DrawScopeAxis();
// Row change of one charge or discharge step, by step number.
int16_t ChargeStepTable(int16_t Step);
int16_t DischargeStepTable(int16_t Step);
