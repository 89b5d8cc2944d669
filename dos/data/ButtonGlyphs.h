#pragma once
// The glyph sets of the button bar: six glyphs each, in this order.
#include <cstdint>

enum ButtonGlyph {
    GlyphLeftTop,
    GlyphRightTop,
    GlyphLeftBottom,
    GlyphRightBottom,
    GlyphMiddleTop,
    GlyphMiddleBottom
};
constexpr int ButtonGlyphCount = 6;

// EGA/VGA: 8 rows of 8 pixel codes, B border (0), H highlight (15), F face (11), S shadow (7).
using TColourGlyph = const char* [8];
extern const TColourGlyph ColourGlyphSet1[ButtonGlyphCount];  // style 1
extern const TColourGlyph ColourGlyphSet2[ButtonGlyphCount];  // any other style

// Hercules and CGA: 8 bytes of one bit a pixel, bit 7 the leftmost.
using TMonoGlyph = uint8_t[8];
extern const TMonoGlyph MonoGlyphSet1[ButtonGlyphCount];
extern const TMonoGlyph MonoGlyphSet2[ButtonGlyphCount];
