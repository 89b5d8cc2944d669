/*
 * Pins down the layout runtime's rules for storing reals as integers, chaining conditions,
 * comparing numbers and texts, and limiting text length. The integer tests walk tables of inputs
 * and wanted results and print the input on a failure; the others call the functions directly. No
 * test depends on state left by another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/layout/Evaluate.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(IntegerStore, TakesTheFloorAndGuardsWhatHasNone)
{
    // Negative fractions tell flooring from truncation: -33.0 / 6 is -5.5 and must give -6, not
    // -5. The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit in a
    // 32-bit int.
    const struct {
        double Value;
        int32_t Want;
    } cases[] = {
        {2.9, 2},
        {-2.5, -3},
        {-0.0, 0},
        {-0.1, -1},
        {99.0, 99},
        {-33.0 / 6, -6},
        {2147483647.5, 2147483647},
        {2147483648.0, 2147483647},
        {1e300, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},
        {Inf, 2147483647},
        {-Inf, -2147483647 - 1},
        {NaN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtRealToInteger(c.Value), c.Want) << c.Value;
}

TEST(IntegerStore, SixteenBitsKeepTheLowBits)
{
    // The results match limiting to 32 bits first and then keeping the low 16: 70000 - 65536 is
    // 4464, while Inf becomes 7FFFFFFFh, whose low half FFFFh reads as -1.
    const struct {
        double Value;
        int16_t Want;
    } cases[] = {
        {65537.5, 1}, {32767.0, 32767},  {32768.0, -32768}, {70000.0, 4464},
        {-1.5, -2},   {-32769.0, 32767}, {NaN, 0},          {Inf, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtRealToInteger16(c.Value), c.Want) << c.Value;
}

TEST(Conditions, CombineStrictlyFromLeftToRight)
{
    // a OR b AND c is (a OR b) AND c: with precedence it would be true.
    EXPECT_FALSE(
        RtTestConditions({{RtJoin::And, true}, {RtJoin::Or, false}, {RtJoin::And, false}}));
    // a AND b OR c is (a AND b) OR c.
    EXPECT_TRUE(RtTestConditions({{RtJoin::And, false}, {RtJoin::And, true}, {RtJoin::Or, true}}));
    EXPECT_TRUE(RtTestConditions({{RtJoin::Or, true}}));
    EXPECT_FALSE(RtTestConditions({{RtJoin::And, true}, {RtJoin::Or, true}, {RtJoin::And, false}}));
}

TEST(Conditions, NumbersCompareExactly)
{
    EXPECT_TRUE(RtCompareNumbers(120.0, RtCompare::LessEqual, 120.0));
    EXPECT_TRUE(RtCompareNumbers(120.0, RtCompare::GreaterEqual, 120.0));
    EXPECT_FALSE(RtCompareNumbers(120.0, RtCompare::Greater, 120.0));
    EXPECT_FALSE(RtCompareNumbers(120.0, RtCompare::NotEqual, 120.0));
    EXPECT_TRUE(RtCompareNumbers(120.000001, RtCompare::Greater, 120.0));
    // The sum is 0.30000000000000004 as a double, so a comparison with a tolerance would fail
    // here.
    EXPECT_TRUE(RtCompareNumbers(0.1 + 0.2, RtCompare::NotEqual, 0.3));
}

TEST(Texts, CompareToTheirEndsWithoutRegardToCase)
{
    EXPECT_TRUE(RtTextEqual("yes", "YES"));
    EXPECT_TRUE(RtTextEqual("1.5e3", "1.5E3"));
    EXPECT_FALSE(RtTextEqual("yes", "yes "));
    EXPECT_FALSE(RtTextEqual("[", "{"));  // not letters: 20h apart all the same
    EXPECT_TRUE(RtCompareTexts("abc", RtCompare::NotEqual, "abd"));
    EXPECT_FALSE(RtCompareTexts("abc", RtCompare::Less, "abd"));
}

TEST(Texts, KeepAtMostTheirMaximumLength)
{
    RtText field{9};
    field = "1234567890";
    EXPECT_EQ(field.str(), "123456789");
    RtText previous;
    previous = "0.000123456789";
    field = previous;
    // Assignment copies the text but not the source's limit. The tenth character, a 5, is dropped
    // without rounding up the 4 before it.
    EXPECT_EQ(field.str(), "0.0001234");
    EXPECT_EQ(field.MaxLength(), 9u);
    EXPECT_TRUE(field == "0.0001234");
}

}  // namespace
