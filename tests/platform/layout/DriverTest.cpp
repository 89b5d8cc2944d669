// The driver's drawing services on the emulated screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/layout/Driver.h"

namespace {

constexpr uint8_t Sentinel = 9;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
    static uint8_t At(int x, int y) { return Screen().Pixel(x, y); }
    static void Paint(const TPixelBox& box, uint8_t index) { Screen().Fill(box, index); }
    // Every pixel of the cell is the glyph of c in `colour` where set, `rest` elsewhere.
    static bool CellShows(int row, int column, unsigned char c, uint8_t colour, uint8_t rest)
    {
        const uint8_t* glyph = CellFontBits() + c * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint8_t want = ((glyph[y] >> (7 - x)) & 1) ? colour : rest;
                if (At(column * 8 + x, row * 8 + y) != want)
                    return false;
            }
        return true;
    }
};

TEST_F(DriverTest, LinesAndRectanglesIncludeBothEnds)
{
    struct Case {
        int X0, Y0, X1, Y1;
        int BeforeX, BeforeY, PastX, PastY;
    };
    const Case cases[] = {
        {10, 20, 30, 20, 9, 20, 31, 20},          // horizontal, left to right
        {30, 40, 10, 40, 31, 40, 9, 40},          // horizontal, right to left
        {50, 10, 50, 30, 50, 9, 50, 31},          // vertical
        {60, 60, 70, 70, 59, 59, 71, 71},         // diagonal
        {100, 100, 100, 100, 99, 100, 101, 100},  // a single point
    };
    for (const Case& c : cases) {
        ResetMachine();
        DrvSetColor(4);
        DrvLine(c.X0, c.Y0, c.X1, c.Y1);
        EXPECT_EQ(At(c.X0, c.Y0), 4) << c.X0 << "," << c.Y0;
        EXPECT_EQ(At(c.X1, c.Y1), 4) << c.X1 << "," << c.Y1;
        EXPECT_EQ(At(c.BeforeX, c.BeforeY), BackgroundIndex);
        EXPECT_EQ(At(c.PastX, c.PastY), BackgroundIndex);
    }
    ResetMachine();
    DrvSetColor(1);
    DrvRectangle(373, 59, 555, 250);
    for (auto [x, y] :
         {std::pair{373, 59}, {555, 59}, {373, 250}, {555, 250}, {464, 59}, {373, 150}})
        EXPECT_EQ(At(x, y), 1) << x << "," << y;
    for (auto [x, y] : {std::pair{556, 59}, {373, 251}, {374, 60}, {464, 150}})
        EXPECT_EQ(At(x, y), BackgroundIndex);
}

TEST_F(DriverTest, ClearAndFillBlankToTheBackgroundWhateverTheColour)
{
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(3);
    DrvClearCells(2, 3, 4, 5);      // pixels (24, 16) to (55, 55)
    DrvFillRect(100, 200, 10, 20);  // pixels (100, 200) to (109, 219)
    for (auto [x, y] : {std::pair{24, 16}, {55, 55}, {40, 30}, {100, 200}, {109, 219}})
        EXPECT_EQ(At(x, y), BackgroundIndex) << x << "," << y;
    for (auto [x, y] : {std::pair{23, 16}, {56, 55}, {24, 56}, {110, 200}, {100, 220}, {99, 210}})
        EXPECT_EQ(At(x, y), Sentinel) << x << "," << y;
    EXPECT_EQ(DrvGetColor(), 3);  // the drawing colour stays
    DrvFillRectColor(6, 300, 300, 3, 2);
    EXPECT_EQ(At(300, 300), 6);
    EXPECT_EQ(At(302, 301), 6);
    EXPECT_EQ(At(303, 301), Sentinel);
    EXPECT_EQ(At(302, 302), Sentinel);
}

TEST_F(DriverTest, TextBlockBreaksAtCarriageReturnsAndPaintsOnlyTheCharacters)
{
    struct Case {
        const char* Text;
        int RowOfAB, RowOfCD;
    };
    const Case cases[] = {
        {"AB\rCD", 0, 1},      // one break
        {"AB\n\rCD", 0, 1},    // line feed then carriage return: one break
        {"AB\r\n\rCD", 0, 2},  // carriage return, line feed, carriage return: two breaks
        {"\rAB\rCD", 1, 2},    // a leading break gives an empty first line
    };
    for (const Case& c : cases) {
        ResetMachine();
        Paint({0, 0, 639, 479}, Sentinel);
        DrvSetColor(12);
        DrvTextBlock(10, 20, 6, 4, c.Text);
        int rowOfAB = c.RowOfAB;
        EXPECT_TRUE(CellShows(10 + rowOfAB, 20, 'A', 12, Sentinel)) << c.Text;
        EXPECT_TRUE(CellShows(10 + rowOfAB, 21, 'B', 12, Sentinel)) << c.Text;
        EXPECT_TRUE(CellShows(10 + c.RowOfCD, 20, 'C', 12, Sentinel)) << c.Text;
        EXPECT_TRUE(CellShows(10 + c.RowOfCD, 21, 'D', 12, Sentinel)) << c.Text;
        // Cells past the characters and the empty lines stay as they were.
        EXPECT_TRUE(CellShows(10 + c.RowOfCD, 22, ' ', 12, Sentinel)) << c.Text;
        for (int row = 10; row < 10 + c.RowOfCD; ++row)
            if (row != 10 + rowOfAB) {
                EXPECT_TRUE(CellShows(row, 20, ' ', 12, Sentinel)) << c.Text;
            }
    }
}

TEST_F(DriverTest, TextBlockKeepsToItsWindow)
{
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(0);
    DrvTextBlock(5, 5, 2, 1, "XYZ\rQ");  // third character and second line fall outside
    EXPECT_TRUE(CellShows(5, 5, 'X', 0, Sentinel));
    EXPECT_TRUE(CellShows(5, 6, 'Y', 0, Sentinel));
    EXPECT_TRUE(CellShows(5, 7, ' ', 0, Sentinel));
    EXPECT_TRUE(CellShows(6, 5, ' ', 0, Sentinel));
    // Code page 437: Omega, micro and infinity are single characters with glyphs of their own.
    DrvTextBlock(20, 0, 10, 1,
                 "K\xEA \xE6"
                 "F \xEC");
    EXPECT_TRUE(CellShows(20, 1, 0xEA, 0, Sentinel));
    EXPECT_TRUE(CellShows(20, 3, 0xE6, 0, Sentinel));
    EXPECT_TRUE(CellShows(20, 6, 0xEC, 0, Sentinel));
    for (int c : {0xEA, 0xE6, 0xEC, 'A' + 0}) {
        int bits = 0;
        for (int y = 0; y < 8; ++y)
            bits += __builtin_popcount(CellFontBits()[c * 8 + y]);
        EXPECT_GT(bits, 8) << int(c);
    }
}

TEST_F(DriverTest, FontTextPaintsOnlyGlyphPixelsAtItsTopLeft)
{
    // A face with a known glyph: 'T' is a bar over a stem, 3 x 3; a blank is 2 wide.
    TFontFace face;
    face.Name = "Probe 3";
    face.Height = 3;
    face.Glyphs['T'] = {3, {0xE0, 0x40, 0x40}};
    face.Glyphs[' '] = {2, {0, 0, 0}};
    RegisterFontFace(face);
    const TFontRecord record{"Probe 3", 7};
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(2);
    DrvSelectFont(&record, record.Number);
    DrvService50h();
    DrvText("T T\rT", 100, 50);
    DrvEndText(0);
    const char* expected[] = {
        "###..###", ".#....#.", ".#....#.",  // first line: T, a blank, T
        "###.....", ".#......", ".#......",  // second line, Height rows below
    };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(100 + x, 50 + y), expected[y][x] == '#' ? 2 : Sentinel) << x << "," << y;
    // The three text services draw alike; the clip rectangle bounds them until it is reset.
    DrvSetClip(3, 0, 0, 201, 0xFFFF);
    DrvService89h("T", 200, 100);
    DrvService92h("T", 300, 100);
    DrvSetClip(3, 0, 0, 0xFFFF, 0xFFFF);
    DrvText("T", 400, 100);
    EXPECT_EQ(At(201, 100), 2);
    EXPECT_EQ(At(202, 100), Sentinel);
    EXPECT_EQ(At(301, 102), Sentinel);  // 92h drew outside the clip: nothing
    EXPECT_EQ(At(402, 100), 2);
    DrvSetClip(3, 0, 0, 10, 10);
    DrvSetClip(3, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);  // all four limits "none": no clip either
    DrvText("T", 500, 100);
    EXPECT_EQ(At(500, 100), 2);
    ClearFontFaces();
}

TEST_F(DriverTest, UnknownFontFallsBackToTheCellFont)
{
    const TFontRecord record{"No Such Font", 1};
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(5);
    DrvSelectFont(&record, 1);
    DrvText("Hi", 16, 24);  // cell-aligned here, so the cells can be compared
    EXPECT_TRUE(CellShows(3, 2, 'H', 5, Sentinel));
    EXPECT_TRUE(CellShows(3, 3, 'i', 5, Sentinel));
}

TEST_F(DriverTest, EllipsesOutlineAndFill)
{
    DrvSetColor(0);
    DrvEllipse(100, 100, 6, 4, 0);
    DrvEllipse(200, 100, 6, 4, 2);
    DrvEllipse(300, 100, 2, 2, 5);
    for (int cx : {100, 200}) {
        for (auto [dx, dy] : {std::pair{6, 0}, {-6, 0}, {0, 4}, {0, -4}})
            EXPECT_EQ(At(cx + dx, 100 + dy), 0) << cx;
        for (auto [dx, dy] : {std::pair{7, 0}, {-7, 0}, {0, 5}, {0, -5}})
            EXPECT_EQ(At(cx + dx, 100 + dy), BackgroundIndex);
    }
    EXPECT_EQ(At(100, 100), BackgroundIndex);  // the outline is hollow
    EXPECT_EQ(At(200, 100), 0);
    EXPECT_EQ(At(203, 102), 0);
    EXPECT_EQ(At(300, 100), 0);
    EXPECT_EQ(At(301, 101), 0);
    // Symmetric about both axes.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = 0; dx <= 6; ++dx) {
            EXPECT_EQ(At(100 + dx, 100 + dy), At(100 - dx, 100 - dy));
            EXPECT_EQ(At(200 + dx, 100 + dy), At(200 - dx, 100 + dy));
        }
}

TEST_F(DriverTest, DitherAlternatesTheColourWithTheBackground)
{
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(12);
    DrvDitherCells(1, 1, 2, 1, 0xAA55);  // pixels (8, 8) to (23, 15)
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 24; ++x)
            EXPECT_EQ(At(x, y), (x + y) % 2 == 0 ? 12 : BackgroundIndex) << x << "," << y;
    EXPECT_EQ(At(7, 8), Sentinel);
    EXPECT_EQ(At(24, 8), Sentinel);
}

TEST_F(DriverTest, TitledWindowBlanksItsInsideAndFramesItInTheColour)
{
    Paint({0, 0, 639, 479}, Sentinel);
    DrvSetColor(1);
    DrvTitledWindow(0, 3, 49, 14, 77, " OVERANGE ");  // pixels (392, 24) to (623, 119)
    EXPECT_EQ(At(392, 24), 1);
    EXPECT_EQ(At(623, 119), 1);
    EXPECT_EQ(At(393, 118), 1);  // the frame is two pixels wide
    EXPECT_EQ(At(394, 117), BackgroundIndex);
    EXPECT_EQ(At(500, 80), BackgroundIndex);
    EXPECT_EQ(At(391, 24), Sentinel);
    EXPECT_EQ(At(624, 119), Sentinel);
    // The title bar: 15 pixel rows in the colour, the title centred in it in the background colour
    // four rows down; ' OVERANGE ' is 80 pixels wide, so its 'O' starts at x 392 + 76 + 8.
    EXPECT_EQ(At(400, 38), 1);
    EXPECT_EQ(At(400, 39), BackgroundIndex);
    const uint8_t* o = CellFontBits() + 'O' * 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(476 + x, 28 + y), ((o[y] >> (7 - x)) & 1) ? BackgroundIndex : 1)
                << x << "," << y;
}

TEST_F(DriverTest, PictureBlitIsOpaqueAndClipped)
{
    // 10 x 2, one plane: row 0 alternates, row 1 all set.
    const uint8_t one[] = {0xAA, 0x80, 0xFF, 0xC0};
    TPictureRecord mono{2, 10, 1, one};
    Paint({0, 0, 639, 479}, Sentinel);
    DrvShowPicture(mono, 50, 60, {0, 0, 58, 479});
    EXPECT_EQ(At(50, 60), 15);
    EXPECT_EQ(At(51, 60), 0);
    EXPECT_EQ(At(58, 60), 15);
    EXPECT_EQ(At(59, 60), Sentinel);  // clipped by the box
    EXPECT_EQ(At(55, 61), 15);
    // Four planes, 2 x 1: pixel 0 has planes 0 and 2 (index 5), pixel 1 plane 3 (index 8).
    const uint8_t four[] = {0x80, 0x00, 0x80, 0x40};
    TPictureRecord colour{1, 2, 4, four};
    DrvShowPicture(colour, 630, 470, {0, 0, 639, 479});
    EXPECT_EQ(At(630, 470), 5);
    EXPECT_EQ(At(631, 470), 8);
    DrvShowPicture(colour, 639, 479, {0, 0, 9999, 9999});  // off the screen's edge: clipped
    EXPECT_EQ(At(639, 479), 5);
}

TEST_F(DriverTest, RegistersAndFacts)
{
    TScreenFacts facts = DrvScreenFacts();
    EXPECT_EQ(facts.Columns, 80);
    EXPECT_EQ(facts.Rows, 60);
    EXPECT_EQ(facts.Width, 640);
    EXPECT_EQ(facts.Height, 480);
    EXPECT_EQ(facts.Colours, 16);
    EXPECT_EQ(DrvAdapterMode(), 5);
    EXPECT_EQ(DrvServiceC7h(0), 0);
    EXPECT_EQ(DrvServiceC7h(0x80), 0);
    DrvServiceC7h(1);
    EXPECT_EQ(DrvServiceC7h(0x80), 1);
    DrvServiceC8h(14);
    EXPECT_EQ(DrvServiceC8h(0x80), 14);
    const uint8_t in[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    uint8_t out[8] = {};
    DrvServiceA3h(in);
    DrvServiceA4h(out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 8), std::vector<uint8_t>(in, in + 8));
    const uint8_t* font = DrvService51h();
    EXPECT_EQ(font, CellFontBits());
}

}  // namespace
