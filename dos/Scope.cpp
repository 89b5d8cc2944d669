/*
 * Draws the scope: the square-wave output and the capacitor curve over a coloured screen, with
 * level lines and labels. DrawScope fixes the order of painting; PlotWaveforms calls PlotCycle at
 * a growing CycleOffset, and PlotCycle splits the cycle by DutyFraction and draws the square lines
 * and both curves. The steps hand their state on in shared work integers, so the charge curve must
 * come before the discharge curve, which starts at ChargeEndRow. RefreshScopeGuarded keeps duty
 * cycles above DutyLimitPercent out of the plot.
 */
#include "dos/Scope.h"

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Pieces.h"
#include "dos/Popups.h"
#include "dos/ScopeColors.h"
#include "dos/Store.h"
#include "dos/data/Scope.h"
#include "platform/layout/Evaluate.h"

int16_t HighWidth, LowWidth;
int16_t CycleCount, CycleOffset;
int16_t SquareX0, SquareY0, SquareX1, SquareY1;
int16_t SegmentX0, SegmentY0, SegmentX1, SegmentY1;
int16_t StepWidth, StepNumber, StepOffset;
int16_t ChargeEndRow;
int16_t CurveXLimit;

namespace {

constexpr int FaceColour = 1;
constexpr int OutputColour = 13;
constexpr int CapacitorColour = 10;
constexpr int DefaultGraticuleColour = 15;

// Every plot quantity is stored as the floor of its real value, as the run time stores.
int16_t Store(double Value) { return RtRealToInteger16(Value); }

void SquareLine(int X0, int Y0, int X1, int Y1)
{
    SquareX0 = Store(X0);
    SquareY0 = Store(Y0);
    SquareX1 = Store(X1);
    SquareY1 = Store(Y1);
    DrvLine(SquareX0, SquareY0, SquareX1, SquareY1);
}

void SegmentLine() { DrvLine(SegmentX0, SegmentY0, SegmentX1, SegmentY1); }

// Starts the next segment where the last one ended, after any clipping, so the curve has no gaps.
void NextSegment()
{
    SegmentX0 = SegmentX1;
    SegmentY0 = SegmentY1;
}

}  // namespace

void DrawScope()
{
    PieceFill(FaceColour, ScopeFace);
    // One variable serves both choices, so the background must be filled before the graticule's
    // choice overwrites it.
    CurrentColorChoice = ScopeBackColor;
    FillScopeBackground();
    PlotWaveforms();
    // Stays in force when GradiculeColor is none of 1 to 6, since SetGraticuleColor then changes
    // nothing.
    SetColour(DefaultGraticuleColour);
    CurrentColorChoice = GradiculeColor;
    SetGraticuleColor();
    PieceLine(OneThirdLine);
    PieceLine(TwoThirdsLine);
    SetColour(OutputColour);
    PieceFontText3(FontHelvNormal12, OutputLetter);
    PieceFontText3(FontHelvNormal8, OutputSubscript);
    SetColour(CapacitorColour);
    PieceFontText3(FontHelvNormal12, CapacitorLetter);
    PieceFontText3(FontHelvNormal8, CapacitorSubscript);
    DrawScopeAxis();
    SetColour(FaceColour);  // the strip's colour, and the one the caller goes on in
    PieceErase(SidePanel);
    const TPixelBox strip = PlaceBox(PanelEdgeStrip);
    DrvService9Ch(strip.X0, strip.Y0, strip.X1 - strip.X0 + 1, strip.Y1 - strip.Y0 + 1);
}

void RefreshScopeGuarded()
{
    // On this path neither the scope nor the form is redrawn, and the set and RedoFlag are left
    // alone; the refusal itself comes later in the pass, from WarnDutyAbove100.
    if (RtCompareNumbers(RealDutyCycle, RtCompare::Greater, DutyLimitPercent)) {
        const Popup& popup = Popups[PopupOverange];
        BlankCells(OverangeBlank);
        SetColour(10);
        OpenPopup(popup);
        SetColour(5);
        DrawPopupText(OverangeText);
        const TPixelBox plot = RtMapPixelBox(RtAbsolute(0), PlotAreaBlank.X0, PlotAreaBlank.Y0,
                                             PlotAreaBlank.X1, PlotAreaBlank.Y1);
        DrvFillRect(plot.X0, plot.Y0, plot.X1 - plot.X0 + 1, plot.Y1 - plot.Y0 + 1);
        SetColour(1);
        RunPopupForm(popup);
        ClosePopup(popup);
        return;
    }
    DrawScope();
    ShowUserinput();
}

void PlotWaveforms()
{
    CycleCount = 0;
    CycleOffset = 0;
    while (CycleCount < CycleCountTotal) {
        CycleCount = Store(CycleCount + 1);
        PlotCycle();
        // Raised after the plot, so the first cycle is drawn at offset 0 and the second at
        // CycleShift.
        CycleOffset = Store(CycleOffset + CycleShift);
    }
}

// Row 308 is the output high, row 453 low; a cycle covers columns 100 + o to 265 + o.
void PlotCycle()
{
    const int o = CycleOffset;
    // The high part is floored and the low part takes the rest, so together they make up
    // CycleWidth. With a CycleWidth of 165, a fraction of 0.7 gives 115 and 50, and a fraction of
    // 1.1 gives 181 and -16.
    HighWidth = Store(DutyFraction * CycleWidth);
    LowWidth = Store(CycleWidth - HighWidth);
    SetColour(OutputColour);
    SquareLine(PlotLeft + o, OutputLowRow, PlotLeft + o, OutputHighRow);
    PlotChargeCurve();
    SquareLine(PlotLeft + o + HighWidth, OutputHighRow, PlotLeft + o, OutputHighRow);
    SquareLine(PlotLeft + o + HighWidth, OutputHighRow, PlotLeft + o + HighWidth, OutputLowRow);
    PlotDischargeCurve();
    SquareLine(PlotLeft + o + HighWidth + LowWidth - 1, OutputLowRow, PlotLeft + o + HighWidth,
               OutputLowRow);
}

// Ten steps from the 1/3 row up by the table's fixed rises, each end cut at the falling edge.
void PlotChargeCurve()
{
    // Floored to whole columns: a high part narrower than ChargeStepDivisor gives a step of 0, and
    // the curve then rises straight up in its first column.
    StepWidth = Store(HighWidth / double(ChargeStepDivisor));
    SegmentX0 = Store(PlotLeft + CycleOffset);
    SegmentY0 = OneThirdRow;
    CurveXLimit = Store(PlotLeft + CycleOffset + HighWidth);
    for (StepNumber = 1; StepNumber <= ChargeSteps; StepNumber = Store(StepNumber + 1)) {
        SegmentX1 = Store(SegmentX0 + StepWidth);
        SegmentY1 = Store(SegmentY0 + ChargeStepTable(StepNumber));
        if (SegmentX1 > CurveXLimit)
            SegmentX1 = CurveXLimit;
        SetColour(CapacitorColour);
        SegmentLine();
        NextSegment();
    }
    SetColour(OutputColour);
    ChargeEndRow = SegmentY1;
}

int16_t ChargeStepTable(int16_t Step)
{
    // Steps count from 1 and the table from 0; a step outside the table changes no row.
    return Step >= 1 && Step <= ChargeSteps ? static_cast<int16_t>(ChargeRowSteps[Step - 1]) : 0;
}

// Steps along the low part until their offsets pass its width; a negative width runs none.
void PlotDischargeCurve()
{
    StepWidth = Store(LowWidth / double(DischargeStepDivisor));
    // With a step of 0, StepOffset would never pass LowWidth and the loop below would not end.
    if (StepWidth < 1)
        StepWidth = 1;
    SegmentX0 = Store(PlotLeft + CycleOffset + HighWidth);
    SegmentY0 = ChargeEndRow;
    CurveXLimit = Store(PlotLeft + CycleOffset + HighWidth + LowWidth);
    StepNumber = 0;
    StepOffset = 0;
    // The test includes the width itself: with LowWidth 50 and StepWidth 5 the loop runs eleven
    // times, and the last segment is cut back to CurveXLimit.
    while (StepOffset <= LowWidth) {
        StepOffset = Store(StepOffset + StepWidth);
        StepNumber = Store(StepNumber + 1);
        SegmentX1 = Store(SegmentX0 + StepWidth);
        SegmentY1 = Store(SegmentY0 + DischargeStepTable(StepNumber));
        SetColour(CapacitorColour);
        if (SegmentX1 > CurveXLimit)
            SegmentX1 = CurveXLimit;
        ClipCurveSegment();
        NextSegment();
    }
    SetColour(CapacitorColour);
    // Ends the curve on the one-third row whatever row the steps reached, because the next cycle's
    // charge curve starts there. With a negative LowWidth this line is the whole discharge curve.
    SegmentX1 = CurveXLimit;
    SegmentY1 = OneThirdRow;
    SegmentLine();
    SetColour(OutputColour);
}

int16_t DischargeStepTable(int16_t Step)
{
    constexpr int count = sizeof DischargeRowSteps / sizeof DischargeRowSteps[0];
    // Steps beyond the table change no row, so the curve runs level until the closing line.
    return Step >= 1 && Step <= count ? static_cast<int16_t>(DischargeRowSteps[Step - 1]) : 0;
}

void ClipCurveSegment()
{
    // Row numbers grow downwards, so this stops the curve from sinking below the one-third level.
    // The limited row is stored back, and NextSegment carries it into the following step.
    if (SegmentY1 >= OneThirdRow)
        SegmentY1 = OneThirdRow;
    SegmentLine();
}

// Drawn in the colour current at the call.
void DrawScopeAxis()
{
    PieceLine(AxisArrows[0][0]);
    PieceLine(AxisArrows[0][1]);
    PieceLine(AxisArrows[0][2]);
    PieceLine(AxisArrows[1][0]);
    PieceLine(AxisArrows[1][1]);
    PieceLine(AxisArrows[1][2]);
    PieceLine(AxisArrows[2][0]);
    PieceLine(AxisArrows[2][1]);
    PieceLine(AxisArrows[2][2]);
    PieceLine(AxisArrows[3][0]);
    PieceLine(AxisArrows[3][1]);
    PieceLine(AxisArrows[3][2]);
    PieceText(FontHelvNormal12, SupplyLevel[0]);
    PieceText(FontHelvNormal8, SupplyLevel[1]);
    PieceText(FontHelvNormal12, TwoThirdsLevel[0]);
    PieceText(FontHelvNormal8, TwoThirdsLevel[1]);
    PieceText(FontHelvNormal8, TwoThirdsLevel[2]);
    PieceText(FontHelvNormal8, TwoThirdsLevel[3]);
    PieceText(FontHelvNormal12, OneThirdLevel[0]);
    PieceText(FontHelvNormal8, OneThirdLevel[1]);
    PieceText(FontHelvNormal8, OneThirdLevel[2]);
    PieceText(FontHelvNormal8, OneThirdLevel[3]);
    PieceText(FontHelvNormal8, GroundLevel);
}
