#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/Global.h"
#include "design/Misc.h"

namespace {

// The mode-2 solver's set-up of one pass: R1 for the wanted half period.
void SetUpPass(double frequency, double c1)
{
    ResetDesignState();
    C1 = c1;
    TimeHigh = 1 / (2 * frequency);
    R1 = static_cast<double>(1 / (std::numbers::ln2_v<long double> * 2 * frequency * c1));
}

}  // namespace

TEST(FindRoot, HalvingFindsTheRootAt1kHz)
{
    SetUpPass(1000, 1e-8);
    EXPECT_NEAR(R1, 72134.75, 0.01);
    bool found = false;
    double root = -1;
    FindRoot(1, std::trunc(R1 / 2), found, root);
    ASSERT_TRUE(found);
    EXPECT_NEAR(root, 30537.261, 0.02);  // one part per million of 0.5 ms
}

TEST(FindRoot, RootIsAFixedShareOfR1AtEveryFrequency)
{
    // The relative tolerance keeps the root exact also where the half period is tiny.
    for (double f : {100e3, 500e3, 1e6, 2e6}) {
        SetUpPass(f, 1e-8);
        bool found = false;
        double root = 0;
        FindRoot(1, std::trunc(R1 / 2), found, root);
        ASSERT_TRUE(found) << f;
        EXPECT_NEAR(root / R1, 0.42334, 0.00005) << f;
        EXPECT_LT(std::fabs(LowTimeError(root)), 1e-6 * TimeHigh) << f;
    }
}

TEST(FindRoot, ReportsNoRootWhenTheIntervalFallsShort)
{
    SetUpPass(2e6, 1e-7);  // R1 3.6 ohms: the interval [1, 1] lies below the root
    bool found = true;
    double root = 123;
    FindRoot(1, std::trunc(R1 / 2), found, root);
    EXPECT_FALSE(found);
    EXPECT_EQ(root, 123);
}

TEST(FindRoot, NeverEvaluatesOutsideTheDomain)
{
    struct Case {
        double R1, Lo, Hi;
    } cases[] = {
        {1.5, 1, 0},        // R1 below 2 ohms: upper end below the lower one
        {72134, 1, 36067},  // R1 / 2 whole: upper end on the pole
        {100, 1, 60},       // upper end past the pole
        {100, 0, 40},       // lower end at zero
    };
    for (const auto& c : cases) {
        ResetDesignState();
        C1 = 1e-8;
        R1 = c.R1;
        TimeHigh = 1e-3;
        bool found = true;
        double root = 7;
        FindRoot(c.Lo, c.Hi, found, root);
        EXPECT_FALSE(found) << c.R1;
        EXPECT_EQ(root, 7);
    }
}

TEST(FindRoot, TakesAnEndThatMeetsTheTolerance)
{
    SetUpPass(1000, 1e-8);
    bool found = false;
    double root = 0;
    FindRoot(30537.261, 36067, found, root);  // within one part per million at Lo
    ASSERT_TRUE(found);
    EXPECT_EQ(root, 30537.261);
}
