#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "design/Design.h"
#include "design/Global.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace {

// A solved design whose parts the tests change; records what the engine asks of the window.
struct RecalcFixture : ::testing::Test {
    std::map<int, std::string> Entries;
    std::vector<std::string> Errors;
    std::vector<bool> Schematics;
    std::vector<std::string> VoutLog;
    TBitmap Vout{203, 58};
    std::function<void()> Dialog;  // what the user does in the adjust dialog
    std::vector<bool> DialogFor;   // AdjustingCap while the dialog was open

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        DesignHooks.DrawSchematic = [this](bool v) { Schematics.push_back(v); };
        DesignHooks.VoutImage = &Vout;
        Vout.Canvas()->SetRecorder(&VoutLog);
        DesignHooks.ErrorBox = [this](const std::string& t) { Errors.push_back(t); };
        DesignHooks.EntryText = [this](int e) { return Entries[e]; };
        DesignHooks.SetEntryText = [this](int e, const std::string& t) { Entries[e] = t; };
        DesignHooks.RunAdjustDialog = [this] {
            DialogFor.push_back(AdjustingCap);
            if (Dialog)
                Dialog();
        };
    }
    void TearDown() override { DesignHooks = TDesignHooks{}; }

    void SolveAstable(int mode, const char* frequency, const char* duty, double c1)
    {
        DesignMode = mode;
        Entries[1] = frequency;
        Entries[2] = duty;
        Frequency = std::stod(frequency);
        DutyCycle = std::stod(duty) / 100;
        C1 = c1;
        RunSolver();
        Clear();
    }
    void Clear()
    {
        Schematics.clear();
        VoutLog.clear();
        Errors.clear();
    }
    std::vector<std::string> PanelTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : VoutLog)
            if (line.rfind("TextOut", 0) == 0) {
                const size_t a = line.find('"'), b = line.find('"', a + 1);
                texts.push_back(line.substr(a + 1, b - a - 1));
            }
        return texts;
    }
};

}  // namespace

TEST_F(RecalcFixture, WorkedExamplesOfTheThreeKindsOfDesign)
{
    // mode 1, 1000 Hz and 60 %: R1 raised to 3100 ohms
    SolveAstable(1, "1000", "60", 1e-6);
    R1 = 3100;
    ASSERT_TRUE(RecalcFromParts());
    EXPECT_NEAR(Frequency, 985.342, 5e-4);
    EXPECT_NEAR(DutyCycle, 0.60586, 5e-6);
    EXPECT_EQ(Entries[1], "985.342");
    EXPECT_EQ(Entries[2], "  60.6");
    EXPECT_EQ(Schematics, std::vector<bool>{true});
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"tH = 614.9us", "tL = 400.0us"}));
    EXPECT_NEAR(TimeHigh, 6.1488e-4, 5e-9);
    EXPECT_NEAR(TimeLow, 4.0000e-4, 5e-9);

    // mode 2, 1000 Hz: R2 raised by 10 % (the parts of the example, whose root search
    // stopped a little off the exact root)
    SolveAstable(2, "1000", "50", 1e-8);
    R1 = 72134.75;
    R2 = 1.1 * 30537.35;
    ASSERT_TRUE(RecalcFromParts());
    EXPECT_NEAR(Frequency, 825.072, 5e-4);
    EXPECT_NEAR(DutyCycle, 0.41254, 5e-6);
    EXPECT_EQ(Entries[1], "825.072");
    EXPECT_EQ(Entries[2], "  41.3");

    // mode 4, 1 s: C1 raised to 110 uF; the pulse length stays what "Calculate" read
    DesignMode = 4;
    Entries[1] = "1";
    Entries[2] = "";
    PulseLength = 1;
    C1 = 1e-3;
    SolveMonostable();
    Clear();
    C1 = 1.1e-4;
    ASSERT_TRUE(RecalcFromParts());
    EXPECT_EQ(Entries[1], " 1.100");
    EXPECT_EQ(Entries[2], "");
    EXPECT_NEAR(TimeHigh, 1.1, 1e-5);
    EXPECT_EQ(PulseLength, 1);
    EXPECT_EQ(PanelTexts(), std::vector<std::string>{"tH =  1.100 sec"});
}

TEST_F(RecalcFixture, UnchangedPartsGiveBackTheRequestWithMoreDecimals)
{
    SolveAstable(3, "1000", "25", 1e-6);
    Dialog = nullptr;  // the user accepts nothing
    AdjustResistor();
    EXPECT_EQ(DialogFor, std::vector<bool>{false});
    EXPECT_NEAR(Frequency, 1000, 1e-9);
    EXPECT_NEAR(DutyCycle, 0.25, 1e-12);
    EXPECT_EQ(Entries[1], "1000.000");
    EXPECT_EQ(Entries[2], "  25.0");
    EXPECT_EQ(Schematics, std::vector<bool>{true});

    // the decimals of the next solve follow what the entries now hold
    SolveAstableBelow50();
    Clear();
    AdjustCapacitor();
    EXPECT_EQ(DialogFor, (std::vector<bool>{false, true}));
    EXPECT_EQ(Entries[1], "1000.000000");
    EXPECT_EQ(Entries[2], " 25.00");
}

TEST_F(RecalcFixture, LaunchersRecalculateWhatTheDialogStored)
{
    SolveAstable(1, "1000", "60", 1e-6);
    Dialog = [] { R1 = 3100; };
    AdjustResistor();
    EXPECT_EQ(Entries[1], "985.342");
    Dialog = [] { C1 = 1.2e-7; };
    AdjustCapacitor();
    EXPECT_EQ(DialogFor, (std::vector<bool>{false, true}));
    EXPECT_NEAR(Frequency, 1 / (std::log(2.0) * (3100 + 2 * 5770.78) * 1.2e-7), 0.01);
    // the adjustment base stays the last solve's
    EXPECT_NEAR(CalcR1, 2885.39, 0.01);
    EXPECT_EQ(CalcC1, 1e-7);
}

TEST_F(RecalcFixture, HalfPeriodModeRefusesR2OutsideItsRange)
{
    SolveAstable(2, "1000", "50", 1e-8);
    const double r1 = R1, r2 = R2, c1 = C1, f = Frequency, d = DutyCycle;
    const std::map<int, std::string> before = Entries;
    // half of R1 divides by zero; between R1 / 2 and 2 R1 the logarithm's argument is
    // negative; above 2 R1 the low time is negative; 0 is no part at all
    for (double raised : {r1 / 2, 0.6 * r1, 1.5 * r1, 2.5 * r1, 0.0}) {
        SCOPED_TRACE(raised);
        Clear();
        Dialog = [raised] { R2 = raised; };
        AdjustResistor();
        EXPECT_EQ(Errors, std::vector<std::string>{"R2 must be less than half of R1."});
        EXPECT_EQ(R2, r2);  // the part is put back
        EXPECT_EQ(R1, r1);
        EXPECT_EQ(C1, c1);
        EXPECT_EQ(Frequency, f);
        EXPECT_EQ(DutyCycle, d);
        EXPECT_EQ(Entries, before);
        EXPECT_TRUE(Schematics.empty());
        EXPECT_TRUE(VoutLog.empty());
    }
    // lowering R1 by more than 15.3 % leaves the range too
    Dialog = [r1] { R1 = 0.8 * r1; };
    Clear();
    AdjustResistor();
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(R1, r1);
    // just inside it works
    Dialog = [r1] { R2 = 0.49 * r1; };
    Clear();
    AdjustResistor();
    EXPECT_TRUE(Errors.empty());
    EXPECT_GT(Frequency, 0);
    EXPECT_TRUE(std::isfinite(Frequency));
}

TEST_F(RecalcFixture, NoModeChangesNothing)
{
    DesignMode = 0;
    Frequency = 5;
    EXPECT_TRUE(RecalcFromParts());
    EXPECT_EQ(Frequency, 5);
    EXPECT_TRUE(Entries.empty());
    EXPECT_TRUE(Schematics.empty());
}
