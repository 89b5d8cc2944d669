#include "dos/Scope.h"

#include "platform/layout/Driver.h"

int16_t HighWidth, LowWidth;
int16_t CycleCount, CycleOffset;
int16_t SquareX0, SquareY0, SquareX1, SquareY1;
int16_t SegmentX0, SegmentY0, SegmentX1, SegmentY1;
int16_t StepWidth, StepNumber, StepOffset;
int16_t ChargeEndRow;
int16_t CurveXLimit;

// Stand-in: the scope is drawn here. It leaves colour 1, in which the entry panel is
// written.
void DrawScope()
{
    DrvSetColor(1 - 1);
}

void RefreshScopeGuarded() { DrawScope(); }
void PlotWaveforms() {}
void PlotCycle() {}
void PlotChargeCurve() {}
void PlotDischargeCurve() {}
void ClipCurveSegment() {}
void DrawScopeAxis() {}
int16_t ChargeStepTable(int16_t) { return 0; }
int16_t DischargeStepTable(int16_t) { return 0; }
