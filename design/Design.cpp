/*
 * Turns a wanted frequency and duty cycle, or a pulse length, into R1, R2 and C1, and turns
 * adjusted parts back into timing. The steps share the globals of design/Global.h: a set-up stores
 * the starting C1, a solver shrinks it until the resistances are large enough, and RecalcFromParts
 * later reads the parts back. So a set-up comes before its solver, and a solver before an
 * adjustment. DesignMode is only read here, to pick the solver, the check or the formula.
 */
#include "design/Design.h"

#include <cmath>
#include <numbers>

#include "design/Global.h"
#include "design/Misc.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

TDesignHooks DesignHooks;

namespace {

constexpr long double Ln2 = std::numbers::ln2_v<long double>;
const long double Ln3 = std::log(3.0L);
// R1 + R2, or R1 alone in the monostable mode, must reach this many ohms before a solver stops.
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

void SetCaption(const std::string& text)
{
    if (DesignHooks.SetCaption)
        DesignHooks.SetCaption(text);
}

void SetLabelCaption(int label, const std::string& text)
{
    if (DesignHooks.SetLabelCaption)
        DesignHooks.SetLabelCaption(label, text);
}

void SetEnabled(int control, bool enabled)
{
    if (DesignHooks.SetEnabled)
        DesignHooks.SetEnabled(control, enabled);
}

// What differs between the four set-ups.
struct TModeSetup {
    const char* Caption;
    int FirstScriptLine;  // of SHCircuits, counted from 0; ten lines
    double StartC1;       // E12[0] / 10^Decade
    int32_t Decade;
};

// Indexed by mode - 1. The script blocks start eleven lines apart. StartC1 and Decade belong
// together, with E12[0] = 100: 100 / 10^8 = 1e-6.
constexpr TModeSetup ModeSetups[4] = {
    {"Astable, Duty Cycle > 50%", 1, 1e-6, 8},
    {"Astable, Duty Cycle = 50%", 12, 1e-8, 10},
    {"Astable, Duty Cycle < 50%", 23, 1e-6, 8},
    {"Monostable  (one-shot)", 34, 1e-3, 5},
};

// Runs after ShowInputPanels, which resets the labels and the duty entry; the other way round
// these changes would be lost. Mode 3 adds nothing to that reset.
void ApplyEntrySettings(int mode)
{
    switch (mode) {
    case 1: SetEnabled(EntryControl + 2, true); break;
    case 2:
        DutyCycle = 0.5;
        SetEntryText(2, FloatToFixed(50, 2, 0));
        SetEnabled(EntryControl + 2, false);
        break;
    case 4:
        SetLabelCaption(1, "Pulse length");
        SetLabelCaption(4, "sec");
        SetEnabled(2, false);
        SetEnabled(3, false);
        SetEnabled(EntryControl + 2, false);
        break;
    default: break;
    }
}

void Setup(int mode)
{
    // mode has to be 1 to 4, as it indexes the table directly.
    const TModeSetup& m = ModeSetups[mode - 1];
    if (DesignHooks.ShowInputPanels)
        DesignHooks.ShowInputPanels(true);
    SetCaption(m.Caption);
    ApplyEntrySettings(mode);
    TRect page;
    if (TBitmap* image = DesignHooks.PageImage) {
        page = Rect(0, 0, image->Width(), image->Height());
        image->Canvas()->Brush->Color = clWhite;
        image->Canvas()->FillRect(page);
    }
    if (TStringList* buffer = DesignHooks.Buffer) {
        buffer->Clear();
        const TStringList* circuits = DesignHooks.Circuits;
        const int end = m.FirstScriptLine + 10;
        // A script list that ends early gives a shorter block; a missing one leaves the buffer
        // empty.
        for (int i = m.FirstScriptLine; circuits && i < end && i < circuits->Count(); ++i)
            buffer->Add((*circuits)[i]);
    }
    SchematicRect = page;
    if (DesignHooks.DrawSchematic)
        DesignHooks.DrawSchematic(false);
    C1 = m.StartC1;
    CapIndex = 0;
    CapDecade = m.Decade;
    C2 = 1e-8;
}

void DivideC1()
{
    // Raising CapDecade with each division keeps it in step with C1: 1e-6 at decade 8 becomes 1e-7
    // at decade 9.
    C1 = static_cast<double>(static_cast<long double>(C1) / 10);
    ++CapDecade;
}

// The end of every solve: the schematic with its values, the output panel, and the
// solution kept for the adjust dialog.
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
long double KFactor(long double c1) { return 1 / (Ln2 * Frequency * c1); }

// The resistances of a solver's pass with capacitor c1. Modes 1 and 3: R1 is Share x k.
long double AstableR1(long double share, long double c1) { return share * KFactor(c1); }
long double AstableR2(long double c1)
{
    return (1 - static_cast<long double>(DutyCycle)) * KFactor(c1);
}
// Mode 2: R1 gives half the period as the high time; R2 is searched below R1 / 2.
long double SquareWaveR1(long double c1) { return 1 / (Ln2 * 2 * Frequency * c1); }
long double MonostableR1(long double c1) { return PulseLength / (Ln3 * c1); }

// The share of k that R1 takes in modes 1 and 3.
long double AboveHalfShare() { return 2 * static_cast<long double>(DutyCycle) - 1; }
// At a duty cycle of 0.3, R1 gets 0.3 k and R2 0.7 k, so the sum is k; in mode 1 the sum is
// DutyCycle x k.
long double BelowHalfShare() { return static_cast<long double>(DutyCycle); }

}  // namespace

void SetupAstableAbove50() { Setup(1); }
void SetupAstable50() { Setup(2); }
void SetupAstableBelow50() { Setup(3); }
void SetupMonostable() { Setup(4); }

namespace {

// Modes 1 and 3: R1 = Share x k, R2 = (1 - DutyCycle) x k, C1 divided by ten while
// R1 + R2 stays below 5000 ohms.
void SolveAstable(long double (*share)())
{
    // The resistances must start out positive, which PartsUsable tests: each division of C1 then
    // raises them tenfold and the loop ends. In mode 1 with 1000 Hz and 0.6, C1 = 1e-6 gives 289 +
    // 577 ohms, too little; 1e-7 gives 2885 + 5771, which is kept.
    SolveDone = false;
    while (!SolveDone) {
        R1 = static_cast<double>(AstableR1(share(), C1));
        R2 = static_cast<double>(AstableR2(C1));
        if (static_cast<long double>(R1) + R2 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(false);
}

}  // namespace

void SolveAstableAbove50() { SolveAstable(AboveHalfShare); }

void SolveAstableBelow50() { SolveAstable(BelowHalfShare); }

void SolveAstable50()
{
    SolveDone = false;
    DutyCycle = 0.5;
    SetEntryText(2, "50");
    // FindRoot compares the low time with TimeHigh and reads R1 and C1 from the globals, so all
    // three are set before it is called.
    TimeHigh = static_cast<double>(1 / (2 * static_cast<long double>(Frequency)));
    TimeLow = TimeHigh;
    while (!SolveDone) {
        R1 = static_cast<double>(SquareWaveR1(C1));
        bool found = false;
        double root = 0;
        // Searches from 1 ohm up to the whole ohms in R1 / 2. At 1000 Hz and 1e-8 F, R1 is about
        // 72135 ohms and the root lies near 30500.
        FindRoot(1, std::trunc(R1 / 2), found, root);
        if (!found) {
            // SolveDone stays false, and SolutionShown and the stored solution stay as they were.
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
        // A pulse of 1 s starts with 1e-3 F and 910 ohms; one division gives 9102 ohms and ends
        // the loop.
        R1 = static_cast<double>(MonostableR1(C1));
        if (R1 < MinTimingResistance)
            DivideC1();
        else
            SolveDone = true;
    }
    ShowSolution(true);
}

void RunSolver()
{
    switch (DesignMode) {
    case 1: SolveAstableAbove50(); break;
    case 2: SolveAstable50(); break;
    case 3: SolveAstableBelow50(); break;
    case 4: SolveMonostable(); break;
    default: break;
    }
}

// Works out the solvers' first pass with the same helpers but stores nothing. A formula changed in
// a solver instead of its helper would make the two disagree.
bool PartsUsable(double c1)
{
    if (!(c1 > 0) || !std::isfinite(c1))
        return false;
    long double r1 = KFactor(c1), r2 = r1;
    switch (DesignMode) {
    case 1:
        r1 = AstableR1(AboveHalfShare(), c1);
        r2 = AstableR2(c1);
        break;
    // R2 comes from a search in this mode, so only R1 is tested.
    case 2: r1 = r2 = SquareWaveR1(c1); break;
    case 3:
        r1 = AstableR1(BelowHalfShare(), c1);
        r2 = AstableR2(c1);
        break;
    case 4: r1 = r2 = MonostableR1(c1); break;
    default: break;
    }
    const auto usable = [](long double r) {
        // Tested as the double a solver stores: where long double is wider, a finite value can
        // still overflow or become zero here.
        const double stored = static_cast<double>(r);
        return stored > 0 && std::isfinite(stored);
    };
    return usable(r1) && usable(r2);
}

// RecalcFromParts does not call this, so repeated adjustments add their extra decimals to the
// count from the solved entries, not to each other's.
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
    // The shorter time picks one unit and one number of decimals for both texts. With 600 and 400
    // us, 400 is above 100 and gives one decimal; two times of 5 ms give 5.0000ms.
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
    // Done before the image test, so the times are up to date even with nothing to draw on.
    // VoutTexts reads them next.
    if (!OneShot) {
        TimeHigh = static_cast<double>(DutyCycle / static_cast<long double>(Frequency));
        TimeLow = static_cast<double>((1 - static_cast<long double>(DutyCycle)) / Frequency);
    }
    std::string high, low;
    VoutTexts(OneShot, high, low);
    TBitmap* image = DesignHooks.VoutImage;
    if (!image)
        return;
    TCanvas* canvas = image->Canvas();
    const int w = image->Width();
    const int h = image->Height();
    const int m = w / 20;
    const int s = w - 2 * m;
    const int middle = h / 2;
    // The wave fills the upper half, high at row 0 and low at the middle; the texts start at about
    // five eighths of the height.
    const int textRow = (5 * (h / 2)) / 4;
    canvas->Brush->Color = clWhite;
    canvas->FillRect(Rect(0, 0, w, h));
    canvas->Font->Name = FontName;
    canvas->Font->SetSize(10);
    canvas->Font->SetSize(Scaled(10));
    if (OneShot) {
        const int end = m + (3 * s) / 4;
        canvas->MoveTo(m, middle);
        canvas->LineTo(m, 0);
        canvas->LineTo(end, 0);
        canvas->LineTo(end, middle);
        canvas->LineTo(m + s, middle);
        canvas->TextOut(0, textRow, high);
        return;
    }
    // Two periods fill the span. With w = 200 and a duty cycle of 0.5, m = 10, p = 90 and hi = 45:
    // edges at 10, 55, 100 and 145, end at 190.
    const int p = s / 2;
    const int hi = static_cast<int>(p * static_cast<long double>(DutyCycle));
    canvas->MoveTo(m, middle);
    canvas->LineTo(m, 0);
    canvas->LineTo(m + hi, 0);
    canvas->LineTo(m + hi, middle);
    canvas->LineTo(m + p, middle);
    canvas->LineTo(m + p, 0);
    canvas->LineTo(m + p + hi, 0);
    canvas->LineTo(m + p + hi, middle);
    canvas->LineTo(m + s, middle);
    canvas->TextOut(0, textRow, high);
    canvas->TextOut(w / 2, textRow, low);
}

namespace {

void Adjust(bool capacitor)
{
    AdjustingCap = capacitor;
    // Copied first, because the dialog writes the globals directly. RecalcFromParts refuses before
    // it changes any timing, so the old parts still match the old times.
    const double c1 = C1, r1 = R1, r2 = R2;
    if (DesignHooks.RunAdjustDialog)
        DesignHooks.RunAdjustDialog();
    if (!RecalcFromParts()) {
        C1 = c1;
        R1 = r1;
        R2 = r2;
    }
}

}  // namespace

void AdjustCapacitor() { Adjust(true); }
void AdjustResistor() { Adjust(false); }

bool RecalcFromParts()
{
    const long double c1 = C1, r1 = R1, r2 = R2;
    switch (DesignMode) {
    case 1:
        // High time runs through R1 + R2, low time through R2 alone: 2885 and 5771 ohms with 1e-7
        // F give 600 and 400 us.
        TimeHigh = static_cast<double>(Ln2 * (r1 + r2) * c1);
        TimeLow = static_cast<double>(Ln2 * r2 * c1);
        break;
    case 2:
        // Outside 0 < R2 < R1 / 2 the low-time formula divides by zero or gives no real
        // (or no positive) time.
        if (!(r2 > 0 && 2 * r2 < r1)) {
            ErrorBox("R2 must be less than half of R1.");
            return false;
        }
        TimeHigh = static_cast<double>(Ln2 * r1 * c1);
        // The formula FindRoot solves. Below R1 / 2 both terms of the quotient are negative and
        // the logarithm is positive: 10000 and 4000 ohms give ln(16000 / 2000) = 2.08. With 1e-8 F
        // that is 59 us low against 69 us high, so an adjustment can move the duty cycle off 50 %.
        TimeLow = static_cast<double>(c1 * (r1 * r2 / (r1 + r2)) *
                                      std::log((r2 - 2 * r1) / (2 * r2 - r1)));
        break;
    case 3:
        TimeHigh = static_cast<double>(Ln2 * r1 * c1);
        TimeLow = static_cast<double>(Ln2 * r2 * c1);
        break;
    case 4:
        TimeHigh = static_cast<double>(Ln3 * r1 * c1);
        // Written before DrawVout, which takes the pulse text from this entry.
        SetEntryText(1, FloatToFixed(TimeHigh, 6, FreqDecimals + 3));
        SetEntryText(2, "");
        if (DesignHooks.DrawSchematic)
            DesignHooks.DrawSchematic(true);
        DrawVout(true);
        return true;
    default: return true;
    }
    const long double period = static_cast<long double>(TimeHigh) + TimeLow;
    Frequency = static_cast<double>(1 / period);
    DutyCycle = static_cast<double>(TimeHigh / period);
    SetEntryText(1, FloatToFixed(Frequency, 6, FreqDecimals + 3));
    SetEntryText(2, FloatToFixed(static_cast<double>(DutyCycle * 100.0L), 6, DutyDecimals + 1));
    if (DesignHooks.DrawSchematic)
        DesignHooks.DrawSchematic(true);
    // Works the times out again from Frequency and DutyCycle, so both must be new by now.
    DrawVout(false);
    return true;
}
