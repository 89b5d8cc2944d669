#pragma once
// Canvas, pen, brush, font and bitmap of the class library. The canvas is the stateful face
// of our own rasteriser (Surface.h, Primitives.h), drawing on the bitmap's pixels with the
// class library's exact rules:
//  - LineTo draws from the pen position, does not paint its last pixel, moves the pen;
//  - Rectangle and Ellipse take a bounding box (corners normalised; Right and Bottom
//    exclusive), outline with the pen, fill with the brush, leave the pen where it was;
//  - FillRect fills with the brush, right and bottom edges excluded;
//  - TextOut places text by its top-left corner on an opaque brush-coloured background
//    and leaves the pen at (x + text width, y);
//  - pen, brush and font persist between calls.
// Glyphs come from Qt's font engine without antialiasing.
//
// Wider pens: every pixel a one-pixel pen would paint becomes a Width x Width square
// covering offsets -(Width / 2) to Width - 1 - Width / 2 around it (centred; a width of
// 2 reaches one pixel up and left). The last pixel of a line stays unpainted.
//
// Recorder (SetRecorder): one line per drawing call, appended before the call draws,
// coordinates as passed (not normalised), colours as #rrggbb, pen as #rrggbb/width:
//   MoveTo X Y
//   LineTo X Y pen=#rrggbb/W
//   Rectangle L T R B pen=#rrggbb/W brush=#rrggbb
//   Ellipse L T R B pen=#rrggbb/W brush=#rrggbb
//   FillRect L T R B brush=#rrggbb
//   Arc L T R B X3 Y3 X4 Y4 pen=#rrggbb/W
//   Polygon X,Y X,Y ... pen=#rrggbb/W brush=#rrggbb
//   Polyline X,Y X,Y ... pen=#rrggbb/W
//   TextOut X Y "TEXT" font=NAME/HEIGHT[/bold][/italic][/underline] color=#rrggbb brush=#rrggbb
//   SetPixel X Y #rrggbb
//   Draw X Y WxH                      (WxH: the size of the source bitmap)
//   StretchDraw L T R B WxH
// e.g. "LineTo 30 20 pen=#000000/1", "TextOut 5 6 \"R1\" font=Technical/-15 color=#000000
// brush=#ffffff". Measuring (TextWidth, TextHeight) and reading pixels are not recorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Types.h"

class QImage;

// 0x00BBGGRR, as the class library stores colours.
using TColor = uint32_t;
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) { return c & 0xFF; }
constexpr uint8_t GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr uint8_t GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clWindowText = clBlack;
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clGrayText = RGB(128, 128, 128);

class TPen {
public:
    TColor Color = clBlack;
    int Width = 1;
};

class TBrush {
public:
    TColor Color = clWhite;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Size in points at 96 pixels per inch, or Height in pixels (negative: character
// height without internal leading, as the class library has it); setting one sets the other:
// Height = -MulDiv(Size, 96, 72), Size = -MulDiv(Height, 72, 96), rounded half away from 0.
// On the canvas: Name is matched without regard to case (see Fonts.h for aliases and the
// fallback); Height < 0 is the em size in pixels, Height > 0 the cell height
// (ascent + descent, from the font's line metrics), 0 the default 8 points. Bold in a
// family without a bold face is simulated: glyphs overstruck one pixel to the right,
// each character one pixel wider.
class TFont {
public:
    std::string Name = "Arial";
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    static constexpr int PixelsPerInch = 96;

    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int pixels) { FHeight = pixels; }
    void Assign(const TFont& other) { *this = other; }

private:
    int FHeight = -11;  // 8 points
};

// The face the canvas draws a font with: the family it resolves to, the em size in
// pixels, the cell (Ascent + Descent, what TextHeight gives) and whether bold is simulated
// by overstriking. Needs a running QGuiApplication.
struct TFontFace {
    std::string Family;
    int PixelSize = 0;
    int Ascent = 0;
    int Descent = 0;
    bool Overstrike = false;
};
TFontFace FontFace(const TFont& Font);
// The family and em size of FontFace alone: for Height < 0 nothing of the font is loaded
// to know them.
struct TFontEm {
    std::string Family;
    int PixelSize = 0;
};
TFontEm FontEm(const TFont& Font);

class TBitmap;

class TCanvas {
public:
    explicit TCanvas(TBitmap* target);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* const Pen;
    TBrush* const Brush;
    TFont* const Font;

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void FillRect(const TRect& r);
    // Arc of the ellipse in the box, counter-clockwise from the ray to (x3, y3) to the ray
    // to (x4, y4); outline only.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Copies the whole of a bitmap, scaled to Dest (no smoothing).
    void StretchDraw(const TRect& dest, const TBitmap& source);
    void Draw(int x, int y, const TBitmap& source);

    TColor Pixel(int x, int y) const;       // Pixels[x][y]; off the bitmap: clBlack
    void SetPixel(int x, int y, TColor c);  // writes off the bitmap are ignored

    // Lines of the format above are appended to log (nullptr: recording off).
    void SetRecorder(std::vector<std::string>* log) { FRecorder = log; }

private:
    void Record(std::string line);  // only while a recorder is attached
    TBitmap* FTarget;
    TPoint FPenPos;
    std::vector<std::string>* FRecorder = nullptr;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
};

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Keeps the pixels that still fit; new pixels are white. The pixels of the new size
    // are made when they are next used, so that sizes passed through unused cost nothing.
    void SetSize(int width, int height);
    TCanvas* Canvas() { return FCanvas.get(); }

    // For the platform layer (presenting, saving): the pixels as a Qt image. What is
    // written through it is not marked as changed.
    QImage& Image();
    const QImage& Image() const;
    bool SaveToPng(const std::string& path) const;

    // The area changed since the last TakeChanges: every canvas call marks the box it may
    // have drawn in, clipped to the bitmap; a new size marks the old and the new extent.
    // OnChange runs at the first change after a TakeChanges (or after creation).
    std::function<void()> OnChange;
    void Changed(const TRect& Area);
    // The changed area (empty when nothing changed), which starts anew.
    TRect TakeChanges();

private:
    void MakeSize() const;
    std::unique_ptr<QImage> FImage;
    int FWidth = 0, FHeight = 0;
    // Of FImage's pixels, those that every size set since it was made kept.
    mutable int FKeptWidth = 0, FKeptHeight = 0;
    std::unique_ptr<TCanvas> FCanvas;
    TRect FChanged;
};
