#pragma once
// Lines, boxes, ellipses, arcs and polygons over a Surface, with the class library's pixel
// rules (see Graphics.h): a line does not paint its last pixel; boxes take their corners in
// any order, right and bottom exclusive, outline with the pen and fill with the fill value.
// Pixel values are written as given. Only the part that can reach the surface is walked, so
// shapes far off it cost little.
#include <span>

#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"

namespace Raster {

// Every pixel a one-pixel path would paint becomes a Width x Width square covering offsets
// -(Width / 2) to Width - 1 - Width / 2 around it. A width below 1 draws as 1.
struct Pen {
    uint32_t Color = 0;
    int64_t Width = 1;
};

// Corners normalised; Right and Bottom exclusive.
struct Box {
    int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    static Box Corners(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

// The line from (x0, y0) to (x1, y1) without its last pixel. Step i along the major axis
// puts the minor coordinate at round(i * minor / major), halves away from the start, so a
// line and its mirror image are mirror images.
void Line(Surface& s, const Pen& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1);
// Lines from each point to the next.
void Polyline(Surface& s, const Pen& pen, std::span<const TPoint> points);
// Filled, then outlined along the box's edge pixels.
void Rectangle(Surface& s, const Pen& pen, uint32_t fill, const Box& box);
// The pixels whose centres lie inside or on the ellipse through the box's edges; those with
// a 4-neighbour outside are the outline, the rest are filled.
void Ellipse(Surface& s, const Pen& pen, uint32_t fill, const Box& box);
// The ellipse's outline counter-clockwise from the ray to (x3, y3) to the ray to (x4, y4),
// both from the centre; the same rays give the whole outline.
void Arc(Surface& s, const Pen& pen, const Box& box, int64_t x3, int64_t y3, int64_t x4,
         int64_t y4);
// Vertices on pixel centres, filled by the even-odd rule: a row meets an edge over
// [ymin, ymax) and fills from each left crossing up to, not including, the right one. The
// outline is closed; a single point paints one pen pixel.
void Polygon(Surface& s, const Pen& pen, uint32_t fill, std::span<const TPoint> points);
// The whole of source scaled to columns l..r - 1, rows t..b - 1 of dest by nearest
// neighbour (no smoothing); nothing when either is empty. Source may be dest itself: it is
// read as it was before the call.
void StretchBlit(Surface& dest, int64_t l, int64_t t, int64_t r, int64_t b, const Surface& source);

}  // namespace Raster
