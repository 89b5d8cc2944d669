/*
 * Defines the shared design state, does the truncating arithmetic for sizes that follow the
 * display scale, and puts the state back to its start values.
 */
#include "design/Global.h"

#include <cmath>

bool DesignShown;
bool SolutionShown;
std::string FontName;
TRect PartRects[5];
std::string AppPath;
TRect MenuRects[5];
int32_t MenuTextWidths[5];
uint8_t CurrentPage;
int32_t DesignMode;
int32_t AppIndex;
double Frequency;
double DutyCycle;
double PulseLength;
double C1, C2, C3, C4;
double R1, R2, R3;
double CalcC1, CalcR1, CalcR2;
int32_t FreqDecimals;
int32_t DutyDecimals;
int32_t CapIndex;
int32_t CapDecade;
TRect SchematicRect;
double TimeHigh, TimeLow;
bool SolveDone;
int32_t SelectedResistor;
bool AdjustingCap;
double ScaleFactor;
uint8_t TimerKind;
int32_t GridX;
int32_t GridY;
const std::string VersionText = "Version 1.2";

int32_t TruncProduct(long double a, long double b)
{
    // The precision decides the result: the double nearest 1.2 is slightly below it, so where long
    // double is wider than double Scaled(10) is 11.99... and gives 11.
    return static_cast<int32_t>(std::trunc(a * b));
}

int32_t Scaled(int32_t base)
{
    return TruncProduct(static_cast<long double>(base), static_cast<long double>(ScaleFactor));
}

// A new global has to be added here too, or its value from one test reaches the next. ScaleFactor
// becomes 0, so Scaled gives 0 until it is set again.
void ResetDesignState()
{
    DesignShown = SolutionShown = false;
    FontName.clear();
    AppPath.clear();
    for (int i = 0; i < 5; ++i) {
        PartRects[i] = TRect{};
        MenuRects[i] = TRect{};
        MenuTextWidths[i] = 0;
    }
    CurrentPage = 0;
    DesignMode = AppIndex = 0;
    Frequency = DutyCycle = PulseLength = 0;
    C1 = C2 = C3 = C4 = 0;
    R1 = R2 = R3 = 0;
    CalcC1 = CalcR1 = CalcR2 = 0;
    FreqDecimals = DutyDecimals = 0;
    CapIndex = CapDecade = 0;
    SchematicRect = TRect{};
    TimeHigh = TimeLow = 0;
    SolveDone = false;
    SelectedResistor = 0;
    AdjustingCap = false;
    ScaleFactor = 0;
    TimerKind = 0;
    GridX = GridY = 0;
}
