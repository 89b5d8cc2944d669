// The shipped circuit scripts: their form, and that every block draws.
#include "frontend/resources/Resources.h"
#include "tests/schematic/SchematicFixture.h"

namespace {

const std::vector<std::string>& Scripts()
{
    static const std::vector<std::string> lines = ResourceLines("SHCircuits");
    return lines;
}

// The ten script lines of block b.
std::vector<std::string> Block(int b)
{
    const auto& all = Scripts();
    return {all.begin() + 11 * b + 1, all.begin() + 11 * b + 11};
}

}  // namespace

TEST(Scripts, EveryLineHasTheForm)
{
    const auto& lines = Scripts();
    ASSERT_EQ(lines.size(), 220u);
    const char* names[20] = {"DESIGN1", "DESIGN2", "DESIGN3", "DESIGN4", "APPLIC1",
                             "APPLIC2", "APPLIC3", "APPLIC4", "APPLIC5", "APPLIC6",
                             "APPLIC7", "APPLIC8", "APPLIC9", "APPLI10", "APPLI11",
                             "APPLI12", "APPLI13", "APPLI14", "APPLI15", "APPLI16"};
    for (int b = 0; b < 20; ++b) {
        EXPECT_EQ(lines[static_cast<size_t>(11 * b)], names[b]);
        const auto block = Block(b);
        for (size_t i = 0; i < block.size(); ++i) {
            const std::string& line = block[i];
            SCOPED_TRACE(std::string(names[b]) + " line " + std::to_string(i + 1) + ": \"" + line +
                         "\"");
            ASSERT_EQ(line.size(), 59u);
            for (size_t t = 0; t < 10; ++t) {
                EXPECT_NE(line[6 * t], ' ') << "token " << t + 1;
                if (t < 9) {
                    EXPECT_EQ(line[6 * t + 5], ' ') << "after token " << t + 1;
                }
            }
        }
        // Blocks 0 to 17 start with a move; the two spare blocks hold filler only.
        if (b < 18) {
            EXPECT_EQ(block[0][0], 'M') << names[b];
            continue;
        }
        for (const auto& line : block)
            for (size_t t = 0; t < 10; ++t)
                EXPECT_EQ(line[6 * t], 'X') << names[b];
    }
}

using ShippedScripts = SchematicTest;

TEST_F(ShippedScripts, EveryBlockDrawsWithAndWithoutValues)
{
    for (int b = 0; b < 18; ++b)
        for (bool values : {false, true}) {
            const TRect area = Rect(0, 0, b < 4 ? 650 : 610, 308);
            EXPECT_TRUE(Draw(Block(b), values, area)) << "block " << b;
            EXPECT_EQ(Canvas()->Brush->Color, clWhite) << "block " << b;
        }
}

TEST_F(ShippedScripts, HitRectanglesOfTheDesigns)
{
    const TRect page = Rect(0, 0, 650, 308);  // grid 9 x 9
    R1 = 2885.39;
    R2 = 5770.78;
    C1 = 1e-7;
    ASSERT_TRUE(Draw(Block(0), true, page));
    // R1 down from (108, 72), R2 down from (108, 135), C1 down from (108, 234).
    EXPECT_EQ(PartRects[1], Rect(104, 85, 112, 112));
    EXPECT_EQ(PartRects[2], Rect(104, 148, 112, 175));
    EXPECT_EQ(PartRects[0], Rect(98, 247, 118, 274));
    // Mode 4 draws no R2: slot 2 keeps mode 1's rectangle.
    ASSERT_TRUE(Draw(Block(3), true, page));
    EXPECT_EQ(PartRects[2], Rect(104, 148, 112, 175));
    // Mode 2's horizontal R2 from (117, 126).
    ASSERT_TRUE(Draw(Block(1), false, page));
    EXPECT_EQ(PartRects[2], Rect(130, 122, 144, 130));
    // Application 7: R4 records slot 4 but shows no value; C5 gets its name only.
    PartRects[4] = TRect{};
    ASSERT_TRUE(Draw(Block(10), true, Rect(0, 0, 610, 308)));
    EXPECT_NE(PartRects[4], TRect{});
    // R4 down from (424, 72), grid 8 x 9: its name where a value would push it, no value below.
    EXPECT_EQ(Point(TextOf("R4").X, TextOf("R4").Y), Point(430, 72));
    for (const auto& t : Texts())
        EXPECT_FALSE(t.X == 430 && t.Y == 92) << t.Line;
    TextOf("C5");
}

TEST_F(ShippedScripts, TheTimerPackageFollowsTimerKind)
{
    for (auto [kind, title] :
         {std::pair<uint8_t, const char*>{0, "555"}, {2, "556A"}, {3, "556B"}}) {
        TimerKind = kind;
        ASSERT_TRUE(Draw(Block(0), true, Rect(0, 0, 650, 308)));
        TextOf(title);
    }
}
