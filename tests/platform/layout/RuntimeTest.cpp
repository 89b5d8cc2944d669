/*
 * Checks how anchor codes plus signed offsets become cell windows and pixel boxes that fit an 80
 * by 60 cell, 640 by 480 pixel screen. Relative anchors are measured from the top of a stack of
 * origins, so those checks depend on the order of pushes and pops. Number text and pictures are
 * checked by reading pixels back from the shared screen. The fixture starts the run-time before a
 * test and exits it afterwards; the message about the absent driver is tested without it.
 */
#include <gtest/gtest.h>

#include "platform/layout/Runtime.h"

namespace {

class RuntimeTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs on a
    // run-time that did not start.
    void SetUp() override { ASSERT_TRUE(RtStartup()); }
    void TearDown() override { RtExit(); }
};

TEST_F(RuntimeTest, StartUpReadsTheScreenFactsAndDerivesTheAnchorRows)
{
    EXPECT_EQ(RtFacts().Columns, 80);
    EXPECT_EQ(RtFacts().Rows, 60);
    EXPECT_EQ(RtFacts().Width, 640);
    EXPECT_EQ(RtFacts().Height, 480);
    EXPECT_EQ(RtFacts().Colours, 16);
    // The rows step by 2 near both ends and by 3 between rows 12 and 48; the last code gives row
    // 59, the bottom one. The cases below rely on code 12 being row 30.
    const int rows[RtAnchorCount] = {0,  2,  4,  6,  8,  10, 12, 15, 18, 21, 24, 27, 30,
                                     33, 36, 39, 42, 45, 48, 50, 52, 54, 56, 58, 59};
    for (int k = 0; k < RtAnchorCount; ++k)
        EXPECT_EQ(RtAnchorRow(k), rows[k]) << "code " << k;
}

struct CellCase {
    const char* What;
    uint16_t Anchor;
    int Top, Left, Bottom, Right;
    RtCellWindow Want;
};

TEST_F(RuntimeTest, CellWindowsAreAnchoredAndMovedAsAWholeIntoTheScreen)
{
    // Offsets are added to the anchor's row: code 12 is row 30, so -27..27 becomes 3..57. A window
    // over an edge keeps its size and is moved: code 24 is row 59, so -4..3 gives 55..62, moved up
    // by 3 to 52..59. One larger than the screen becomes the whole screen. With two anchors the
    // top is measured from the first and the bottom from the second, rows 8 and 42.
    const CellCase cases[] = {
        {"main window", RtAbsolute(12), -27, 0, 27, 79, {3, 0, 57, 79, 80, 55}},
        {"popup by anchor 6", RtAbsolute(6), -5, 27, 5, 70, {7, 27, 17, 70, 44, 11}},
        {"two anchors", RtAnchorWord(4, 16, false), 0, 1, 0, 10, {8, 1, 42, 10, 10, 35}},
        {"start below 0", RtAbsolute(0), -3, -2, 5, 4, {0, 0, 8, 6, 7, 9}},
        {"span over the screen", RtAbsolute(12), -40, -5, 40, 90, {0, 0, 59, 79, 80, 60}},
        {"end past the screen", RtAbsolute(24), -4, 75, 3, 84, {52, 70, 59, 79, 10, 8}},
        {"exactly the screen", RtAbsolute(0), 0, 0, 59, 79, {0, 0, 59, 79, 80, 60}},
    };
    for (const CellCase& c : cases) {
        const RtCellWindow w = RtMapCellWindow(c.Anchor, c.Top, c.Left, c.Bottom, c.Right);
        EXPECT_EQ(w.Top, c.Want.Top) << c.What;
        EXPECT_EQ(w.Left, c.Want.Left) << c.What;
        EXPECT_EQ(w.Bottom, c.Want.Bottom) << c.What;
        EXPECT_EQ(w.Right, c.Want.Right) << c.What;
        EXPECT_EQ(w.Width, c.Want.Width) << c.What;
        EXPECT_EQ(w.Height, c.Want.Height) << c.What;
    }
}

TEST_F(RuntimeTest, CellOffsetsAreSignedBytes)
{
    // Just the low byte counts: 0xFE is -2 as a signed byte, and 30 - 2 is 28.
    const RtCellWindow w = RtMapCellWindow(RtAbsolute(12), 0x1FE, 0, 0x1FE, 3);  // -2
    EXPECT_EQ(w.Top, 28);
    EXPECT_EQ(w.Bottom, 28);
}

struct PixelCase {
    const char* What;
    int X0, Y0, X1, Y1;
    TPixelBox Want;
};

TEST_F(RuntimeTest, PixelBoxesAreClippedPerAxisInTheRunTimesOrder)
{
    // The last case needs both steps in turn: Y -480..10 is first moved down by 480 to 0..490,
    // which then passes the lower edge and is cut to 0..479. X stays 100..200, as the axes do not
    // affect each other.
    const PixelCase cases[] = {
        {"inside", 10, 20, 30, 40, {10, 20, 30, 40}},
        {"start below 0", -10, -4, 20, 6, {0, 0, 30, 10}},
        {"span over the screen", -5, 100, 700, 120, {0, 100, 639, 120}},
        {"end past the screen", 630, 470, 650, 490, {619, 459, 639, 479}},
        {"moved back then whole", 100, -480, 200, 10, {100, 0, 200, 479}},
    };
    for (const PixelCase& c : cases) {
        const TPixelBox b = RtMapPixelBox(RtAbsolute(0), c.X0, c.Y0, c.X1, c.Y1);
        EXPECT_EQ(b.X0, c.Want.X0) << c.What;
        EXPECT_EQ(b.Y0, c.Want.Y0) << c.What;
        EXPECT_EQ(b.X1, c.Want.X1) << c.What;
        EXPECT_EQ(b.Y1, c.Want.Y1) << c.What;
    }
}

TEST_F(RuntimeTest, RelativeAnchorsFollowTheOriginStack)
{
    // Before the program pushes its main window the origin is the whole screen.
    EXPECT_EQ(RtMapCellWindow(RtRelative(2), 0, 0, 0, 0).Top, 59);
    const RtCellWindow main = RtMapCellWindow(RtAbsolute(12), -27, 0, 27, 79);
    RtPushOrigin(main);
    // Relative codes 0, 1 and 2 stand for the top, middle and bottom row of the current origin,
    // here 3, 30 and 57.
    EXPECT_EQ(RtMapCellWindow(RtRelative(0), 5, 9, 5, 9).Top, 8);
    EXPECT_EQ(RtMapCellWindow(RtRelative(0), 5, 9, 5, 9).Left, 9);
    EXPECT_EQ(RtMapCellWindow(RtRelative(1), 0, 0, 0, 0).Top, 30);
    EXPECT_EQ(RtMapCellWindow(RtRelative(2), 0, 0, 0, 0).Top, 57);
    // For pixels the origin counts 8 per cell: top row 3 is 24 pixels, so 282 becomes 306 and 431
    // becomes 455.
    const TPixelBox b = RtMapPixelBox(RtRelative(0), 92, 282, 596, 431);
    EXPECT_EQ(b.X0, 92);
    EXPECT_EQ(b.Y0, 306);
    EXPECT_EQ(b.Y1, 455);

    RtPushOrigin(RtMapCellWindow(RtAbsolute(0), 24, 32, 48, 52));
    EXPECT_EQ(RtOriginDepth(), 2);
    // The newest origin, with its corner at row 24, column 32, is now the one in use: 24 + 9 is 33
    // and 32 + 3 is 35.
    const RtCellWindow place = RtMapCellWindow(RtRelative(0), 9, 3, 9, 3);
    EXPECT_EQ(place.Top, 33);
    EXPECT_EQ(place.Left, 35);
    RtPopOrigin();
    EXPECT_EQ(RtMapCellWindow(RtRelative(0), 0, 0, 0, 0).Top, 3);
    RtPopOrigin();
    RtPopOrigin();  // the bottom entry stays
    EXPECT_EQ(RtOriginDepth(), 0);
    EXPECT_EQ(RtOrigin().Bottom, 59);
}

TEST_F(RuntimeTest, SaveBuffersStack)
{
    EXPECT_TRUE(RtAllocSaveBuffer(73, 36));
    EXPECT_EQ(SaveBufferDepth(), 1);
    RtFreeSaveBuffer();
    EXPECT_EQ(SaveBufferDepth(), 0);
}

TEST_F(RuntimeTest, ShowNumberWritesTheNumberTextAtTheCell)
{
    DrvSetColor(0);
    // The value 1.38888... is cut after six decimals, not rounded, which would end in 9. Row 32
    // covers the pixel rows 256..263 scanned below.
    RtShowNumber(1388.8888888888889 / 1000, RtNumberType::Real, 6, 32, 13);
    // '1.388888': eight cells from column 13; glyph pixels only in the drawing colour.
    auto inked = [](int column) {
        for (int y = 256; y < 264; ++y)
            for (int x = 8 * column; x < 8 * column + 8; ++x)
                if (Screen().Pixel(x, y) == 0)
                    return true;
        return false;
    };
    for (int c = 13; c < 21; ++c)
        EXPECT_TRUE(inked(c)) << "column " << c;
    EXPECT_FALSE(inked(12));
    EXPECT_FALSE(inked(21));
}

TEST_F(RuntimeTest, ShowPictureIsOpaqueAndClippedToItsBox)
{
    const uint8_t bits[2] = {0xF0, 0x0F};  // one plane, 8 x 2
    const TPictureRecord picture{2, 8, 1, bits};
    Screen().Fill({0, 0, 20, 20}, 5);
    // The 8 by 2 picture starts at (4, 4), but the box ends at column 9 and row 4. So the last two
    // pixels of the first row and the whole second row are left out.
    RtShowPicture({4, 4, 9, 4}, picture);
    EXPECT_EQ(Screen().Pixel(4, 4), 15);  // set bit
    EXPECT_EQ(Screen().Pixel(8, 4), 0);   // clear bit, drawn too
    EXPECT_EQ(Screen().Pixel(10, 4), 5);  // right of the box
    EXPECT_EQ(Screen().Pixel(4, 5), 5);   // below the box
}

TEST(NoDriver, ReportsOnTwoLines)
{
    testing::internal::CaptureStdout();
    RtReportNoDriver();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "THE SCREEN DRIVER IS NOT PRESENT.\nTHIS PROGRAM CANNOT CONTINUE.\n");
}

}  // namespace
