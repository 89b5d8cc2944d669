/*
 * Checks the conversions between numbers and decimal text, mostly through tables whose failures
 * print the input. Formatting and parsing are tested separately, with exact expected values, so a
 * change in rounding, padding or limits shows up directly.
 */
#include <gtest/gtest.h>

#include "platform/layout/Numbers.h"

namespace {

struct RealCase {
    double Value;
    int Decimals;
    const char* Text;
};

TEST(NumberText, RealsKeepFourteenDigitsAndCutTheFraction)
{
    // Two steps explain these results: the value is rounded to fourteen significant digits, then
    // cut to the decimals asked for, with zeros filling the rest. So 123456789.12345678 becomes
    // 123456789.12346 and prints as 123456789.123460, while 0.99999999999999956 has already
    // carried to 1 before the cut.
    const RealCase cases[] = {
        {480.0, 3, "480.000"},
        {0.48, 8, "0.48000000"},
        {66.666666666666671, 4, "66.6666"},  // cut, not rounded
        {1234.5678, 3, "1234.567"},
        {1388.8888888888889 / 1000, 6, "1.388888"},
        {694.44444444444446 / 1000, 6, "0.694444"},
        {999.9, 6, "999.900000"},
        {0.0000012345, 10, "0.0000012345"},
        {0.0, 0, "0"},
        {0.0, 2, "0.00"},
        {-2.5, 1, "-2.5"},
        {480.0, 0, "480"},
        {1.9, 0, "1"},
        {2.00000000000005, 13, "2.0000000000001"},    // half up on the fifteenth digit
        {9.99999999999995, 14, "10.00000000000000"},  // ... carried through the nines
        {0.99999999999999956, 3, "1.000"},
        {1.0 / 3, 15, "0.333333333333330"},
        {1.0 / 3, 20, "0.333333333333330"},  // at most 15 decimals
        {123456789.12345678, 6, "123456789.123460"},
        {1e49, 0, "10000000000000000000000000000000000000000000000000"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(RtFormatNumber(c.Value, RtNumberType::Real, c.Decimals), c.Text) << c.Value;
}

TEST(NumberText, IntegersArePaddedToTheDecimalsCount)
{
    EXPECT_EQ(RtFormatNumber(123, RtNumberType::Long, 0), "123");
    EXPECT_EQ(RtFormatNumber(0, RtNumberType::Long, 0), "0");
    EXPECT_EQ(RtFormatNumber(123, RtNumberType::Long, 5), "00123");
    // The count covers digits only, so the sign comes on top; the next case shows that padding
    // stops at 15 digits.
    EXPECT_EQ(RtFormatNumber(-42, RtNumberType::Long, 3), "-042");
    EXPECT_EQ(RtFormatNumber(7, RtNumberType::Long, 20), "000000000000007");
    EXPECT_EQ(RtFormatNumber(655360, RtNumberType::Long, 0), "655360");
    // The Integer type keeps 16 bits: 70000 - 65536 is 4464.
    EXPECT_EQ(RtFormatNumber(70000, RtNumberType::Integer, 0), "4464");
}

TEST(NumberText, OptionBits)
{
    EXPECT_EQ(RtFormatNumber(1234567.891, RtNumberType::Real, 2, RtNumGroup), "1,234,567.89");
    // Money shows two decimals even though four are asked for; the Long below is taken as
    // hundredths.
    EXPECT_EQ(RtFormatNumber(-5.5, RtNumberType::Real, 4, RtNumMoney), "-$5.50");
    EXPECT_EQ(RtFormatNumber(12345, RtNumberType::Long, 0, RtNumMoney), "$123.45");
    EXPECT_EQ(RtFormatNumber(1234.5, RtNumberType::Real, 3, RtNumExponent), "1.2345E+003");
    EXPECT_EQ(RtFormatNumber(-0.00025, RtNumberType::Real, 3, RtNumExponent), "-2.5E-004");
}

TEST(DecimalText, ReadsDigitsOnePointAndAShortExponent)
{
    // A second point ends the reading, so 12..5e2 never reaches its exponent. 1e0123 gives 1e12,
    // as if only 012 were read.
    const struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"1234.5", 1234.5}, {"1.2.3", 1.2},   {"2e3", 2000}, {"1.5E2", 150},
        {"e5", 0},          {".", 0},         {"", 0},       {".5", 0.5},
        {"0.001", 0.001},   {"1e0123", 1e12}, {"1.5e", 1.5}, {"12..5e2", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtDecimalToReal(c.Text), c.Value) << c.Text;
}

TEST(DecimalText, RealToLongFloorsAndLimits)
{
    EXPECT_EQ(RtRealToLong(12.9), 12);
    // One above the largest 32-bit value, so it is held at the limit instead of wrapping to a
    // negative number.
    EXPECT_EQ(RtRealToLong(2147483648.0), 2147483647);
    EXPECT_EQ(RtRealToLong(1e300), 2147483647);
}

}  // namespace
