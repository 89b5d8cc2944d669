/*
 * Shapes are turned into pixels on a screen, limited to a clip rectangle fixed at construction.
 * Boxes, spans and filled ellipses end in the screen's own fill; the other shapes write pixels
 * straight into its rows. Those direct writes do not report themselves, so each such shape also
 * marks the area it touches as changed, once for the whole shape where it can.
 */
#include "platform/layout/Primitives.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The points of an ellipse's first quadrant from (0, ry) to (rx, 0), connected (midpoint method).
std::vector<std::pair<int, int>> QuadrantPoints(int rx, int ry)
{
    std::vector<std::pair<int, int>> points;
    // With ry 0 both loops below would yield only the centre point, so the flat line is listed
    // here. An rx of 0 needs no such case: the second loop walks straight down.
    if (ry == 0) {
        for (int x = 0; x <= rx; ++x)
            points.emplace_back(x, 0);
        return points;
    }
    // Doubles hold the products of four radii that could overflow an int.
    double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
    int x = 0, y = ry;
    double px = 0, py = 2 * rx2 * y;
    double p = ry2 - rx2 * ry + 0.25 * rx2;
    // While the curve is flatter than 45 degrees, x advances by one each step and p tells whether
    // y drops too. px and py are 2 * ry2 * x and 2 * rx2 * y, updated by addition.
    while (px < py) {
        points.emplace_back(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
    }
    // On the steep part the test point moves to (x + 0.5, y - 1), so p is computed afresh. From
    // here y drops every step, which leaves no row without a point.
    p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
    while (y >= 0) {
        points.emplace_back(x, y);
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += rx2 - py;
        } else {
            ++x;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
    }
    return points;
}

}  // namespace

// Cutting the clip to the screen once lets the direct row writes rely on the clip test alone. The
// screen is held by reference and must outlive the painter.
TScreenPainter::TScreenPainter(TScreen& screen, const TPixelBox& clip)
    : FScreen(screen), FClip(Intersect(clip, ScreenBox))
{
}

void TScreenPainter::Plot(int x, int y, uint8_t index) const
{
    if (FClip.Contains(x, y)) {
        FScreen.WritableRow(y)[x] = index;
        FScreen.MarkChanged(x, x, y);
    }
}

void TScreenPainter::Fill(const TPixelBox& box, uint8_t index) const
{
    FScreen.Fill(Intersect(box, FClip), index);
}

void TScreenPainter::Span(int x0, int x1, int y, uint8_t index) const
{
    // Ordering the ends keeps a span given right to left from becoming an empty box.
    Fill({std::min(x0, x1), y, std::max(x0, x1), y}, index);
}

void TScreenPainter::Line(int x0, int y0, int x1, int y1, uint8_t index) const
{
    FScreen.MarkChanged(
        Intersect({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}, FClip));
    // dy is kept negative, so err balances both axes in one sum. From (0, 0) to (3, 1), dx is 3,
    // dy is -1 and err starts at 2; the points are (0, 0), (1, 0), (2, 1) and (3, 1). Points
    // outside the clip are still stepped through, so clipping never changes the line's path.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Put(x0, y0, index);
        if (x0 == x1 && y0 == y1)
            return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void TScreenPainter::Rectangle(int x0, int y0, int x1, int y1, uint8_t index) const
{
    Line(x0, y0, x1, y0, index);
    Line(x1, y0, x1, y1, index);
    Line(x1, y1, x0, y1, index);
    Line(x0, y1, x0, y0, index);
}

void TScreenPainter::Ellipse(int cx, int cy, int rx, int ry, bool filled, uint8_t index) const
{
    rx = std::abs(rx);
    ry = std::abs(ry);
    auto points = QuadrantPoints(rx, ry);
    if (filled) {
        // Several points can share a row on the flat part; the widest x decides the row's span.
        std::vector<int> extent(ry + 1, 0);
        for (auto [x, y] : points)
            extent[y] = std::max(extent[y], x);
        for (int y = 0; y <= ry; ++y) {
            Span(cx - extent[y], cx + extent[y], cy - y, index);
            // Row 0 is its own mirror image, so it is filled only once.
            if (y)
                Span(cx - extent[y], cx + extent[y], cy + y, index);
        }
        return;
    }
    // The reach comes from the points themselves, so the marked box matches what is painted.
    int reachX = 0, reachY = 0;
    for (auto [x, y] : points)
        reachX = std::max(reachX, x), reachY = std::max(reachY, y);
    FScreen.MarkChanged(Intersect({cx - reachX, cy - reachY, cx + reachX, cy + reachY}, FClip));
    for (auto [x, y] : points) {
        Put(cx + x, cy + y, index);
        Put(cx - x, cy + y, index);
        Put(cx + x, cy - y, index);
        Put(cx - x, cy - y, index);
    }
}

void TScreenPainter::Dither(const TPixelBox& box, uint16_t pattern, uint8_t ink,
                            uint8_t paper) const
{
    TPixelBox area = Intersect(box, FClip);
    // An empty area must leave here, since its negative width would become a huge memcpy length.
    if (area.Empty())
        return;
    // The pattern's even and odd rows across the area, copied into each row.
    uint8_t lines[2][ScreenWidth];
    for (int odd = 0; odd < 2; ++odd) {
        const uint8_t bits = odd ? uint8_t(pattern) : uint8_t(pattern >> 8);
        // The pattern is tied to screen columns and rows, not to the box, so adjoining dithers
        // meet without a seam. With 0xAA55, even rows have ink at even x and odd rows at odd x.
        for (int x = area.X0; x <= area.X1; ++x)
            lines[odd][x] = ((bits >> (7 - x % 8)) & 1) ? ink : paper;
    }
    for (int y = area.Y0; y <= area.Y1; ++y)
        std::memcpy(FScreen.WritableRow(y) + area.X0, lines[y % 2] + area.X0,
                    static_cast<size_t>(area.X1 - area.X0 + 1));
    FScreen.MarkChanged(area);
}

void TScreenPainter::Glyph(const TGlyph& glyph, int rows, int x, int y, uint8_t index,
                           const TPixelBox& bounds) const
{
    FScreen.MarkChanged(
        Intersect(Intersect({x, y, x + glyph.Width - 1, y + rows - 1}, bounds), FClip));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < glyph.Width; ++c)
            if (glyph.Set(c, r) && bounds.Contains(x + c, y + r))
                Put(x + c, y + r, index);
}

void TScreenPainter::Planes(const uint8_t* bits, int width, int rows, int planes, int x,
                            int y) const
{
    // Rows are padded to whole bytes: a width of 10 takes 2 bytes.
    int stride = (width + 7) / 8;
    size_t planeSize = static_cast<size_t>(stride) * rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < width; ++c) {
            if (!FClip.Contains(x + c, y + r))
                continue;
            // The source position comes from c and r alone, so clipping the left or top edge does
            // not shift the picture.
            size_t at = static_cast<size_t>(r) * stride + c / 8;
            int bit = 7 - c % 8;
            uint8_t index = 0;
            if (planes == 1) {
                index = ((bits[at] >> bit) & 1) ? 15 : 0;
            } else {
                // Bits set in planes 0 and 2 alone give index 5.
                for (int p = 0; p < std::min(planes, 4); ++p)
                    index |= static_cast<uint8_t>(((bits[p * planeSize + at] >> bit) & 1) << p);
            }
            FScreen.WritableRow(y + r)[x + c] = index;
        }
    }
    FScreen.MarkChanged(Intersect({x, y, x + width - 1, y + rows - 1}, FClip));
}
