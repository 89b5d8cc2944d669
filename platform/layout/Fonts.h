#pragma once
// The driver's fonts: the 8 x 8 cell font and the named fonts selected with DrvSelectFont.
// Texts are code page 437 bytes.
#include <cstdint>
#include <string>
#include <vector>

// The 8 x 8 cell font: 256 characters of 8 rows, bit 7 the leftmost pixel.
const uint8_t* CellFontBits();

// A font record as the program's store holds it: its name and the number handed to DrvSelectFont.
struct TFontRecord {
    const char* Name;
    uint8_t Number;
};

// One glyph: Width pixels by the face's Height rows; Bits holds Height rows of (Width + 7) / 8
// bytes, bit 7 of a byte the leftmost pixel. The advance is the width.
struct TGlyph {
    int Width = 0;
    std::vector<uint8_t> Bits;
    bool Set(int x, int y) const
    {
        int stride = (Width + 7) / 8;
        return (Bits[static_cast<size_t>(y) * stride + x / 8] >> (7 - x % 8)) & 1;
    }
};

// A named font, rendered once to 1-bit glyphs. A text drawn in it has its top-left corner at the
// position given; lines of a text are Height rows apart.
struct TFontFace {
    std::string Name;
    int Height = 0;
    std::vector<TGlyph> Glyphs = std::vector<TGlyph>(256);
};

// The faces of the named fonts; the presenter library fills them at start (LoadDriverFonts).
void RegisterFontFace(TFontFace face);
const TFontFace* FindFontFace(const std::string& name);
void ClearFontFaces();
// The 8 x 8 cell font as a face, used for any name that has no face of its own.
const TFontFace& CellFontFace();

// The eight font names of the program's store, with the size each name gives.
struct TFontName {
    const char* Name;
    int Size;  // the number in the name
};
extern const TFontName DriverFontNames[8];

// Code page 437 byte -> Unicode code point.
char32_t Cp437ToUnicode(uint8_t c);
