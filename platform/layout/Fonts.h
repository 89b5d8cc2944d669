#pragma once
// The driver's fonts: the 8 x 8 cell font and the named fonts selected with DrvSelectFont.
// Texts are code page 437 bytes.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Renders the glyphs of one named font.
class TGlyphRenderer {
public:
    virtual ~TGlyphRenderer() = default;
    virtual TGlyph Render(uint8_t c) const = 0;
};

// The 256 glyphs of a face, set one by one or each rendered the first time it is asked for.
class TGlyphTable {
public:
    TGlyphTable() = default;
    explicit TGlyphTable(std::shared_ptr<const TGlyphRenderer> renderer)
        : FRenderer(std::move(renderer))
    {
    }
    const TGlyph& operator[](size_t c) const
    {
        Render(c);
        return FGlyphs[c];
    }
    TGlyph& operator[](size_t c)
    {
        Render(c);
        return FGlyphs[c];
    }

private:
    void Render(size_t c) const
    {
        if (FRenderer && !FRendered[c]) {
            FGlyphs[c] = FRenderer->Render(static_cast<uint8_t>(c));
            FRendered[c] = true;
        }
    }
    mutable std::array<TGlyph, 256> FGlyphs;
    mutable std::bitset<256> FRendered;
    std::shared_ptr<const TGlyphRenderer> FRenderer;
};

// A named font in 1-bit glyphs. A text drawn in it has its top-left corner at the position given;
// lines of a text are Height rows apart.
struct TFontFace {
    std::string Name;
    int Height = 0;
    TGlyphTable Glyphs;
};

// The faces of the named fonts: registered, or made on first use by the face source.
void RegisterFontFace(TFontFace face);
const TFontFace* FindFontFace(const std::string& name);
// Forgets the faces and the face source.
void ClearFontFaces();
// Makes the face of a name, or none where it has no font for the name. FindFontFace asks it once
// for each name it has no face of; the presenter library sets it (LoadDriverFonts).
using TFontFaceSource = std::function<std::optional<TFontFace>(const std::string& name)>;
void SetFontFaceSource(TFontFaceSource source);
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
