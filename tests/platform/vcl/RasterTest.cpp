// The rasteriser without Qt: a surface that clips for its callers, and primitives that draw
// the same pixels on a window into a larger buffer as on the whole of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/vcl/Primitives.h"
#include "platform/vcl/Surface.h"

namespace {

// The four values must differ: Guard marks memory no call may touch, Paper a surface pixel not yet
// drawn on, and Ink and Fill what was drawn.
constexpr uint32_t Guard = 0xDEADBEEF;
constexpr uint32_t Paper = 0xFFFFFFFF;
constexpr uint32_t Ink = 0xFF102030;
constexpr uint32_t Fill = 0xFF00C000;

// A buffer of Stride x Rows words, all Guard, and a surface over part of it.
struct Buffer {
    // Stride counts words, while the surface takes its pitch in bytes; Window does the conversion.
    int64_t Stride, Rows;
    std::vector<uint32_t> Words;

    Buffer(int64_t stride, int64_t rows)
        : Stride(stride), Rows(rows), Words(static_cast<size_t>(stride * rows), Guard)
    {
    }
    // Reaches the whole buffer, guard words included, without a bounds check, so coordinates must
    // lie inside Stride x Rows.
    uint32_t& At(int64_t x, int64_t y) { return Words[static_cast<size_t>(y * Stride + x)]; }
    // The w x h pixels from (x, y), painted Paper.
    Raster::Surface Window(int64_t x, int64_t y, int64_t w, int64_t h)
    {
        for (int64_t j = 0; j < h; ++j)
            for (int64_t i = 0; i < w; ++i)
                At(x + i, y + j) = Paper;
        // The surface points into Words and owns nothing, so the buffer must outlive it.
        return Raster::Surface(&At(x, y), w, h,
                               static_cast<std::ptrdiff_t>(Stride * sizeof(uint32_t)));
    }
};

TEST(SurfaceTest, WritesAreClippedToTheSurfaceAndRowsFollowThePitch)
{
    struct Case {
        const char* Name;
        std::function<void(Raster::Surface&)> Write;
        int Painted;  // pixels of the 6 x 4 surface written
    };
    // Spans include both end columns, while fills leave out the right column and bottom row.
    // Fill(1, 1, 3, 4) thus covers 2 x 3 = 6 pixels, and a span from 4 to 3 covers none. The
    // far-off fill has a huge negative left edge, so its extent must be clipped without overflow.
    const Case cases[] = {
        {"plot inside", [](Raster::Surface& s) { s.Plot(5, 3, Ink); }, 1},
        {"plots off each edge",
         [](Raster::Surface& s) {
             for (auto [x, y] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 4}, {-9, -9}})
                 s.Plot(x, y, Ink);
         },
         0},
        {"span across both ends", [](Raster::Surface& s) { s.Span(-3, 9, 2, Ink); }, 6},
        {"spans off the rows",
         [](Raster::Surface& s) {
             s.Span(0, 5, -1, Ink);
             s.Span(0, 5, 4, Ink);
         },
         0},
        {"reversed span", [](Raster::Surface& s) { s.Span(4, 3, 1, Ink); }, 0},
        {"fill across every edge", [](Raster::Surface& s) { s.Fill(-2, -2, 8, 9, Ink); }, 24},
        {"fill excludes right and bottom", [](Raster::Surface& s) { s.Fill(1, 1, 3, 4, Ink); }, 6},
        {"fill far off", [](Raster::Surface& s) { s.Fill(INT64_MIN / 4, -5, 0, 9, Ink); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Buffer buf(9, 7);  // three spare words a row, a row of guard above and below
        Raster::Surface s = buf.Window(1, 1, 6, 4);
        k.Write(s);
        int painted = 0;
        for (int64_t y = 0; y < buf.Rows; ++y)
            for (int64_t x = 0; x < buf.Stride; ++x) {
                // The window starts at (1, 1), so its 6 x 4 pixels lie in columns 1 to 6 and rows
                // 1 to 4 of the buffer.
                const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
                const uint32_t w = buf.At(x, y);
                if (!inside) {
                    EXPECT_EQ(w, Guard) << x << "," << y;
                    continue;
                }
                painted += w == Ink;
                // Reading back through the surface must find the same word as reading the buffer,
                // which ties Pixel to the same pitch as the writes.
                EXPECT_EQ(s.Pixel(x - 1, y - 1, 0), w);
            }
        EXPECT_EQ(painted, k.Painted);
    }
}

TEST(SurfaceTest, SpansAndFillsOfEveryLengthWriteExactlyTheirPixels)
{
    // Starts 0 to 3 with lengths 0 to 20 cover each combination of a short offset and a remainder,
    // where code that writes several pixels at a time could lose or add one. The furthest end is
    // 23, inside the width of 24, so clipping plays no part.
    for (int64_t x0 = 0; x0 < 4; ++x0)
        for (int64_t n = 0; n <= 20; ++n) {
            SCOPED_TRACE(::testing::Message() << "from " << x0 << ", " << n << " pixels");
            Buffer buf(26, 4);
            Raster::Surface s = buf.Window(1, 1, 24, 2);
            // The last column is inclusive here and exclusive in the fill below, so both cover n
            // pixels. With n = 0 the span ends one before its start and must write nothing.
            s.Span(x0, x0 + n - 1, 0, Ink);
            s.Fill(x0, 1, x0 + n, 2, Fill);
            for (int64_t x = 0; x < 26; ++x) {
                const bool in = x >= 1 + x0 && x < 1 + x0 + n;
                // Reads as three zones: the drawn pixels, the rest of the window as Paper, and the
                // column on either side as Guard.
                EXPECT_EQ(buf.At(x, 1), in ? Ink : x >= 1 && x < 25 ? Paper : Guard) << x;
                EXPECT_EQ(buf.At(x, 2), in ? Fill : x >= 1 && x < 25 ? Paper : Guard) << x;
                EXPECT_EQ(buf.At(x, 0), Guard);
                EXPECT_EQ(buf.At(x, 3), Guard);
            }
        }
}

TEST(SurfaceTest, ASurfaceWithoutPixelsTakesEveryCallWithoutEffect)
{
    uint32_t word = Guard;
    // Four ways to have no pixels: a default surface, a null pointer with a stated size, no width,
    // and no height. The null one must report an empty area in spite of its 5 x 5.
    for (Raster::Surface s : {Raster::Surface(), Raster::Surface(nullptr, 5, 5, 20),
                              Raster::Surface(&word, 0, 1, 4), Raster::Surface(&word, 1, 0, 4)}) {
        s.Plot(0, 0, Ink);
        s.Span(0, 3, 0, Ink);
        s.Fill(0, 0, 5, 5, Ink);
        Raster::Rectangle(s, {Ink, 3}, Fill, Raster::Box::Corners(-1, -1, 4, 4));
        Raster::Ellipse(s, {Ink, 1}, Fill, Raster::Box::Corners(0, 0, 4, 4));
        Raster::Line(s, {Ink, 2}, -3, 0, 3, 0);
        // The empty surface is also the source, so the blit has to cope with having nothing to
        // read.
        Raster::StretchBlit(s, 0, 0, 1, 1, s);
        EXPECT_EQ(s.Width() * s.Height(), 0);
        // Outside the surface Pixel returns its third argument, and here every position is
        // outside.
        EXPECT_EQ(s.Pixel(0, 0, 7u), 7u);
    }
    EXPECT_EQ(word, Guard);
}

// Each shape drawn on the whole buffer and, shifted, on windows into it that cut it at
// every edge: the window shows exactly its part of the whole, and nothing beyond it is
// written. This holds the clipping of every primitive (and the walks that skip what
// cannot reach the surface) to one rule.
TEST(PrimitivesTest, AWindowShowsItsPartOfTheWholeAndNothingBeyond)
{
    struct Shape {
        const char* Name;
        // The shift is added to every coordinate of the shape, so the same figure can be placed
        // relative to the origin of any window.
        std::function<void(Raster::Surface&, int dx, int dy)> Draw;
    };
    auto P = [](int x, int y) { return TPoint{x, y}; };
    const Shape shapes[] = {
        {"steep and shallow lines",
         [](Raster::Surface& s, int dx, int dy) {
             Raster::Line(s, {Ink, 1}, 3 + dx, 2 + dy, 41 + dx, 30 + dy);
             Raster::Line(s, {Ink, 1}, 40 + dx, 1 + dy, 30 + dx, 34 + dy);
         }},
        {"wide lines",
         [](Raster::Surface& s, int dx, int dy) {
             Raster::Line(s, {Ink, 3}, 2 + dx, 30 + dy, 44 + dx, 5 + dy);
             Raster::Line(s, {Ink, 4}, 25 + dx, 2 + dy, 20 + dx, 33 + dy);
         }},
        {"rectangle, wide pen",
         [](Raster::Surface& s, int dx, int dy) {
             // The corners are given with right and bottom first, so the box has to put them in
             // order itself.
             Raster::Rectangle(s, {Ink, 5}, Fill,
                               Raster::Box::Corners(38 + dx, 31 + dy, 6 + dx, 4 + dy));
         }},
        {"ellipse",
         [](Raster::Surface& s, int dx, int dy) {
             Raster::Ellipse(s, {Ink, 1}, Fill,
                             Raster::Box::Corners(4 + dx, 3 + dy, 43 + dx, 32 + dy));
         }},
        {"ellipse, wide pen",
         [](Raster::Surface& s, int dx, int dy) {
             Raster::Ellipse(s, {Ink, 4}, Fill,
                             Raster::Box::Corners(8 + dx, 5 + dy, 39 + dx, 30 + dy));
         }},
        {"arc, wide pen",
         [](Raster::Surface& s, int dx, int dy) {
             // The box is followed by the two points that bound the arc, and they are shifted
             // along with it; otherwise the window would show a different arc.
             Raster::Arc(s, {Ink, 4}, Raster::Box::Corners(5 + dx, 4 + dy, 42 + dx, 31 + dy),
                         42 + dx, 4 + dy, 5 + dx, 31 + dy);
         }},
        {"concave polygon",
         [P](Raster::Surface& s, int dx, int dy) {
             const TPoint pts[] = {P(3 + dx, 3 + dy), P(43 + dx, 8 + dy), P(20 + dx, 17 + dy),
                                   P(40 + dx, 32 + dy), P(6 + dx, 28 + dy)};
             Raster::Polygon(s, {Ink, 2}, Fill, pts);
         }},
        {"polyline",
         [P](Raster::Surface& s, int dx, int dy) {
             const TPoint pts[] = {P(2 + dx, 33 + dy), P(22 + dx, 2 + dy), P(44 + dx, 33 + dy)};
             Raster::Polyline(s, {Ink, 3}, pts);
         }},
    };
    struct Cut {
        int X, Y, W, H;
    };
    // The first window is the whole buffer, as a check on the comparison itself. The others cut at
    // the edges and shrink to a three-pixel column, a two-pixel row and a single pixel.
    const Cut cuts[] = {{0, 0, 48, 36}, {10, 8, 20, 14}, {0, 0, 9, 7},  {30, 20, 18, 16},
                        {21, 0, 3, 36}, {0, 17, 48, 2},  {24, 18, 1, 1}};
    for (const Shape& shape : shapes) {
        // One full drawing per shape serves as the reference for all its windows.
        Buffer whole(48, 36);
        Raster::Surface all = whole.Window(0, 0, 48, 36);
        shape.Draw(all, 0, 0);
        for (const Cut& c : cuts) {
            SCOPED_TRACE(::testing::Message() << shape.Name << ", window " << c.X << "," << c.Y
                                              << " " << c.W << "x" << c.H);
            Buffer buf(48, 36);
            Raster::Surface window = buf.Window(c.X, c.Y, c.W, c.H);
            // The negative shift cancels the window's offset. In the window at (10, 8) a point (3,
            // 2) is drawn at (-7, -6), which is again (3, 2) in the buffer, so both buffers can be
            // compared at equal coordinates.
            shape.Draw(window, -c.X, -c.Y);
            int wrong = 0;
            for (int64_t y = 0; y < 36; ++y)
                for (int64_t x = 0; x < 48; ++x) {
                    const bool inside = x >= c.X && x < c.X + c.W && y >= c.Y && y < c.Y + c.H;
                    // Inside the window the word must equal the reference; outside it must still
                    // be Guard, even where the shape would have continued.
                    wrong += buf.At(x, y) != (inside ? whole.At(x, y) : Guard);
                }
            // Mismatches are counted and checked once, so a failure gives one message for the
            // window, not one for each of its 1728 words.
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(PrimitivesTest, StretchBlitPicksNearestPixelsAndReadsItsOwnPixelsAsTheyWere)
{
    Buffer buf(4, 1);
    Raster::Surface row = buf.Window(0, 0, 4, 1);
    const uint32_t a = 0xFF0000AA, b = 0xFF0000BB, c = 0xFF0000CC, d = 0xFF0000DD;
    for (int x = 0; x < 4; ++x)
        row.Plot(x, 0, std::vector<uint32_t>{a, b, c, d}[x]);

    Buffer dest(6, 2);
    Raster::Surface to = dest.Window(0, 0, 6, 2);
    Raster::StretchBlit(to, 0, 0, 2, 1, row);   // halved: pixels 0 and 2
    Raster::StretchBlit(to, -2, 1, 6, 2, row);  // doubled, its first two cut off
    // The target is given by its edges. From -2 to 6 is 8 columns for 4 source pixels, so column 0
    // reads source pixel (0 + 2) / 2 = 1, which is b; clipping must not restart the source at a.
    EXPECT_EQ(dest.Words,
              (std::vector<uint32_t>{a, c, Paper, Paper, Paper, Paper, b, b, c, c, d, d}));

    // Onto itself, one pixel right: read from the row as it was, not as it is being written.
    Raster::StretchBlit(row, 1, 0, 5, 1, row);
    // The target covers columns 1 to 4 and the last is cut off. Copying left to right in place
    // would read pixels already overwritten and give a, a, a, a.
    EXPECT_EQ(buf.Words, (std::vector<uint32_t>{a, a, b, c}));
}

}  // namespace
