/*
 * Table-driven checks of number reading and writing inside text at a position that counts from 1.
 * Reading entries take a text and a position and hand the number back through a reference, while
 * writing entries place a formatted number into an existing RtText. Both treat a position outside
 * the text or screen line quietly: reading yields 0 and writing leaves the target as it was.
 */
#include <gtest/gtest.h>

#include "dos/TextToDecimal.h"

namespace {

struct ReadCase {
    const char* Text;
    int Position;
    double Value;
};

TEST(TextToDecimal, Entry0ReadsTheNumberFromThePosition)
{
    // Position 4 in "ABC7" finds the 7, which shows counting from 1. Blanks, dollar signs and
    // commas are skipped, so "1,2,3" gives 123, whereas a sign in front gives 0.
    const ReadCase cases[] = {
        {"$1,234.5", 1, 1234.5},
        {"  $ 12", 1, 12},
        {"12kOhm", 1, 12},
        {"1 000", 1, 1},
        {"5-3", 1, 5},
        {"-5", 1, 0},
        {"+5", 1, 0},
        {"1.2.3", 1, 1.2},
        {"2e3", 1, 2000},
        {"1.5E2", 1, 150},
        {"e5", 1, 0},
        {".", 1, 0},
        {"", 1, 0},
        {"ABC7", 4, 7},
        {"12", 3, 0},
        {"12", 0, 0},
        {"12", 80, 0},
        {"1\r2", 3, 0},
        {"abc", 1, 0},
        {"0.001", 1, 0.001},
        {"12\r5", 1, 12},
        {"3\n4", 1, 3},
        {"$$ $7", 1, 7},
        {"1,2,3", 1, 123},
        {"1e1234", 1, 1e123},  // at most three exponent digits
    };
    for (const ReadCase& c : cases) {
        // No case expects -1, so an entry that fails to store a result is caught.
        double result = -1;
        TextToDecimalEntry0(c.Text, c.Position, result);
        EXPECT_EQ(result, c.Value) << "'" << c.Text << "' at " << c.Position;
    }
}

TEST(TextToDecimal, IntegerEntriesKeepTheirBits)
{
    int16_t i = -1;
    int32_t l = -1;
    TextToDecimalEntry3("70000", 1, i);
    TextToDecimalEntry6("70000.9", 1, l);
    // The 16-bit entry keeps the low bits: 70000 - 65536 = 4464.
    EXPECT_EQ(i, 4464);
    EXPECT_EQ(l, 70000);
    TextToDecimalEntry6("9e9", 1, l);
    // 9e9 is beyond 32 bits and ends at the largest int32_t instead of wrapping.
    EXPECT_EQ(l, 2147483647);
}

struct WriteCase {
    double Value;
    const char* Target;
    int Position, Decimals, Flags;
    const char* Result;
};

TEST(TextToDecimal, Entry9WritesTheNumberIntoTheTarget)
{
    // Digits are cut, not rounded: 66.66666 with four decimals becomes 66.6666. Writing overlays
    // the target, so "9.5" on "12345" leaves "9.545".
    const WriteCase cases[] = {
        {480.0, "", 1, 3, 0, "480.000"},
        {0.48, "", 1, 8, 0, "0.48000000"},
        {66.666666666666671, "", 1, 4, 0, "66.6666"},
        {9.5, "12345", 1, 1, 0, "9.545"},
        {9.5, "", 1, 1, 0, "9.5"},
        {9.5, "", 5, 1, 0, "    9.5"},
        {9.5, "", 5, 1, TtdRightAlign, " 9.5"},
        {9.5, "ab", 2, 1, TtdRightAlign, "9.5"},  // not before position 1
        {9.5, "xyz", 0, 1, 0, "xyz"},
        {9.5, "xyz", 80, 1, 0, "xyz"},
        {1234.5, "", 1, 0, TtdMoney, "$1234.50"},
        {-1234.5, "", 1, 0, TtdMoney | TtdGroup, "-$1,234.50"},
        {2000.0, "", 1, 4, TtdExponent, "2.E+003"},
        {-0.00125, "", 1, 0, TtdExponent, "-1.25E-003"},
    };
    for (const WriteCase& c : cases) {
        RtText target;
        target = c.Target;
        TextToDecimalEntry9(c.Value, target, c.Position, c.Decimals, c.Flags);
        EXPECT_EQ(target.str(), c.Result)
            << c.Value << " into '" << c.Target << "' at " << c.Position;
    }
}

TEST(TextToDecimal, NothingIsWrittenPastPosition79)
{
    RtText target;
    // "123" from position 78 would need 78 to 80, so the 3 is dropped.
    TextToDecimalEntry9(123.0, target, 78, 0, 0);
    EXPECT_EQ(target.size(), 79u);
    EXPECT_EQ(target.str().substr(77), "12");
    const int16_t i = -7;
    const int32_t l = 123456;
    RtText a, b;
    TextToDecimalEntry0Ch(i, a, 1, 3, 0);
    TextToDecimalEntry0Fh(l, b, 1, 0, TtdGroup);
    // For an integer the 3 sets the least number of digits, hence the zeros.
    EXPECT_EQ(a.str(), "-007");
    EXPECT_EQ(b.str(), "123,456");
}

}  // namespace
