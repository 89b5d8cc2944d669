#include "design/Design.h"

#include <cmath>
#include <numbers>

#include "design/Global.h"
#include "design/Misc.h"

TDesignHooks DesignHooks;

namespace {

constexpr long double Ln2 = std::numbers::ln2_v<long double>;
const long double Ln3 = std::log(3.0L);
constexpr long double MinTimingResistance = 5000;

std::string EntryText(int entry)
{
    return DesignHooks.EntryText ? DesignHooks.EntryText(entry) : std::string();
}

void SetEntryText(int entry, const std::string& text)
{
    if (DesignHooks.SetEntryText)
        DesignHooks.SetEntryText(entry, text);
}

void ErrorBox(const std::string& text)
{
    if (DesignHooks.ErrorBox)
        DesignHooks.ErrorBox(text);
}

void DivideC1()
{
    C1 = static_cast<double>(static_cast<long double>(C1) / 10);
    ++CapDecade;
}

// Steps 4 to 7 of every solve.
void ShowSolution(bool oneShot)
{
    if (DesignHooks.DrawSchematic)
        DesignHooks.DrawSchematic(true);
    DrawVout(oneShot);
    SolutionShown = true;
    StoreCalcValues();
}

int DecimalsOf(const std::string& text)
{
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// k = 1 / (ln 2 x Frequency x C1)
long double KFactor()
{
    return 1 / (Ln2 * Frequency * C1);
}

}  // namespace

void SolveAstableAbove50()
{
    SolveDone = false;
    while (!SolveDone) {
        const long double k = KFactor();
        R1 = static_cast<double>((2 * static_cast<long double>(DutyCycle) - 1) * k);
        R2 = static_cast<double>((1 - static_cast<long double>(DutyCycle)) * k);
        if (static_cast<long double>(R1) + R2 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(false);
}

void SolveAstableBelow50()
{
    SolveDone = false;
    while (!SolveDone) {
        const long double k = KFactor();
        R1 = static_cast<double>(DutyCycle * k);
        R2 = static_cast<double>((1 - static_cast<long double>(DutyCycle)) * k);
        if (static_cast<long double>(R1) + R2 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(false);
}

void SolveAstable50()
{
    SolveDone = false;
    DutyCycle = 0.5;
    SetEntryText(2, "50");
    TimeHigh = static_cast<double>(1 / (2 * static_cast<long double>(Frequency)));
    TimeLow = TimeHigh;
    while (!SolveDone) {
        R1 = static_cast<double>(1 / (Ln2 * 2 * Frequency * C1));
        bool found = false;
        double root = 0;
        FindRoot(1, std::trunc(R1 / 2), found, root);
        if (!found) {
            ErrorBox("Solution not found.");
            return;
        }
        R2 = root;
        if (static_cast<long double>(R1) + R2 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(false);
}

void SolveMonostable()
{
    SolveDone = false;
    if (!(PulseLength > 0)) {
        // A negative pulse would never reach the timing resistance.
        ErrorBox("Pulse length must be greater than zero.");
        return;
    }
    while (!SolveDone) {
        R1 = static_cast<double>(PulseLength / (Ln3 * C1));
        if (R1 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(true);
}

void StoreCalcValues()
{
    CalcC1 = C1;
    CalcR1 = R1;
    CalcR2 = R2;
    FreqDecimals = DecimalsOf(EntryText(1));
    DutyDecimals = DecimalsOf(EntryText(2));
}

void VoutTexts(bool OneShot, std::string& High, std::string& Low)
{
    if (OneShot) {
        High = "tH = " + EntryText(1) + " sec";
        Low.clear();
        return;
    }
    const double shorter = TimeLow < TimeHigh ? TimeLow : TimeHigh;
    const char* unit;
    long double scale;
    int decimals;
    if (shorter < 0.001) {
        unit = "us";
        scale = 1e6L;
        const double t = static_cast<double>(shorter * scale);
        decimals = t > 100 ? 1 : t > 10 ? 2 : t > 1 ? 3 : 4;
    } else {
        unit = "ms";
        scale = 1000;
        const double t = static_cast<double>(shorter * scale);
        decimals = t > 1000 ? 0 : t > 100 ? 1 : t > 10 ? 2 : 4;
    }
    High = "tH = " + FloatToFixed(static_cast<double>(TimeHigh * scale), 4, decimals) + unit;
    Low = "tL = " + FloatToFixed(static_cast<double>(TimeLow * scale), 4, decimals) + unit;
}

void DrawVout(bool OneShot)
{
    if (!OneShot) {
        TimeHigh = static_cast<double>(DutyCycle / static_cast<long double>(Frequency));
        TimeLow = static_cast<double>((1 - static_cast<long double>(DutyCycle)) / Frequency);
    }
    std::string high, low;
    VoutTexts(OneShot, high, low);
    if (DesignHooks.PaintVout)
        DesignHooks.PaintVout(OneShot, high, low);
}
