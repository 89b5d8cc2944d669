/*
 * Pins the exact results of the helpers that scale sizes, turn values into text and read text back
 * into numbers. The text tests compare whole strings, blanks included, so a change in padding,
 * rounding or carrying shows at once. Two tests touch process-wide state: one sets ScaleFactor,
 * the other switches the C locale and puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/Global.h"
#include "design/Misc.h"

TEST(ScaledSize, TruncatesTheExtendedProduct)
{
    ScaleFactor = 1.2;
    const int base[] = {5, 8, 10, 12, 16, 20, 21, 36, 23, 11};
    // The double 1.2 lies just below 1.2, so 5 * 1.2 is 5.999... in extended precision and
    // truncates to 5; a product rounded to double first would be 6. The same holds for 10 (11, not
    // 12) and 20 (23, not 24).
    const int want[] = {5, 9, 11, 14, 19, 23, 25, 43, 27, 13};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Scaled(base[i]), want[i]) << base[i];
    EXPECT_EQ(TruncProduct(350, 0.12L), 42);  // an extended constant
    EXPECT_EQ(TruncProduct(350, 0.12), 41);   // a Double one lies below
    EXPECT_EQ(TruncProduct(12, 1.3), 15);
}

struct FixedCase {
    double Value;
    int Width, Decimals;
    const char* Text;
};

TEST(FloatToFixed, RoundsHalfUpAndPads)
{
    // Width is a minimum: 2.8854 gets one blank to reach 7, while 0.6000 exceeds its width of 4
    // and is not cut. Ties go up, 0.125 to 0.13 and 2.5 to 3, where ties to even would give 0.12
    // and 2. A negative value that rounds to zero keeps its sign.
    const FixedCase cases[] = {
        {50, 2, 0, "50"},           {2.88539, 7, 4, " 2.8854"},
        {60.59, 6, 1, "  60.6"},    {985.3421, 6, 3, "985.342"},
        {600, 4, 1, "600.0"},       {0.6, 4, 4, "0.6000"},
        {0.125, 0, 2, "0.13"},      {2.5, 0, 0, "3"},
        {-1.5, 6, 2, " -1.50"},     {0, 7, 4, " 0.0000"},
        {9.99996, 0, 4, "10.0000"}, {999.5, 0, 0, "1000"},
        {-0.001, 0, 1, "-0.0"},     {1e20, 0, 0, "100000000000000000000"},
        {0.00004, 0, 4, "0.0000"},  {0.00005, 0, 4, "0.0001"},
        {123.456, 0, 0, "123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToFixed(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
}

TEST(FloatToFixed, WritesNonFiniteValuesAsWords)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Width still pads these words, but Decimals has no effect; infinity keeps its sign and NaN
    // loses it.
    const FixedCase cases[] = {
        {inf, 6, 3, "   INF"},
        {-inf, 0, 4, "-INF"},
        {nan, 7, 4, "    NAN"},
        {-nan, 2, 0, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToFixed(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
}

TEST(FloatToFixed, IgnoresTheLocale)
{
    // German uses a decimal comma, so locale-dependent formatting would give 2,5 here.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(FloatToFixed(2.5, 0, 1), "2.5");
    std::setlocale(LC_ALL, "C");
}

TEST(StripTrailingZeros, DropsZerosPointAndLeadingBlanks)
{
    EXPECT_EQ(StripTrailingZeros(" 0.0000"), "0");
    EXPECT_EQ(StripTrailingZeros(" 2.5000"), "2.5");
    EXPECT_EQ(StripTrailingZeros("100.0000"), "100");
    EXPECT_EQ(StripTrailingZeros("  100"), "100");  // no point: zeros stay
    EXPECT_EQ(StripLeadingSpaces("   7 "), "7 ");
}

TEST(RoundDigits, KeepsFourDigitsWithCarries)
{
    // Leading zeros count as digits, so 0.0012 keeps only 0.001. A carry that adds a digit costs a
    // decimal: 9.9996 becomes 10.00, not 10.000.
    const char* cases[][2] = {
        {"2.8854", "2.885"}, {"5.7708", "5.771"}, {"123.45", "123.5"},  {"12.3457", "12.35"},
        {"0.0012", "0.001"}, {"1234.6", "1235"},  {"9.9996", "10.00"},  {"99.996", "100.0"},
        {"999.96", "1000"},  {"47", "47"},        {"12345.6", "12345"}, {"0.99999", "1.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDigits(c[0], 4), c[1]) << c[0];
}

TEST(RoundDigits, LateFirstDigitsAreRoundedFromThere)
{
    const char* cases[][2] = {
        {"     12", "     12"},     {"     12.3456", "     12.35"}, {"    -12.5", "    -12.5"},
        {"   123456", "   123500"}, {"       ", "       "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDigits(c[0], 4), c[1]) << '"' << c[0] << '"';
}

TEST(RoundDigits, KeepsTheMagnitudeOfLongIntegers)
{
    EXPECT_EQ(RoundDigits("123456", 4), "123500");
    EXPECT_EQ(RoundDigits("123456.7", 4), "123500");
    EXPECT_EQ(RoundDigits("999960", 4), "1000000");
    // G is the largest prefix, so the number before it can grow long: 123450G rounds to 123500G.
    EXPECT_EQ(FormatOhms(1.2345e14), "123500G");
}

TEST(ValueTexts, UnitPrefixesAndFourDigits)
{
    // Trailing zeros vanish from exact values (3.1K, 1M) but stay when rounding makes them
    // (10.00K). The prefix is not chosen again after rounding: 999960 is 999.96K and becomes
    // 1000K, not 1M.
    const std::pair<double, const char*> ohms[] = {
        {2885.39, "2.885K"},  {5770.78, "5.771K"},
        {3100, "3.1K"},       {470, "470"},
        {0.5, "0.5"},         {1e6, "1M"},
        {12345678, "12.35M"}, {7.2e9, "7.2G"},
        {9999.6, "10.00K"},   {999960, "1000K"},
        {0, "  N/A"},         {72134.75, "72.13K"},
        {30537.35, "30.54K"}, {1, "1"},
        {36067.4, "36.07K"},
    };
    for (const auto& [v, t] : ohms)
        EXPECT_EQ(FormatOhms(v), t) << v;
    const std::pair<double, const char*> farads[] = {
        {1e-7, "100nF"},        {1e-8, "10nF"},       {1.5e-9, "1.5nF"}, {4.7e-11, "47pF"},
        {2e-13, "0.2pF"},       {1e-6, "1uF"},        {2.2e-4, "220uF"}, {0, "0pF"},
        {9.9998e-10, "1000pF"}, {9.99995e-10, "1nF"}, {1e-3, "0.001"},   {1e-11, "10pF"},
        {1e-4, "100uF"},
    };
    for (const auto& [v, t] : farads)
        EXPECT_EQ(FormatFarads(v), t) << v;
}

TEST(TextToReal, ReadsOnlyWholeDecimalNumbers)
{
    // Text that is not wholly a number gives 0, just like a typed zero. Leading blanks pass,
    // trailing ones do not; hexadecimal, inf and nan, which strtod would accept, are refused, and
    // so is an overflowing exponent.
    const std::pair<const char*, double> cases[] = {
        {"1000", 1000}, {"60", 60},  {"2.885", 2.885}, {" 5", 5},          {"1e3", 1000},
        {"5.", 5},      {".5", 0.5}, {"5 ", 0},        {"1.2.3", 0},       {"-", 0},
        {"", 0},        {".", 0},    {"+2", 2},        {"-2.5E-1", -0.25}, {"1e", 0},
        {"1e+", 0},     {"inf", 0},  {"nan", 0},       {"0x10", 0},        {"1e999", 0},
        {"e5", 0},      {"+", 0},    {"1,5", 0},       {"  -.5", -0.5},
    };
    for (const auto& [s, v] : cases)
        EXPECT_EQ(TextToReal(s), v) << '"' << s << '"';
}

TEST(Power10, ExactForWholeExponents)
{
    // Powers of ten up to 10^22 fit a double exactly, so the running product has no rounding error
    // and can be compared for equality.
    double p = 1;
    for (int x = 0; x <= 22; ++x, p *= 10)
        EXPECT_EQ(Power10(x), p) << x;
    EXPECT_NEAR(Power10(-9), 1e-9, 1e-24);
}
