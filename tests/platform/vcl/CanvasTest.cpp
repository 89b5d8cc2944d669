// Pixel rules of the canvas: lines, boxes, fills, arcs, polygons, attributes, bitmaps.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <set>
#include <utility>

#include "platform/vcl/Graphics.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that is not white.
Pixels Painted(TBitmap& b)
{
    // A pixel painted white cannot be told from an untouched one. Tests that look for a fill
    // therefore give the brush another colour, and tests with the default brush see outlines only.
    Pixels out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Canvas()->Pixel(x, y) != clWhite)
                out.insert({x, y});
    return out;
}

// With pen and brush set to different colours, this separates the outline of a shape from its
// fill.
Pixels Colored(TBitmap& b, TColor c)
{
    Pixels out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Canvas()->Pixel(x, y) == c)
                out.insert({x, y});
    return out;
}

bool Has(const Pixels& p, int x, int y) { return p.count({x, y}) != 0; }

// A fresh white bitmap of 40 by 30 for each test. C refers to the canvas that belongs to Bmp, so
// Bmp has to be declared first.
class CanvasTest : public ::testing::Test {
protected:
    TBitmap Bmp{40, 30};
    TCanvas& C = *Bmp.Canvas();
};

struct LineCase {
    int X0, Y0, X1, Y1;
};

TEST_F(CanvasTest, LineSkipsItsLastPixelAndMovesThePen)
{
    // Flat, upright, shallow and steep lines are drawn in both directions, the diagonals once
    // each, because the skipped end pixel changes with the direction.
    const LineCase cases[] = {
        {2, 5, 12, 5},  {12, 5, 2, 5}, {5, 2, 5, 20}, {5, 20, 5, 2}, {1, 1, 11, 11},
        {11, 1, 1, 11}, {3, 4, 20, 9}, {20, 9, 3, 4}, {3, 4, 8, 25}, {8, 25, 3, 4},
    };
    for (const LineCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.X0 << "," << k.Y0 << " -> " << k.X1 << "," << k.Y1);
        TBitmap b(40, 30);
        TCanvas& cv = *b.Canvas();
        cv.MoveTo(k.X0, k.Y0);
        cv.LineTo(k.X1, k.Y1);
        const Pixels p = Painted(b);
        EXPECT_TRUE(Has(p, k.X0, k.Y0));
        EXPECT_FALSE(Has(p, k.X1, k.Y1));
        // The longer axis decides the count: from (3, 4) to (20, 9) the distances are 17 and 5, so
        // 17 pixels are painted, the end pixel left out.
        EXPECT_EQ(p.size(),
                  static_cast<size_t>(std::max(std::abs(k.X1 - k.X0), std::abs(k.Y1 - k.Y0))));
        EXPECT_EQ(cv.PenPos(), Point(k.X1, k.Y1));
        // One pixel per step of the major axis, all within the line's box.
        for (auto [x, y] : p) {
            EXPECT_GE(x, std::min(k.X0, k.X1));
            EXPECT_LE(x, std::max(k.X0, k.X1));
            EXPECT_GE(y, std::min(k.Y0, k.Y1));
            EXPECT_LE(y, std::max(k.Y0, k.Y1));
        }
    }
}

TEST_F(CanvasTest, LinesOfAPathJoinAndAZeroLengthLinePaintsNothing)
{
    C.MoveTo(5, 5);
    // Start and end are the same pixel, and a line leaves out its end, so nothing remains to
    // paint.
    C.LineTo(5, 5);
    EXPECT_TRUE(Painted(Bmp).empty());
    C.LineTo(15, 5);
    C.LineTo(15, 15);
    const Pixels p = Painted(Bmp);
    EXPECT_TRUE(Has(p, 15, 5));  // the corner, painted by the second line
    EXPECT_FALSE(Has(p, 15, 15));
    // Ten pixels per line: x 5..14 in row 5, then y 5..14 in column 15. No pixel is painted twice,
    // as the first line leaves the corner to the second.
    EXPECT_EQ(p.size(), 20u);
}

TEST_F(CanvasTest, MirroredLinesAreMirrorImages)
{
    TBitmap a(40, 30), b(40, 30);
    a.Canvas()->MoveTo(2, 3);
    a.Canvas()->LineTo(19, 10);
    b.Canvas()->MoveTo(37, 3);
    b.Canvas()->LineTo(20, 10);
    Pixels mirrored;
    // In a width of 40, column x mirrors to 39 - x, so 37 becomes 2 and 20 becomes 19. The sets
    // are equal only if rounding between two rows does not depend on the horizontal direction.
    for (auto [x, y] : Painted(b))
        mirrored.insert({39 - x, y});
    EXPECT_EQ(Painted(a), mirrored);
}

TEST_F(CanvasTest, WidePensAreCentredOnTheLine)
{
    struct Case {
        int Width;
        int Top, Bottom;  // rows covered by a horizontal line at y = 10
    };
    // An even width has no middle row, and the extra row goes above the line: width 2 covers rows
    // 9 and 10, width 4 rows 8 to 11.
    for (Case k : {Case{1, 10, 10}, Case{2, 9, 10}, Case{3, 9, 11}, Case{4, 8, 11}}) {
        SCOPED_TRACE(k.Width);
        TBitmap b(40, 30);
        b.Canvas()->Pen->Width = k.Width;
        b.Canvas()->MoveTo(10, 10);
        b.Canvas()->LineTo(20, 10);
        for (auto [x, y] : Painted(b)) {
            EXPECT_GE(y, k.Top);
            EXPECT_LE(y, k.Bottom);
        }
        // The pen also widens the line lengthwise by its width less 1: width 3 gives 3 rows of 10
        // + 2 pixels, 36 in all. An exact count together with the row limits means that the bar
        // has no gaps.
        EXPECT_EQ(Painted(b).size(),
                  static_cast<size_t>((k.Bottom - k.Top + 1) * (10 + k.Width - 1)));
    }
}

TEST_F(CanvasTest, RectangleOutlinesWithThePenFillsWithTheBrushAndKeepsThePen)
{
    C.Pen->Color = clRed;
    C.Brush->Color = clNavy;
    C.MoveTo(1, 2);
    C.Rectangle(5, 4, 15, 10);
    EXPECT_EQ(C.PenPos(), Point(1, 2));
    const Pixels red = Colored(Bmp, clRed);
    const Pixels navy = Colored(Bmp, clNavy);
    // The right and bottom coordinates are excluded, so the box is 10 by 6 pixels. Its outline has
    // two rows of 10 and two columns of the 4 rows between them, 28 pixels, which leaves 8 by 4
    // for the brush.
    EXPECT_EQ(red.size(), 2u * 10 + 2u * 4);
    EXPECT_EQ(navy.size(), 8u * 4);
    for (auto [x, y] : red)
        EXPECT_TRUE(x == 5 || x == 14 || y == 4 || y == 9) << x << "," << y;
    EXPECT_TRUE(Has(navy, 6, 5));
    EXPECT_TRUE(Has(navy, 13, 8));
    EXPECT_EQ(C.Pixel(15, 4), clWhite);
    EXPECT_EQ(C.Pixel(5, 10), clWhite);
}

TEST_F(CanvasTest, BoxesAreNormalised)
{
    // The same two corners in all four orders. The properly ordered pair comes first, because its
    // result becomes the reference for the others.
    const int corners[][4] = {{5, 4, 15, 10}, {15, 10, 5, 4}, {15, 4, 5, 10}, {5, 10, 15, 4}};
    Pixels firstRect, firstEllipse;
    for (const auto& k : corners) {
        SCOPED_TRACE(::testing::Message() << k[0] << "," << k[1] << "," << k[2] << "," << k[3]);
        TBitmap r(40, 30), e(40, 30);
        r.Canvas()->Rectangle(k[0], k[1], k[2], k[3]);
        e.Canvas()->Ellipse(k[0], k[1], k[2], k[3]);
        if (firstRect.empty()) {
            firstRect = Painted(r);
            firstEllipse = Painted(e);
        }
        EXPECT_EQ(Painted(r), firstRect);
        EXPECT_EQ(Painted(e), firstEllipse);
    }
}

TEST_F(CanvasTest, FillRectExcludesRightAndBottomAndTakesNoPen)
{
    C.Brush->Color = clGreen;
    C.FillRect(Rect(3, 4, 8, 6));
    const Pixels g = Colored(Bmp, clGreen);
    // Columns 3..7 and rows 4..5 are 5 by 2 pixels.
    EXPECT_EQ(g.size(), 10u);
    EXPECT_TRUE(Has(g, 3, 4));
    EXPECT_TRUE(Has(g, 7, 5));
    EXPECT_FALSE(Has(g, 8, 5));
    EXPECT_FALSE(Has(g, 7, 6));
    // The pen is still black, so an outline would appear here as pixels that are not green.
    EXPECT_EQ(Painted(Bmp), g);
    C.FillRect(Rect(10, 10, 5, 5));  // inverted: empty
    EXPECT_EQ(Painted(Bmp), g);
}

TEST_F(CanvasTest, EllipseTouchesItsBoxIsSymmetricAndFilled)
{
    struct Box {
        int L, T, R, B;
    };
    // The sizes are 6 by 6, 7 by 7, 30 by 12, 3 by 20 and 1 by 1: even and odd, flat and narrow,
    // down to a single pixel.
    for (Box k : {Box{4, 3, 10, 9}, Box{4, 3, 11, 10}, Box{2, 2, 32, 14}, Box{5, 5, 8, 25},
                  Box{7, 7, 8, 8}}) {
        SCOPED_TRACE(::testing::Message() << k.L << "," << k.T << "," << k.R << "," << k.B);
        TBitmap b(40, 30);
        TCanvas& cv = *b.Canvas();
        cv.Brush->Color = clBlue;
        cv.MoveTo(0, 1);
        cv.Ellipse(k.L, k.T, k.R, k.B);
        EXPECT_EQ(cv.PenPos(), Point(0, 1));
        const Pixels p = Painted(b);
        // The starting values lie outside the bitmap, so the first painted pixel replaces them,
        // and a blank result fails the checks on the extent.
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (auto [x, y] : p) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            // The last column is R - 1, so x mirrors to L + R - 1 - x: in the box from 4 to 10,
            // column 4 pairs with column 9.
            EXPECT_TRUE(Has(p, k.L + k.R - 1 - x, y)) << "mirror of " << x << "," << y;
            EXPECT_TRUE(Has(p, x, k.T + k.B - 1 - y)) << "flip of " << x << "," << y;
        }
        EXPECT_EQ(minX, k.L);
        EXPECT_EQ(maxX, k.R - 1);
        EXPECT_EQ(minY, k.T);
        EXPECT_EQ(maxY, k.B - 1);
        // Each row a single run: no gaps in the outline.
        for (int y = k.T; y < k.B; ++y) {
            int first = -1, last = -1, count = 0;
            for (int x = 0; x < 40; ++x)
                if (Has(p, x, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    ++count;
                }
            // An empty row fails as well: first and last stay -1, which gives 1 against a count of
            // 0.
            EXPECT_EQ(count, last - first + 1) << "row " << y;
        }
        // The single-pixel box has no inside, so there is no fill to look for.
        if (k.R - k.L > 2 && k.B - k.T > 2) {
            EXPECT_EQ(cv.Pixel((k.L + k.R) / 2, (k.T + k.B) / 2), clBlue);
        }
    }
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseWithoutFill)
{
    // Box 10..30 x 5..25, centre (20, 15). From the lower end to the upper end: the right half.
    C.Brush->Color = clRed;
    // After the box come the start point and the end point. Going counter-clockwise from the
    // lowest point leads over the right side; exchanging the two points gives the other half.
    C.Arc(10, 5, 30, 25, 20, 25, 20, 5);
    Pixels right = Painted(Bmp);
    ASSERT_FALSE(right.empty());
    for (auto [x, y] : right)
        EXPECT_GE(x, 20) << x << "," << y;
    EXPECT_TRUE(Has(right, 29, 15));
    // The brush was set to red beforehand, so red pixels here would mean that the arc was filled.
    EXPECT_TRUE(Colored(Bmp, clRed).empty());
    EXPECT_EQ(C.PenPos(), Point(0, 0));

    // From the upper end to the lower end: the left half; together the whole outline.
    TBitmap left(40, 30), whole(40, 30);
    left.Canvas()->Arc(10, 5, 30, 25, 20, 5, 20, 25);
    whole.Canvas()->Brush->Color = clBlack;
    whole.Canvas()->Ellipse(10, 5, 30, 25);
    Pixels l = Painted(left);
    for (auto [x, y] : l)
        EXPECT_LT(x, 20) << x << "," << y;
    Pixels both = right;
    both.insert(l.begin(), l.end());
    TBitmap outline(40, 30);
    outline.Canvas()->Ellipse(10, 5, 30, 25);
    // The halves lie on different sides of column 20, so they share no pixel. Together they must
    // match the ellipse exactly, without a gap where they meet.
    EXPECT_EQ(both, Painted(outline));
}

TEST_F(CanvasTest, PolygonFillsWithTheBrushAndOutlinesWithThePen)
{
    C.Pen->Color = clRed;
    C.Brush->Color = clBlue;
    C.MoveTo(1, 1);
    // The edges close the shape back to its first point. An edge leaves out its last pixel, so
    // each corner is painted as the start of the next edge, which the three corner checks below
    // rely on.
    C.Polygon({Point(16, 10), Point(8, 6), Point(8, 14)});
    EXPECT_EQ(C.PenPos(), Point(1, 1));
    const Pixels red = Colored(Bmp, clRed);
    EXPECT_TRUE(Has(red, 16, 10));
    EXPECT_TRUE(Has(red, 8, 6));
    EXPECT_TRUE(Has(red, 8, 14));
    for (int y = 6; y <= 14; ++y)
        EXPECT_TRUE(Has(red, 8, y)) << y;  // the closing edge
    EXPECT_EQ(C.Pixel(10, 10), clBlue);
    EXPECT_EQ(C.Pixel(7, 10), clWhite);
    EXPECT_EQ(C.Pixel(17, 10), clWhite);
}

TEST_F(CanvasTest, PolylineLeavesItsEndAndThePen)
{
    C.MoveTo(1, 1);
    C.Polyline({Point(5, 5), Point(15, 5), Point(15, 12)});
    const Pixels p = Painted(Bmp);
    // The first line paints 10 pixels and the second 7. Unlike a polygon, the path is not closed,
    // so its last point stays unpainted.
    EXPECT_EQ(p.size(), 17u);
    EXPECT_TRUE(Has(p, 15, 5));
    EXPECT_FALSE(Has(p, 15, 12));
    EXPECT_EQ(C.PenPos(), Point(1, 1));
}

TEST_F(CanvasTest, AttributesPersistUntilChanged)
{
    C.Pen->Color = clBlue;
    C.Pen->Width = 1;
    C.Brush->Color = clLime;
    C.MoveTo(0, 0);
    C.LineTo(5, 0);
    C.Rectangle(10, 10, 14, 14);
    // The shapes are drawn between the two lines to show that no call changes the pen or brush for
    // the next one: the second line must still be blue.
    C.Ellipse(20, 10, 26, 16);
    C.MoveTo(0, 20);
    C.LineTo(5, 20);
    EXPECT_EQ(C.Pen->Color, clBlue);
    EXPECT_EQ(C.Brush->Color, clLime);
    EXPECT_EQ(C.Pixel(2, 20), clBlue);
    EXPECT_EQ(C.Pixel(10, 10), clBlue);
    EXPECT_EQ(C.Pixel(11, 11), clLime);
}

TEST_F(CanvasTest, PixelsReadBackAndOffBitmapWritesAreIgnored)
{
    C.SetPixel(3, 4, clMaroon);
    EXPECT_EQ(C.Pixel(3, 4), clMaroon);
    // Points just beyond each of the four edges and one far away. In a buffer of consecutive rows,
    // some of these would land on other pixels if the range were not checked.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {40, 0}, {0, 30}, {-100000, 100000}})
        C.SetPixel(x, y, clRed);
    EXPECT_EQ(Painted(Bmp).size(), 1u);
    // A read outside the bitmap gives black, although unpainted pixels inside it are white.
    EXPECT_EQ(C.Pixel(40, 0), clBlack);
}

TEST_F(CanvasTest, ShapesFarOffTheBitmapAreClippedQuickly)
{
    // The value fits a 32-bit int but twice the value does not: the width from -far to far is
    // 4000000000. Sizes therefore need a wider type, and stepping pixel by pixel over such lengths
    // would take far too long.
    const int far = 2000000000;
    C.MoveTo(-far, 15);
    C.LineTo(far, 15);
    C.Pen->Width = 3;
    C.MoveTo(20, -far);
    C.LineTo(20, far);
    C.Brush->Color = clBlue;
    // Covers the whole bitmap with blue, the two lines included, so the blue checked below comes
    // from here or from the polygon.
    C.Ellipse(-far, -far, far, far);
    C.Arc(-far, -far, far, far, 0, 0, 1, 1);
    C.Polygon({Point(-far, 0), Point(far, 0), Point(0, far)});
    C.Brush->Color = clLime;
    // The bottom edge lies in row 19, as 20 is excluded. The pen of width 3 centred on it covers
    // rows 18 to 20, so row 21 is the first one left blue.
    C.Rectangle(-far, -far, far, 20);
    EXPECT_EQ(C.Pixel(5, 5), clLime);
    EXPECT_EQ(C.Pixel(5, 20), clBlack);  // the rectangle's bottom edge, 3 pixels wide
    EXPECT_EQ(C.Pixel(5, 21), clBlue);
}

TEST_F(CanvasTest, BitmapsStartWhiteAndKeepTheirPixelsWhenResized)
{
    TBitmap empty;
    EXPECT_EQ(empty.Width(), 0);
    // A bitmap made without a size has no pixels, yet drawing on its canvas has to be harmless.
    empty.Canvas()->LineTo(5, 5);  // nothing to draw on
    EXPECT_TRUE(Painted(Bmp).empty());
    C.SetPixel(39, 29, clRed);
    C.SetPixel(2, 2, clBlue);
    // Growing keeps the old pixels at their places and fills the new part with white. C is used on
    // after the resize, so the canvas must stay the same object.
    Bmp.SetSize(60, 50);
    EXPECT_EQ(C.Pixel(39, 29), clRed);
    EXPECT_EQ(C.Pixel(2, 2), clBlue);
    EXPECT_EQ(Painted(Bmp).size(), 2u);
    Bmp.SetSize(10, 10);
    // The pixel at (39, 29) is cut off, and (2, 2) remains.
    EXPECT_EQ(Painted(Bmp).size(), 1u);
}

TEST_F(CanvasTest, ResizesInARowKeepOnlyThePixelsThatEachOfThemKept)
{
    C.SetPixel(30, 5, clRed);
    C.SetPixel(5, 25, clBlue);
    C.SetPixel(2, 2, clGreen);
    Bmp.SetSize(20, 40);  // loses (30, 5)
    Bmp.SetSize(40, 20);  // loses (5, 25)
    // Large enough for all three pixels again, but the two already cut off must not come back.
    // Taking just the last of several sizes into account would wrongly keep them.
    Bmp.SetSize(60, 50);
    EXPECT_EQ(Bmp.Width(), 60);
    EXPECT_EQ(Bmp.Height(), 50);
    EXPECT_EQ(Painted(Bmp), (Pixels{{2, 2}}));
    EXPECT_EQ(Bmp.Image().size(), QSize(60, 50));
}

TEST_F(CanvasTest, StretchDrawScalesByNearestNeighbourAndDrawClips)
{
    TBitmap src(2, 2);
    src.Canvas()->SetPixel(0, 0, clRed);
    src.Canvas()->SetPixel(1, 1, clBlue);
    // Two source pixels go over four, so each becomes a 2 by 2 block: (1, 1) covers columns and
    // rows 12 and 13.
    C.StretchDraw(Rect(10, 10, 14, 14), src);
    EXPECT_EQ(Colored(Bmp, clRed), (Pixels{{10, 10}, {11, 10}, {10, 11}, {11, 11}}));
    EXPECT_EQ(Colored(Bmp, clBlue), (Pixels{{12, 12}, {13, 12}, {12, 13}, {13, 13}}));
    C.Draw(38, 28, src);
    EXPECT_EQ(C.Pixel(38, 28), clRed);
    EXPECT_EQ(C.Pixel(39, 29), clBlue);
    // Of the 2 by 2 source, just its pixel (1, 1) falls on the bitmap, at (0, 0).
    C.Draw(-1, -1, src);
    EXPECT_EQ(C.Pixel(0, 0), clBlue);

    // Onto itself, shifted right: read from the pixels as they were.
    TBitmap row(3, 1);
    row.Canvas()->SetPixel(0, 0, clRed);
    row.Canvas()->SetPixel(1, 0, clBlue);
    // Copying in place from left to right would read pixels already overwritten and carry the red
    // through to the end. The right result is red, red, blue.
    row.Canvas()->Draw(1, 0, row);
    EXPECT_EQ(row.Canvas()->Pixel(0, 0), clRed);
    EXPECT_EQ(row.Canvas()->Pixel(1, 0), clRed);
    EXPECT_EQ(row.Canvas()->Pixel(2, 0), clBlue);
}

TEST_F(CanvasTest, RecorderWritesOneLinePerDrawingCall)
{
    std::vector<std::string> log;
    // The canvas writes into this vector through the pointer, so the vector has to live until the
    // recorder is taken off.
    C.SetRecorder(&log);
    C.Pen->Color = clBlue;
    C.Pen->Width = 2;
    C.Brush->Color = clWhite;
    C.Font->Name = "Technical";
    C.Font->SetSize(11);
    C.Font->Color = clRed;
    C.MoveTo(10, 20);
    C.LineTo(30, 20);
    C.Rectangle(1, 2, 3, 4);
    C.Ellipse(5, 6, 7, 8);
    C.FillRect(Rect(0, 0, 2, 2));
    C.Arc(1, 2, 3, 4, 5, 6, 7, 8);
    C.Polygon({Point(1, 2), Point(3, 4)});
    C.Polyline({Point(5, 6), Point(7, 8)});
    C.SetPixel(1, 1, clNavy);
    // Measuring text and reading a pixel draw nothing and leave no line, just as setting
    // attributes does not. Attributes appear instead behind the calls that use them: FillRect
    // names the brush alone, Arc and Polyline the pen alone.
    C.TextWidth("x");
    C.Pixel(1, 1);
    C.SetRecorder(nullptr);
    // Comes after the recorder was removed, so it must not show up in the expected list.
    C.LineTo(0, 0);
    const std::vector<std::string> expected = {
        "MoveTo 10 20",
        "LineTo 30 20 pen=#0000ff/2",
        "Rectangle 1 2 3 4 pen=#0000ff/2 brush=#ffffff",
        "Ellipse 5 6 7 8 pen=#0000ff/2 brush=#ffffff",
        "FillRect 0 0 2 2 brush=#ffffff",
        "Arc 1 2 3 4 5 6 7 8 pen=#0000ff/2",
        "Polygon 1,2 3,4 pen=#0000ff/2 brush=#ffffff",
        "Polyline 5,6 7,8 pen=#0000ff/2",
        "SetPixel 1 1 #000080",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(CanvasTest, RecorderWritesOneLineForADrawnBitmap)
{
    std::vector<std::string> log;
    C.SetRecorder(&log);
    TBitmap src(3, 2);
    C.Draw(4, 5, src);
    // The line gives the target box and then the size of the source, 3x2, not the size drawn.
    C.StretchDraw(Rect(1, 2, 7, 8), src);
    C.SetRecorder(nullptr);
    C.Draw(0, 0, src);
    EXPECT_EQ(log, (std::vector<std::string>{"Draw 4 5 3x2", "StretchDraw 1 2 7 8 3x2"}));
}

// Every pixel a drawing call changes lies in the area it marks, and the first mark after
// the area was taken tells the bitmap's owner (whoever shows it repaints from the area).
TEST(ChangedAreaTest, CoversEveryPixelADrawingCallChanges)
{
    TBitmap small(3, 2);
    small.Canvas()->SetPixel(0, 0, clRed);
    small.Canvas()->SetPixel(2, 1, clBlue);
    struct Case {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
    };
    const Case cases[] = {
        {"wide line",
         [](TCanvas& c) {
             c.Pen->Width = 5;
             c.MoveTo(50, 3);
             c.LineTo(8, 30);
         }},
        {"line off the edge",
         [](TCanvas& c) {
             // Runs along the last row and over the right edge of the 60 by 40 bitmap, so the
             // marked area has to hold up to the very border.
             c.MoveTo(40, 39);
             c.LineTo(90, 39);
         }},
        {"rectangle, corners reversed",
         [](TCanvas& c) {
             c.Pen->Width = 3;
             c.Rectangle(50, 30, 10, 5);
         }},
        {"ellipse",
         [](TCanvas& c) {
             c.Pen->Width = 4;
             c.Ellipse(0, 0, 59, 39);
         }},
        {"arc",
         [](TCanvas& c) {
             c.Pen->Width = 3;
             c.Arc(5, 5, 40, 30, 0, 0, 60, 40);
         }},
        {"polygon",
         [](TCanvas& c) {
             c.Pen->Width = 2;
             c.Polygon({Point(3, 3), Point(57, 10), Point(20, 36)});
         }},
        {"polyline",
         [](TCanvas& c) {
             c.Pen->Width = 6;
             c.Polyline({Point(0, 39), Point(59, 0)});
         }},
        {"fill", [](TCanvas& c) { c.FillRect(Rect(7, 8, 30, 20)); }},
        {"bold italic text",
         [](TCanvas& c) {
             c.Font->Name = "Technical";
             c.Font->SetHeight(-30);
             c.Font->Style = fsBold | fsItalic;
             c.TextOut(5, 2, "Wj/");
         }},
        {"text partly off",
         [](TCanvas& c) {
             c.Font->SetHeight(-20);
             c.TextOut(-12, -6, "Qy");
         }},
        {"stretched bitmap", [&](TCanvas& c) { c.StretchDraw(Rect(20, 10, 50, 30), small); }},
        {"bitmap", [&](TCanvas& c) { c.Draw(57, 38, small); }},
        {"pixel", [](TCanvas& c) { c.SetPixel(59, 39, clGreen); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TBitmap b(60, 40);
        TCanvas& c = *b.Canvas();
        // None of the cases draws in silver, so even the white pixels of the small bitmap count as
        // changes.
        c.Brush->Color = clSilver;
        c.FillRect(Rect(0, 0, 60, 40));
        // Takes away the mark left by the fill, otherwise the whole bitmap would count as changed
        // and the check below could not fail.
        b.TakeChanges();
        c.Brush->Color = clRed;
        int told = 0;
        b.OnChange = [&] { ++told; };
        // A deep copy is needed, since the drawing that follows works on the bitmap's own image.
        const QImage before = b.Image().copy();
        k.Draw(c);
        // The second drawing adds to an area that nobody has taken yet, so the owner is not told
        // again: told has to be 1 after both.
        k.Draw(c);
        const TRect area = b.TakeChanges();
        int changed = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (b.Image().pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    // The area leaves out its right and bottom edges, like the other rectangles
                    // here.
                    EXPECT_TRUE(x >= area.Left && x < area.Right && y >= area.Top &&
                                y < area.Bottom)
                        << x << "," << y << " outside " << area.Left << "," << area.Top << " "
                        << area.Right << "," << area.Bottom;
                }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(b.TakeChanges(), TRect{});
        // Taking the area has armed the notice again, so this drawing tells the owner a second
        // time.
        k.Draw(c);
        EXPECT_EQ(told, 2);
    }
}

TEST(ChangedAreaTest, NewSizesMarkTheLargerExtentAndOffBitmapDrawingNothing)
{
    TBitmap b(20, 10);
    int told = 0;
    b.OnChange = [&] { ++told; };
    // Starts from an empty area, so that what is taken below comes from the calls after it.
    b.TakeChanges();
    b.Canvas()->SetPixel(25, 3, clRed);
    b.Canvas()->MoveTo(-10, -10);
    b.Canvas()->LineTo(-3, -20);
    b.Canvas()->TextOut(200, 3, "far");
    EXPECT_EQ(b.TakeChanges(), TRect{});
    EXPECT_EQ(told, 0);
    b.SetSize(30, 8);
    // The width grows from 20 to 30 while the height shrinks from 10 to 8. The area takes the
    // larger of each, so the rows that vanished are repainted too.
    EXPECT_EQ(b.TakeChanges(), Rect(0, 0, 30, 10));
    b.SetSize(0, 0);
    EXPECT_EQ(b.TakeChanges(), Rect(0, 0, 30, 8));
    // One notice for each resize, because the area was taken between them.
    EXPECT_EQ(told, 2);
}

TEST(FontSizeTest, SizeAndHeightFollowEachOther)
{
    struct Case {
        int Points, Height;
    };
    // The height is the size times 96 / 72, rounded and negative: 8 points give 10.67, so -11, and
    // 10 points give 13.33, so -13. The way back rounds as well: 11 * 72 / 96 is 8.25, which gives
    // 8 again.
    for (Case k :
         {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{11, -15}, Case{13, -17}, Case{21, -28}}) {
        TFont f;
        f.SetSize(k.Points);
        EXPECT_EQ(f.Height(), k.Height) << k.Points;
        EXPECT_EQ(f.Size(), k.Points) << k.Points;
    }
    TFont f;
    EXPECT_EQ(f.Size(), 8);
    f.SetHeight(61);  // a cell height gives a negative size
    // 61 * 72 / 96 is 45.75, rounded to 46, with the sign opposite to that of the height.
    EXPECT_EQ(f.Size(), -46);
}

}  // namespace
