#pragma once
// The driver's pixel primitives on the screen: points, spans, lines, rectangles, ellipses, fills,
// dithers, glyphs and planar pictures. Each paints only inside the painter's clip rectangle.
#include <cstdint>

#include "platform/layout/Fonts.h"
#include "platform/layout/Screen.h"

class TScreenPainter {
public:
    // The clip is cut to the screen.
    TScreenPainter(TScreen& screen, const TPixelBox& clip);

    void Plot(int x, int y, uint8_t index) const;
    void Fill(const TPixelBox& box, uint8_t index) const;
    // One pixel row from x0 to x1, in either order, both ends included.
    void Span(int x0, int x1, int y, uint8_t index) const;
    // Bresenham's line, both end points drawn.
    void Line(int x0, int y0, int x1, int y1, uint8_t index) const;
    // The four sides as lines, corners included.
    void Rectangle(int x0, int y0, int x1, int y1, uint8_t index) const;
    // The ellipse of a centre and radii (midpoint method): its outline, or its rows filled.
    void Ellipse(int cx, int cy, int rx, int ry, bool filled, uint8_t index) const;
    // The box in a pattern of two indices: the high byte of the pattern on even pixel rows, the
    // low byte on odd ones, bit 7 at every x that is a multiple of 8; set bits in ink, clear ones
    // in paper.
    void Dither(const TPixelBox& box, uint16_t pattern, uint8_t ink, uint8_t paper) const;
    // The set pixels of a glyph's first rows, with its top-left corner at (x, y), also within
    // bounds.
    void Glyph(const TGlyph& glyph, int rows, int x, int y, uint8_t index,
               const TPixelBox& bounds) const;
    // A planar picture, opaque, with its top-left corner at (x, y): planes one after another,
    // each rows rows of (width + 7) / 8 bytes, bit 7 of a byte the leftmost pixel. A pixel's index
    // has bit k from plane k (planes past the fourth are ignored); with one plane, set bits show
    // as index 15 and clear ones as index 0.
    void Planes(const uint8_t* bits, int width, int rows, int planes, int x, int y) const;

private:
    // A pixel inside the clip set, not marked changed.
    void Put(int x, int y, uint8_t index) const
    {
        if (FClip.Contains(x, y))
            FScreen.WritableRow(y)[x] = index;
    }

    TScreen& FScreen;
    TPixelBox FClip;
};
