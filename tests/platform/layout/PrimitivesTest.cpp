// The pixel primitives on a screen of their own, without the driver: each keeps to its clip.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/layout/Primitives.h"

namespace {

// The ground and the drawing colour have to differ, since a pixel counts as painted when it is no
// longer Paper.
constexpr uint8_t Paper = 9;
constexpr uint8_t Ink = 4;
// Both corners belong to the box, which makes it 60 by 40 pixels. It lies well inside the screen,
// so paint straying over any edge can still be seen.
constexpr TPixelBox Clip{100, 80, 159, 119};

struct ClipCase {
    const char* Name;
    std::function<void(const TScreenPainter&)> Draw;  // across every edge of the clip
};

TEST(Primitives, EachPaintsOnlyInsideTheClip)
{
    // Static, so the lambdas below can use these without a capture. Drawn at (96, 76) the solid
    // block covers 96..103 by 76..83, of which the lower right 4 by 4 pixels lie in the clip.
    static const std::vector<uint8_t> glyphBits(8, 0xFF);
    static const TGlyph block{8, glyphBits};
    // Four planes of 10 bytes by 100 rows make an 80 by 100 picture; from (90, 70) it passes the
    // clip on all four sides.
    static const std::vector<uint8_t> planeBits(4 * 10 * 100, 0xFF);
    const std::vector<ClipCase> cases = {
        {"plot",
         [](const TScreenPainter& p) {
             p.Plot(99, 80, Ink);
             p.Plot(100, 80, Ink);
         }},
        {"fill",
         [](const TScreenPainter& p) {
             p.Fill({90, 70, 170, 130}, Ink);
         }},
        {"span", [](const TScreenPainter& p) { p.Span(170, 90, 100, Ink); }},
        {"line", [](const TScreenPainter& p) { p.Line(90, 70, 170, 130, Ink); }},
        {"rectangle", [](const TScreenPainter& p) { p.Rectangle(90, 100, 170, 130, Ink); }},
        {"ellipse", [](const TScreenPainter& p) { p.Ellipse(130, 100, 40, 30, false, Ink); }},
        {"filled ellipse", [](const TScreenPainter& p) { p.Ellipse(130, 100, 40, 30, true, Ink); }},
        {"dither",
         [](const TScreenPainter& p) {
             p.Dither({90, 70, 170, 130}, 0xAA55, Ink, Ink);
         }},
        {"glyph", [](const TScreenPainter& p) { p.Glyph(block, 8, 96, 76, Ink, ScreenBox); }},
        {"planes", [](const TScreenPainter& p) { p.Planes(planeBits.data(), 80, 100, 4, 90, 70); }},
    };
    for (const ClipCase& c : cases) {
        TScreen screen;
        screen.Clear(Paper);
        c.Draw(TScreenPainter(screen, Clip));
        int inside = 0, outside = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x)
                if (screen.Pixel(x, y) != Paper)
                    ++(Clip.Contains(x, y) ? inside : outside);
        // Without this check a primitive that draws nothing would pass.
        EXPECT_GT(inside, 0) << c.Name;
        EXPECT_EQ(outside, 0) << c.Name;
    }
}

// A clip beyond the screen is cut to it: a point just past the right edge does not wrap onto
// the next row.
TEST(Primitives, AClipBeyondTheScreenIsCutToIt)
{
    TScreen screen;
    screen.Clear(Paper);
    const TScreenPainter painter(screen, {-50, -50, 1000, 1000});
    painter.Line(-10, -10, 500, 500, Ink);
    // In a buffer of consecutive rows, column 640 of row 0 is the place of (0, 1), the pixel read
    // back last.
    painter.Plot(ScreenWidth, 0, Ink);
    EXPECT_EQ(screen.Pixel(0, 0), Ink);
    EXPECT_EQ(screen.Pixel(479, 479), Ink);
    EXPECT_EQ(screen.Pixel(0, 1), Paper);
}

}  // namespace
