// The drawing-script interpreter: grid, current point, pen and the conversion errors.
#include <algorithm>

#include "tests/schematic/SchematicFixture.h"

namespace {

constexpr TColor Marker = RGB(10, 200, 30);

}  // namespace

using Interpreter = SchematicTest;

TEST_F(Interpreter, GridAndRowOffsetFollowTheArea)
{
    struct Case {
        TRect Area;
        std::string Token;
        TPoint Pen;
    };
    const Case cases[] = {
        {Rect(0, 0, 650, 306), "M0000", {0, 18}},  // grid 9 x 9, two rows of offset
        {Rect(0, 0, 650, 306), "M0906", {81, 72}},   {Rect(20, 10, 670, 316), "M0000", {20, 28}},
        {Rect(0, 0, 610, 308), "M7133", {568, 315}},  // column 71 lies beyond the grid
        {Rect(0, 0, 60, 30), "M0906", {0, 0}},        // too small: grid 0 x 0
        {Rect(0, 0, 650, 306), "T0302", {27, 36}},   {Rect(0, 0, 650, 306), "J0302", {27, 36}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Draw({c.Token}, false, c.Area)) << c.Token;
        EXPECT_EQ(Canvas()->PenPos(), c.Pen) << c.Token;
    }
    EXPECT_EQ(GridX, 9);
    EXPECT_EQ(GridY, 9);
}

TEST_F(Interpreter, GroundLeadStartsWithoutRowOffset)
{
    ASSERT_TRUE(Draw({"Z0000"}, false, Rect(20, 10, 670, 316)));
    const std::vector<std::string> expected = {
        "MoveTo 20 10", "LineTo 38 10 pen=#000000/1", "LineTo 38 19 pen=#000000/1",
        // the ground symbol at the lead's end
        "MoveTo 30 19", "LineTo 46 19 pen=#000000/1", "MoveTo 34 22", "LineTo 42 22 pen=#000000/1",
        "MoveTo 37 25", "LineTo 39 25 pen=#000000/1"};
    std::vector<std::string> drawn(Log.end() - expected.size(), Log.end());
    EXPECT_EQ(drawn, expected);
    // The current point is the lead's end: a wire goes on from there.
    ASSERT_TRUE(Draw({"D0000"}, false, Rect(20, 10, 670, 316)));
    EXPECT_EQ(Calls("LineTo"), std::vector<std::string>{"LineTo 20 28 pen=#000000/1"});
}

TEST_F(Interpreter, TimerOfModeOneSitsOnTheGrid)
{
    ASSERT_TRUE(Draw({"M1620 5551R"}));
    EXPECT_EQ(Calls("Rectangle").back(), "Rectangle 153 99 243 225 pen=#000000/1 brush=#ffffff");
    const TTextRecord title = TextOf("555");
    EXPECT_EQ(title.X + DrawingTextWidth("555") / 2, 198);
    EXPECT_EQ(title.Y, 144);
    // The body is filled white inside a black outline.
    EXPECT_EQ(Canvas()->Pixel(153, 99), clBlack);
    EXPECT_EQ(Canvas()->Pixel(242, 224), clBlack);
    EXPECT_EQ(Canvas()->Pixel(170, 200), clWhite);
}

TEST_F(Interpreter, BlueWireEndsInABlackPixel)
{
    ASSERT_TRUE(Draw({"M0000 HBLUE D0500 HBLCK D0510"}));
    for (int x = 0; x < 45; ++x)
        ASSERT_EQ(Canvas()->Pixel(x, 18), clBlue) << x;
    EXPECT_EQ(Canvas()->Pixel(45, 18), clBlack);
    EXPECT_EQ(Canvas()->Pixel(45, 50), clBlack);  // "BLCK" turned the pen back
    // Any other colour word keeps the pen.
    ASSERT_TRUE(Draw({"M0000 HBLUE HPINK D0500"}));
    EXPECT_EQ(Calls("LineTo"), std::vector<std::string>{"LineTo 45 18 pen=#0000ff/1"});
    ASSERT_TRUE(Draw({"HBLCK"}));
}

TEST_F(Interpreter, LabelsByTheirSide)
{
    ASSERT_TRUE(Draw({"M1010 LLV o LRV o LUV o LDV o LQV o"}));
    const int tw = DrawingTextWidth("V o"), th = DrawingTextHeight("V o");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    const TPoint
        expected
            [] =
                {
                    {90 - 2 * tw, 108 - th / 2}, {90 + tw / 2, 108 - th / 2},
                    {90 - tw / 2, 108 - th},     {90 - tw / 2, 108 + th / 2},
                    {90 - tw / 2, 108 + th / 2},  // an unknown side letter keeps the last side
                };
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Text, "V o");
        EXPECT_EQ(Point(texts[i].X, texts[i].Y), expected[i]) << i;
        EXPECT_NE(texts[i].Line.find("color=#008000"), std::string::npos) << texts[i].Line;
    }
    EXPECT_EQ(Canvas()->Font->Color, clBlack);
    // The pen is left at the end of the text.
    EXPECT_EQ(Canvas()->PenPos(), Point(90 - tw / 2 + tw, 108 + th / 2));
}

TEST_F(Interpreter, UnknownLettersKeepThePreviousFields)
{
    // Orientation, direction and side stay vertical, down, left; the number is new.
    ASSERT_TRUE(Draw({"M1010 RVDL1 M2010 RQQQ2"}));
    const int tw = DrawingTextWidth("R2");
    EXPECT_EQ(Point(TextOf("R2").X, TextOf("R2").Y), Point(180 - 6 - tw, 108 + 14));
    EXPECT_EQ(Canvas()->PenPos(), Point(180, 144));
}

TEST_F(Interpreter, ZeroIsPartTen)
{
    PartRects[0] = Rect(1, 2, 3, 4);
    ASSERT_TRUE(Draw({"M1010 RVDL0 M2010 CVDL0 M3010 dVDL0"}, true));
    TextOf("R10");
    TextOf("C10");
    TextOf("D10");
    // Part 10 has no hit rectangle and no value.
    EXPECT_EQ(PartRects[0], Rect(1, 2, 3, 4));
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(Interpreter, FillerAndUnknownCommandsLeaveThePen)
{
    CurrentPage = 0;  // no fill of the area
    // "5" alone at the end is a partial token, not a timer.
    ASSERT_TRUE(Draw({"M0505 XABCD ?1234 sq000 xz000 K0000 5"}));
    EXPECT_EQ(Log, std::vector<std::string>{"MoveTo 45 63"});
    EXPECT_EQ(Canvas()->PenPos(), Point(45, 63));
}

TEST_F(Interpreter, EmptyHolderFillsWhiteOnlyOnTheDesignPage)
{
    Canvas()->Brush->Color = Marker;
    Canvas()->FillRect(Rect(0, 0, 650, 306));
    CurrentPage = 0;
    ASSERT_TRUE(Draw({}, false, Rect(10, 10, 100, 100)));
    EXPECT_EQ(Canvas()->Pixel(50, 50), Marker);
    CurrentPage = 1;
    ASSERT_TRUE(Draw({}, false, Rect(10, 10, 100, 100)));
    EXPECT_EQ(Canvas()->Pixel(10, 10), clWhite);
    EXPECT_EQ(Canvas()->Pixel(99, 99), clWhite);
    EXPECT_EQ(Canvas()->Pixel(100, 100), Marker);
    EXPECT_EQ(Canvas()->Pixel(9, 9), Marker);
}

TEST_F(Interpreter, ShortLinesEndWithTheirLastWholeToken)
{
    ASSERT_TRUE(Draw({"M0505 D1005 D10", "", "D1010"}));
    EXPECT_EQ(Calls("LineTo"), (std::vector<std::string>{"LineTo 90 63 pen=#000000/1",
                                                         "LineTo 90 108 pen=#000000/1"}));
}

TEST_F(Interpreter, FieldThatIsNotDecimalAbandonsTheDrawing)
{
    const std::string bad[] = {"Dab05", "D05x5", "RVDLx", "tRNx0", "Px100", "Q--00", "D+-05"};
    for (const std::string& token : bad) {
        EXPECT_FALSE(Draw({"M0505 D1005 " + token + " D1010"})) << token;
        // The tokens before it were drawn, none after it.
        EXPECT_EQ(Calls("LineTo").front(), "LineTo 90 63 pen=#000000/1") << token;
        EXPECT_EQ(Canvas()->PenPos(), Point(90, 63)) << token;
    }
    // Signs and leading blanks are decimal numbers.
    EXPECT_TRUE(Draw({"M0505 D 9 7 D+3-1"}));
    EXPECT_EQ(Canvas()->PenPos(), Point(27, 9));
}

TEST_F(Interpreter, AmplifierGroupWithAnyFeedbackNumber)
{
    // A negative number reaches the feedback resistor: no rectangle, nothing outside.
    for (int i = 0; i < 5; ++i)
        PartRects[i] = Rect(i, i, i, i);
    ASSERT_TRUE(Draw({"P-100 Q2010"}, true));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PartRects[i], Rect(i, i, i, i)) << i;
    TextOf("R-1");
    // Number 0 records slot 0; the pen ends below the resistor's right end.
    ASSERT_TRUE(Draw({"P0000 Q2010"}, true));
    const int x0 = 180, y0 = 90;
    const int rx = x0 - 9, ry = y0 - 36;
    EXPECT_EQ(PartRects[0], Rect(rx + 13, ry - 4, rx + 27, ry + 4));
    EXPECT_EQ(Canvas()->PenPos(), Point(rx + 36 + 9, ry + 45));
    TextOf("V o");
    // The op-amp's output (x0 + 36, y0 + 6) carries a junction and a wire to the terminal.
    EXPECT_NE(std::find(Log.begin(), Log.end(), "LineTo 234 96 pen=#000000/1"), Log.end());
    EXPECT_NE(
        std::find(Log.begin(), Log.end(), "Ellipse 230 92 238 100 pen=#000000/1 brush=#ffffff"),
        Log.end());
}
