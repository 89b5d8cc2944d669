/*
 * Runs the design solver without a window: the fixture fills DesignHooks with lambdas and a
 * bitmap, the cases set the global inputs, and the results are read back from the globals, the
 * hook records and the log of canvas calls. The globals outlive a single case, so SetUp must reset
 * them before inputs are set, and TearDown must drop the hooks. Covered are the four modes, the
 * division of C1 by ten until the resistances are large enough, refusals that keep the earlier
 * solution, and the unit and decimals of the panel's times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "design/Design.h"
#include "design/Global.h"
#include "design/Misc.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace {

// Records what the solvers ask of the window.
struct SolverFixture : ::testing::Test {
    std::map<int, std::string> Entries;
    std::vector<std::string> Errors;
    std::vector<bool> Schematics;
    std::vector<std::string> Panel;  // the texts drawn on the output panel
    TBitmap Vout{203, 58};
    std::vector<std::string> VoutLog;

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        Entries.clear();
        Errors.clear();
        Schematics.clear();
        Panel.clear();
        DesignHooks.DrawSchematic = [this](bool v) { Schematics.push_back(v); };
        VoutLog.clear();
        Vout.Canvas()->SetRecorder(&VoutLog);
        DesignHooks.VoutImage = &Vout;
        DesignHooks.ErrorBox = [this](const std::string& t) { Errors.push_back(t); };
        // The map's index operator creates a missing entry, so a field that no test has filled
        // reads as an empty string.
        DesignHooks.EntryText = [this](int e) { return Entries[e]; };
        DesignHooks.SetEntryText = [this](int e, const std::string& t) { Entries[e] = t; };
    }
    // The lambdas capture this fixture and VoutImage points at its bitmap, so hooks left in place
    // would dangle once the fixture is destroyed.
    void TearDown() override { DesignHooks = TDesignHooks{}; }

    // The quoted texts of the panel's last painting.
    void ReadPanel()
    {
        Panel.clear();
        for (const auto& line : VoutLog) {
            // A FillRect marks the start of a new painting, so texts collected from an earlier one
            // are dropped and only the last painting remains.
            if (line.rfind("FillRect", 0) == 0)
                Panel.clear();
            if (line.rfind("TextOut", 0) != 0)
                continue;
            const size_t a = line.find('"'), b = line.find('"', a + 1);
            Panel.push_back(line.substr(a + 1, b - a - 1));
        }
        // A single pulse draws one text only; the empty second one lets callers compare two
        // elements in both cases. A panel that was not painted stays empty.
        if (Panel.size() == 1)
            Panel.push_back("");
    }

    // The solver takes its mode and inputs from globals, so the request, duty cycle, C1 and
    // CapDecade have to be set before this call.
    void Solve(int mode)
    {
        DesignMode = mode;
        RunSolver();
    }
};

// CapDecade moves with C1: in each row the exponent of C1 plus the decade is 2, as with 1e-6 and 8
// or 1e-10 and 12, so both inputs must be given as a matching pair.
struct Example {
    int Mode;
    double Request, Duty, C1;
    int Decade;
    double R1, R2, ResultC1;
    int ResultDecade;
    const char *R1Text, *R2Text, *C1Text;
};

}  // namespace

// R1 + R2 ends at 5000 ohms or more in each row. In the first, 1e-6 F gives about 289 + 577 ohms,
// so C1 is divided by ten once and the result is 2885 + 5771 ohms.
TEST_F(SolverFixture, WorkedExamples)
{
    const Example examples[] = {
        {1, 1000, 0.60, 1e-6, 8, 2885.39, 5770.78, 1e-7, 9, "2.885K", "5.771K", "100nF"},
        {3, 1000, 0.25, 1e-6, 8, 3606.74, 10820.2, 1e-7, 9, "3.607K", "10.82K", "100nF"},
        {4, 1, 0, 1e-3, 5, 9102.39, 0, 1e-4, 6, "9.102K", "  N/A", "100uF"},
        {4, 10, 0, 1e-3, 5, 9102.39, 0, 1e-3, 5, "9.102K", "  N/A", "0.001"},
        {2, 1000, 0.5, 1e-8, 10, 72134.75, 30537.26, 1e-8, 10, "72.13K", "30.54K", "10nF"},
        // relative tolerance: the 50 % design stays a square wave at 2 MHz
        {2, 2e6, 0.5, 1e-8, 10, 3606.74, 1526.87, 1e-10, 12, "3.607K", "1.527K", "100pF"},
    };
    for (const auto& e : examples) {
        // Solved values stay in the globals, so each row needs a fresh state; otherwise it would
        // start from the capacitor of the row before.
        SetUp();
        if (e.Mode == 4)
            PulseLength = e.Request;
        else
            Frequency = e.Request;
        DutyCycle = e.Duty;
        C1 = e.C1;
        CapDecade = e.Decade;
        Solve(e.Mode);
        SCOPED_TRACE(e.R1Text);
        EXPECT_TRUE(Errors.empty());
        // The fixed 0.005 covers table values written to two decimals, the relative part those
        // with fewer digits.
        EXPECT_NEAR(R1, e.R1, 1e-6 * e.R1 + 0.005);
        EXPECT_NEAR(R2, e.R2, 2e-6 * e.R2 + 0.005);
        EXPECT_DOUBLE_EQ(C1, e.ResultC1);
        EXPECT_EQ(CapDecade, e.ResultDecade);
        EXPECT_EQ(FormatOhms(R1), e.R1Text);
        EXPECT_EQ(FormatOhms(R2), e.R2Text);
        EXPECT_EQ(FormatFarads(C1), e.C1Text);
        EXPECT_TRUE(SolveDone);
        EXPECT_TRUE(SolutionShown);
        EXPECT_EQ(Schematics, std::vector<bool>{true});
        EXPECT_EQ(CalcR1, R1);
        EXPECT_EQ(CalcR2, R2);
        EXPECT_EQ(CalcC1, C1);
    }
}

// Mode 2 replaces the duty cycle by 50 %, both in the global and in entry 2, so the 0.3 given here
// must not survive. Each half of the 1 ms period is then 500 us.
TEST_F(SolverFixture, ModeTwoWritesFiftyAndHalfPeriods)
{
    Frequency = 1000;
    DutyCycle = 0.3;
    Entries[2] = "30";
    C1 = 1e-8;
    CapDecade = 10;
    Solve(2);
    ReadPanel();
    EXPECT_EQ(Entries[2], "50");
    EXPECT_EQ(DutyCycle, 0.5);
    EXPECT_EQ(TimeHigh, 5e-4);
    EXPECT_EQ(TimeLow, 5e-4);
    EXPECT_EQ(Panel, (std::vector<std::string>{"tH = 500.0us", "tL = 500.0us"}));
}

TEST_F(SolverFixture, ExactlyFiveThousandOhmsEndsTheLoop)
{
    // Walk the pulse length over a few ulps until the timing resistance is 5000 exactly.
    double pulse = static_cast<double>(5000 * std::log(3.0L) * 1e-6L);
    // Resistance is pulse / (C1 * ln 3), so 5000 ohms at 1e-6 F needs about 5.493 ms. Starting
    // three ulps lower makes the walk cross from just below 5000 to exactly 5000.
    pulse = std::nextafter(std::nextafter(std::nextafter(pulse, 0.0), 0.0), 0.0);
    bool hit = false, below = false;
    for (int i = 0; i < 8 && !hit; ++i, pulse = std::nextafter(pulse, 1.0)) {
        SetUp();
        C1 = 1e-6;
        CapDecade = 8;
        PulseLength = pulse;
        Solve(4);
        // An unchanged decade means that no division took place, which shows that 5000 itself
        // already ends the loop.
        if (CapDecade == 8) {
            hit = true;
            EXPECT_EQ(R1, 5000);
            EXPECT_EQ(C1, 1e-6);
        } else {
            below = true;  // just below: one more division
            EXPECT_NEAR(C1, 1e-7, 1e-20);
            EXPECT_GE(R1, 5000);
        }
    }
    EXPECT_TRUE(hit);
    EXPECT_TRUE(below);
}

// C1 carries over between solves. From 1e-6 F the 100 Hz request would be met at once with 2885
// ohms for R1; starting at the 1e-7 F left by the first solve gives ten times that.
TEST_F(SolverFixture, SecondSolveKeepsTheSmallerCapacitor)
{
    Frequency = 1000;
    DutyCycle = 0.6;
    C1 = 1e-6;
    CapDecade = 8;
    Solve(1);
    Frequency = 100;
    Solve(1);
    EXPECT_DOUBLE_EQ(C1, 1e-7);
    EXPECT_EQ(CapDecade, 9);
    EXPECT_NEAR(R1, 28853.9, 0.05);
    EXPECT_NEAR(R2, 57707.8, 0.05);
}

TEST_F(SolverFixture, ModeTwoFailureLeavesTheSolutionAlone)
{
    // A first good solve, then a capacitor so large that R1 is 3.6 ohms at 2 MHz.
    Frequency = 1000;
    C1 = 1e-8;
    CapDecade = 10;
    Solve(2);
    // CalcR1 and R2 must come through the failed solve unchanged, whereas R1 is overwritten before
    // the refusal and shows the rejected 3.6 ohms.
    const double calcR1 = CalcR1, r2 = R2;
    SolutionShown = false;
    Schematics.clear();
    Panel.clear();
    Frequency = 2e6;
    C1 = 1e-7;
    CapDecade = 9;
    VoutLog.clear();
    Solve(2);
    ReadPanel();
    EXPECT_EQ(Errors, std::vector<std::string>{"Solution not found."});
    EXPECT_FALSE(SolutionShown);
    EXPECT_TRUE(Schematics.empty());
    EXPECT_TRUE(Panel.empty());
    EXPECT_EQ(CalcR1, calcR1);
    EXPECT_EQ(R2, r2);
    EXPECT_NEAR(R1, 3.6067, 0.0001);
    EXPECT_EQ(C1, 1e-7);
    EXPECT_EQ(CapDecade, 9);
    EXPECT_FALSE(SolveDone);
}

// A negative pulse gives a negative resistance, which dividing C1 would only push further below
// 5000, so the refusal has to come before any division. The unchanged C1 proves that order.
TEST_F(SolverFixture, NegativePulseIsRefusedBeforeTheLoop)
{
    C1 = 1e-3;
    CapDecade = 5;
    PulseLength = -1;
    Solve(4);
    EXPECT_EQ(Errors, std::vector<std::string>{"Pulse length must be greater than zero."});
    EXPECT_EQ(C1, 1e-3);
    EXPECT_FALSE(SolutionShown);
    EXPECT_TRUE(Schematics.empty());
}

// The arrows ask this before they change C1: a capacitor whose first pass gives no
// positive, finite resistances would never end the solver's loop or give a design.
TEST_F(SolverFixture, PartsUsableChecksTheFirstPassOfTheMode)
{
    // 5e-324 is the smallest positive double, and dividing by it overflows to infinity. 1e-300 is
    // still usable in mode 4, since 1 / (1e-300 * ln 3) is about 9.1e299.
    const struct {
        int Mode;
        double Request, Duty, C1;  // Request: Frequency, or PulseLength in mode 4
        bool Usable;
    } cases[] = {
        {1, 1000, 0.6, 1e-7, true},
        {1, 1000, 0.5, 1e-7, false},  // R1 = 0
        {1, 0.01, 0.6, 5e-324, false},
        {2, 2e6, 0.5, 1e-303, true},
        {2, 0.01, 0.5, 5e-324, false},
        {3, 1000, 0.25, 1e-7, true},
        {3, 1000, 1, 1e-7, false},  // R2 = 0
        {4, 1, 0, 1e-300, true},
        {4, 1, 0, 5e-324, false},
        {1, 1000, 0.6, 0, false},
        {1, 1000, 0.6, -1e-7, false},
        {4, 1, 0, std::numeric_limits<double>::infinity(), false},
        {4, 1, 0, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        DesignMode = c.Mode;
        (c.Mode == 4 ? PulseLength : Frequency) = c.Request;
        DutyCycle = c.Duty;
        EXPECT_EQ(PartsUsable(c.C1), c.Usable) << c.Mode << " " << c.Request << " " << c.C1;
    }
    // The question has no side effects: nothing is drawn and C1 keeps its reset value, although
    // other capacitors were tried.
    EXPECT_TRUE(Schematics.empty());
    EXPECT_EQ(C1, 0);
}

// Only digits after the point count, so a trailing point and an empty entry both give 0 and
// leading blanks do not matter. Columns three and four are the expected counts as text.
TEST_F(SolverFixture, StoreCalcValuesCountsDecimals)
{
    const char* cases[][4] = {
        {"1000", "60", "0", "0"},
        {"985.342", "  60.6", "3", "1"},
        {"1.", "", "0", "0"},
        {"0.5", ".25", "1", "2"},
    };
    for (const auto& c : cases) {
        Entries[1] = c[0];
        Entries[2] = c[1];
        StoreCalcValues();
        EXPECT_EQ(FreqDecimals, std::stoi(c[2])) << c[0];
        EXPECT_EQ(DutyDecimals, std::stoi(c[3])) << c[1];
    }
}

// The times are Duty / F and (1 - Duty) / F. At 50 Hz a half period is 10 ms and still has four
// decimals, while the 20 ms of 25 Hz has two.
TEST_F(SolverFixture, OutputPanelTextsChooseUnitAndDecimals)
{
    struct Case {
        double F, Duty;
        const char *High, *Low;
    } cases[] = {
        {1000, 0.6, "tH = 600.0us", "tL = 400.0us"},
        {1000, 0.5, "tH = 500.0us", "tL = 500.0us"},
        {100e3, 0.6, "tH = 6.000us", "tL = 4.000us"},
        {2e6, 0.5, "tH = 0.2500us", "tL = 0.2500us"},
        {200, 0.5, "tH = 2.5000ms", "tL = 2.5000ms"},
        {25, 0.5, "tH = 20.00ms", "tL = 20.00ms"},
        {1, 0.75, "tH = 750.0ms", "tL = 250.0ms"},
        {0.1, 0.5, "tH = 5000ms", "tL = 5000ms"},
        {500, 0.5, "tH = 1.0000ms", "tL = 1.0000ms"},
        {50, 0.5, "tH = 10.0000ms", "tL = 10.0000ms"},
        {5000, 0.5, "tH = 100.00us", "tL = 100.00us"},
    };
    for (const auto& c : cases) {
        Frequency = c.F;
        DutyCycle = c.Duty;
        DrawVout(false);
        ReadPanel();
        EXPECT_EQ(Panel, (std::vector<std::string>{c.High, c.Low})) << c.F;
    }
    EXPECT_DOUBLE_EQ(TimeHigh, 0.5 / 5000);
    // For a single pulse the panel repeats entry 1 as typed, so the leading blank of the later
    // entry gives two spaces after the equals sign.
    Entries[1] = "1";
    DrawVout(true);
    ReadPanel();
    EXPECT_EQ(Panel, (std::vector<std::string>{"tH = 1 sec", ""}));
    Entries[1] = " 1.100";
    DrawVout(true);
    ReadPanel();
    EXPECT_EQ(Panel[0], "tH =  1.100 sec");
}
