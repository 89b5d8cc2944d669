/*
 * Shows the ON and OFF times in one common unit, picked from the ON time alone, so a much shorter
 * OFF time appears as a small fraction. ShowResults divides the global times in place, and
 * ScaleTimeUnits carries on from the milliseconds it finds there. The copies taken first are put
 * back last, so callers still find microseconds.
 */
#include "dos/Results.h"

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Parameters.h"
#include "dos/data/Results.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"

// The times as they were before ShowResults scaled them for drawing.
double UnscaledOnTime = 0;
double UnscaledOffTime = 0;

namespace {

void DrawFrame(const FrameBox& B)
{
    const TPixelBox box = RtMapPixelBox(RtAbsolute(0), B.X0, B.Y0, B.X1, B.Y1);
    DrvRectangle(box.X0, box.Y0, box.X1, box.Y1);
}

}  // namespace

void ShowResults()
{
    UnscaledOnTime = OnTimeUs;
    UnscaledOffTime = OffTimeUs;
    BlankCells(ResultNumbersBlank);
    SetColour(2);
    // An ON time of 2500 becomes 2.5 milliseconds; 999 stays in microseconds, however long the OFF
    // time is.
    if (OnTimeUs >= 1000) {
        OnTimeUs = OnTimeUs / 1000;
        OffTimeUs = OffTimeUs / 1000;
        BlankCells(UnitColumnBlank);
        DrawScreenText(UnitsMilliseconds);
        if (OnTimeUs >= 1000)
            ScaleTimeUnits();
    } else {
        BlankCells(UnitColumnBlank);
        DrawScreenText(UnitsMicroseconds);
    }
    SetColour(1);
    DrawFrame(OnTimeFrame);
    DrawFrame(OffTimeFrame);
    RtShowNumber(OnTimeUs, RtNumberType::Real, TimeDecimals, OnTimeRow, OnTimeColumn);
    RtShowNumber(OffTimeUs, RtNumberType::Real, TimeDecimals, OffTimeRow, OffTimeColumn);
    OnTimeUs = UnscaledOnTime;
    OffTimeUs = UnscaledOffTime;
}

void ScaleTimeUnits()
{
    // Entered with milliseconds: 7200000 becomes 7200 seconds, then 120 minutes, then 2 hours.
    OnTimeUs = OnTimeUs / 1000;
    OffTimeUs = OffTimeUs / 1000;
    BlankCells(ScaledUnitColumnBlank);
    DrawScreenText(UnitsSeconds);
    if (OnTimeUs >= 100) {
        OnTimeUs = OnTimeUs / 60;
        OffTimeUs = OffTimeUs / 60;
        BlankCells(ScaledUnitColumnBlank);
        DrawScreenText(UnitsMinutes);
    }
    if (OnTimeUs > 100) {
        OnTimeUs = OnTimeUs / 60;
        OffTimeUs = OffTimeUs / 60;
        BlankCells(ScaledUnitColumnBlank);
        DrawScreenText(UnitsHours);
    }
}
