// Text on the canvas and the font registry.
#include <gtest/gtest.h>

#include <QImage>
#include <QRawFont>

#include <set>

#include "platform/vcl/Graphics.h"
#include "platform/win32/Fonts.h"
#include "tests/support/QtTestSupport.h"

namespace {

// Checks how font names resolve and, pixel by pixel, how text lands on bitmaps. The registry tests
// call Fonts directly, and one of them takes the application's font out and puts it back, which
// matters because the registry is shared by the whole process and the canvas tests draw in
// Technical. The fixture hands each test a fresh bitmap with red text on a yellow brush, so that
// glyph, text cell and untouched white ground can be told apart by colour alone.
constexpr TColor kYellow = RGB(255, 255, 0);

TEST(FontRegistryTest, TechnicalIsTheGeneratedFont)
{
    EXPECT_EQ(Fonts::ResolveFamily("Technical"), "Technical");
    EXPECT_EQ(Fonts::ResolveFamily("TECHNICAL"), "Technical");
    EXPECT_TRUE(Fonts::IsFamilyInstalled("technical"));
    // The file itself names the family.
    QRawFont raw(QString::fromStdString(TestSupport::AppFontPath()), 12);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName().toStdString(), "Technical");
}

TEST(FontRegistryTest, NamesResolveWithoutRegardToCase)
{
    struct Case {
        const char* Name;
        const char* Family;
    };
    // An unknown or empty name still resolves, to the fallback family, so IsFamilyInstalled is
    // what tells a real family from a missing one.
    for (Case k : {Case{"Arial", "Liberation Sans"}, Case{"arial", "Liberation Sans"},
                   Case{"ARIAL", "Liberation Sans"}, Case{"liberation sans", "Liberation Sans"},
                   Case{"No Such Font", Fonts::FallbackFamily}, Case{"", Fonts::FallbackFamily}})
        EXPECT_EQ(Fonts::ResolveFamily(k.Name), k.Family) << k.Name;
    EXPECT_FALSE(Fonts::IsFamilyInstalled("No Such Font"));
    const auto families = Fonts::InstalledFamilies();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    EXPECT_NE(std::find(families.begin(), families.end(), "Technical"), families.end());
}

TEST(FontRegistryTest, RegistrationsAreCountedAndBadFilesRefused)
{
    EXPECT_FALSE(Fonts::RegisterFontFile("/nonexistent/font.ttf"));
    EXPECT_FALSE(Fonts::UnregisterFontFile("/nonexistent/font.ttf"));
    const std::string path = TestSupport::AppFontPath();
    // One registration exists on entry. This one makes two, the first removal leaves one and the
    // family stays, the second leaves none and the name falls back.
    ASSERT_TRUE(Fonts::RegisterFontFile(path));
    EXPECT_TRUE(Fonts::UnregisterFontFile(path));
    EXPECT_TRUE(Fonts::IsFamilyInstalled("Technical"));  // the main's registration remains
    ASSERT_TRUE(Fonts::UnregisterFontFile(path));
    EXPECT_FALSE(Fonts::IsFamilyInstalled("Technical"));
    EXPECT_EQ(Fonts::ResolveFamily("Technical"), Fonts::FallbackFamily);
    // Puts the registration back for the tests that run after this one in the same process.
    ASSERT_TRUE(Fonts::RegisterFontFile(path));
    EXPECT_TRUE(Fonts::IsFamilyInstalled("Technical"));
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C.Font->Name = "Technical";
        // Size 11 becomes Height -15: 11 points at 96 dots per inch are 14.67 pixels, rounded.
        C.Font->SetSize(11);
        C.Font->Color = clRed;
        C.Brush->Color = kYellow;
    }
    TBitmap Bmp{200, 80};
    // Bound to Bmp's canvas, so Bmp has to be declared, and therefore constructed, first.
    TCanvas& C = *Bmp.Canvas();
};

TEST_F(TextTest, TextIsOpaqueOnTheBrushAndLeavesThePenAtItsEnd)
{
    struct Case {
        const char* Name;
        int Height;
        TFontStyles Style;
    };
    // Em heights, a cell height, bold, underline, a substituted name and an unknown one all have
    // to keep to the same cell rule.
    const Case cases[] = {
        {"Technical", -15, 0}, {"Technical", 25, fsBold}, {"Technical", -23, fsUnderline},
        {"Arial", -12, 0},     {"arial", -28, fsBold},    {"Unknown", -13, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.Name << " " << k.Height << " " << k.Style);
        TBitmap b(200, 80);
        TCanvas& cv = *b.Canvas();
        cv.Font->Name = k.Name;
        cv.Font->SetHeight(k.Height);
        cv.Font->Style = k.Style;
        cv.Font->Color = clRed;
        cv.Brush->Color = kYellow;
        const int w = cv.TextWidth("R1 555");
        const int h = cv.TextHeight("R1 555");
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        cv.TextOut(5, 6, "R1 555");
        EXPECT_EQ(cv.PenPos(), Point(5 + w, 6));
        int red = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const TColor p = cv.Pixel(x, y);
                // The cell is the measured width and height from (5, 6), right and bottom edges
                // excluded.
                const bool inCell = x >= 5 && x < 5 + w && y >= 6 && y < 6 + h;
                if (inCell) {
                    // No antialiasing: only the two colours.
                    ASSERT_TRUE(p == kYellow || p == clRed) << x << "," << y;
                    red += p == clRed;
                } else {
                    ASSERT_EQ(p, clWhite) << x << "," << y;
                }
            }
        // A cell filled with yellow alone would pass the checks above, so some glyph pixels are
        // demanded.
        EXPECT_GT(red, 20);
    }
    C.TextOut(5, 6, "R1 555");
    Bmp.SaveToPng(TestSupport::OutputDir() + "/text-opaque.png");
}

TEST(TechnicalGlyphsTest, StayInsideTheirCell)
{
    const std::string text =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:=+-/%<>";
    for (int height : {-12, -15, -28, 23, 25, 42, 61})
        for (TFontStyles style : {0u, unsigned{fsBold}, unsigned{fsUnderline}}) {
            SCOPED_TRACE(::testing::Message() << height << " " << style);
            // The size of the real bitmap depends on the text, so a 1 by 1 bitmap measures it
            // first; the 20 added below leave a margin of 10 on each side where stray pixels would
            // show.
            TBitmap probe(1, 1);
            probe.Canvas()->Font->Name = "Technical";
            probe.Canvas()->Font->SetHeight(height);
            probe.Canvas()->Font->Style = style;
            const int w = probe.Canvas()->TextWidth(text);
            const int h = probe.Canvas()->TextHeight(text);
            TBitmap b(w + 20, h + 20);
            b.Canvas()->Font->Assign(*probe.Canvas()->Font);
            b.Canvas()->Brush->Color = kYellow;
            b.Canvas()->TextOut(10, 10, text);
            int outside = 0;
            for (int y = 0; y < b.Height(); ++y)
                for (int x = 0; x < b.Width(); ++x)
                    outside += (x < 10 || x >= 10 + w || y < 10 || y >= 10 + h) &&
                               b.Canvas()->Pixel(x, y) != clWhite;
            EXPECT_EQ(outside, 0);
        }
}

TEST_F(TextTest, TextHeightIsTheSameForEveryString)
{
    const int h = C.TextHeight("R1");
    // The height belongs to the font, not the text: even the empty string, of width 0, has the
    // full line height.
    for (const char* s : {"", "x", "gyjpQ|", "W", "1.000uF", "Timer Design"})
        EXPECT_EQ(C.TextHeight(s), h) << s;
    EXPECT_EQ(C.TextWidth(""), 0);
    // Widths add up (no kerning).
    EXPECT_EQ(C.TextWidth("AV"), C.TextWidth("A") + C.TextWidth("V"));
}

TEST_F(TextTest, HeightsAndSizesGiveFixedGlyphs)
{
    // Size 11 is Height -15: the same glyphs.
    TBitmap other(200, 80);
    TCanvas& o = *other.Canvas();
    o.Font->Name = "technical";
    o.Font->SetHeight(-15);
    o.Font->Color = clRed;
    o.Brush->Color = kYellow;
    C.TextOut(3, 4, "Calculate");
    o.TextOut(3, 4, "Calculate");
    EXPECT_TRUE(Bmp.Image() == other.Image());

    // A positive height is the cell height; a negative one the em height, within a larger cell.
    TFont& f = *C.Font;
    for (int cell : {25, 23, 42, 61}) {
        f.SetHeight(cell);
        EXPECT_EQ(C.TextHeight("x"), cell) << cell;
        f.SetHeight(-cell);
        EXPECT_GT(C.TextHeight("x"), cell) << cell;
    }
    // The cell height of an em of 15 asks for that em again: both draw alike.
    f.SetHeight(-15);
    f.SetHeight(C.TextHeight("x"));
    o.Font->SetHeight(-15);
    // Both bitmaps already hold the same first line, so comparing whole images still tests just
    // this second one.
    C.TextOut(3, 40, "R2 = 4.700K");
    o.TextOut(3, 40, "R2 = 4.700K");
    EXPECT_TRUE(Bmp.Image() == other.Image());
}

TEST_F(TextTest, DrawingTextLeavesTheAttributes)
{
    C.Font->Style = fsBold;
    C.TextOut(0, 0, "Design");
    EXPECT_EQ(C.Font->Name, "Technical");
    EXPECT_EQ(C.Font->Height(), -15);
    EXPECT_EQ(C.Font->Style, static_cast<TFontStyles>(fsBold));
    EXPECT_EQ(C.Font->Color, clRed);
    EXPECT_EQ(C.Brush->Color, kYellow);
    EXPECT_EQ(C.Pen->Color, clBlack);
}

TEST_F(TextTest, StylesChangeTheGlyphs)
{
    auto draw = [](TFontStyles style) {
        auto b = std::make_unique<TBitmap>(200, 40);
        b->Canvas()->Font->Name = "Technical";
        b->Canvas()->Font->SetHeight(-23);
        b->Canvas()->Font->Style = style;
        b->Canvas()->TextOut(2, 2, "Design Mode");
        return b;
    };
    auto plain = draw(0);
    // "Design Mode" has 11 characters, the space included, so the simulated bold must measure 11
    // pixels wider than plain.
    auto bold = draw(fsBold);
    auto under = draw(fsUnderline);
    EXPECT_FALSE(plain->Image() == bold->Image());
    // The font has no bold face: bold is simulated, one pixel wider per character.
    EXPECT_EQ(bold->Canvas()->TextWidth("Design Mode"),
              plain->Canvas()->TextWidth("Design Mode") + 11);
    // The underline: one row of the cell nearly all black, below the baseline.
    const int w = under->Canvas()->TextWidth("Design Mode");
    const int h = under->Canvas()->TextHeight("x");
    int fullRows = 0;
    for (int y = 2; y < 2 + h; ++y) {
        int black = 0;
        for (int x = 2; x < 2 + w; ++x)
            black += under->Canvas()->Pixel(x, y) == clBlack;
        // Adds one for a row with at most two pixels not black; letters leave gaps, so only the
        // underline fills a row like that.
        fullRows += black >= w - 2;
    }
    EXPECT_GE(fullRows, 1);
    under->SaveToPng(TestSupport::OutputDir() + "/text-underline.png");
}

TEST_F(TextTest, TheSameTextDrawsTheSamePixelsAnywhere)
{
    C.TextOut(10, 10, "tH = 600.0us");
    C.TextOut(40, 45, "tH = 600.0us");
    const int w = C.TextWidth("tH = 600.0us");
    const int h = C.TextHeight("x");
    // The cells start at (10, 10) and (40, 45), so pixel (x, y) of one is compared with the same
    // pixel of the other.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(C.Pixel(10 + x, 10 + y), C.Pixel(40 + x, 45 + y)) << x << "," << y;
}

TEST_F(TextTest, TextOutIsRecorded)
{
    std::vector<std::string> log;
    // From here each TextOut adds a line with its position, its text and the font and brush in
    // force at that moment. Setting attributes adds none: five changes between the two calls leave
    // just two lines.
    C.SetRecorder(&log);
    C.TextOut(5, 6, "V o");
    C.Font->Name = "Arial";
    // Size 9 is 12 pixels at 96 dots per inch, hence the -12 in the second line.
    C.Font->SetSize(9);
    C.Font->Style = fsBold | fsUnderline;
    C.Font->Color = clNavy;
    C.Brush->Color = clWhite;
    C.TextOut(7, 8, "12");
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "TextOut 5 6 \"V o\" font=Technical/-15 color=#ff0000 brush=#ffff00",
                  "TextOut 7 8 \"12\" font=Arial/-12/bold/underline color=#000080 brush=#ffffff",
              }));
}

}  // namespace
