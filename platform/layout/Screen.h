#pragma once
// The emulated display: 640 x 480 pixels of 16 colour indices, 80 x 60 cells of 8 x 8.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int CellSize = 8;
constexpr int ScreenColumns = ScreenWidth / CellSize;  // 80
constexpr int ScreenRows = ScreenHeight / CellSize;    // 60
constexpr int ScreenColours = 16;
// The driver's background: colour 16 of the program, index 15.
constexpr uint8_t BackgroundIndex = 15;

// A rectangle of pixels, both corners included.
struct TPixelBox {
    int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
    bool Empty() const { return X1 < X0 || Y1 < Y0; }
    bool Contains(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

// Every pixel of the screen.
constexpr TPixelBox ScreenBox{0, 0, ScreenWidth - 1, ScreenHeight - 1};

// The pixels two boxes share (an empty box where they do not meet).
inline TPixelBox Intersect(const TPixelBox& a, const TPixelBox& b)
{
    return {std::max(a.X0, b.X0), std::max(a.Y0, b.Y0), std::min(a.X1, b.X1), std::min(a.Y1, b.Y1)};
}

// The pixels and, for the presenter, the boxes changed since it last took them: per band of
// eight pixel rows the bounding box of the changes in it.
class TScreen {
public:
    TScreen();

    uint8_t Pixel(int x, int y) const;           // index 0 outside the screen
    void SetPixel(int x, int y, uint8_t index);  // ignored outside the screen
    // Fills the box (clipped to the screen) with one index.
    void Fill(const TPixelBox& box, uint8_t index);
    void Clear(uint8_t index);

    const uint8_t* Data() const { return FPixels.data(); }
    const uint8_t* Row(int y) const
    {
        return FPixels.data() + static_cast<size_t>(y) * ScreenWidth;
    }
    // A row to write into directly; the writer marks what it changes.
    uint8_t* WritableRow(int y) { return FPixels.data() + static_cast<size_t>(y) * ScreenWidth; }
    void MarkChanged(const TPixelBox& box);  // clipped to the screen
    // Pixels x0 to x1 of row y, all on the screen.
    void MarkChanged(int x0, int x1, int y)
    {
        TPixelBox& band = FBands[static_cast<unsigned>(y) / BandRows];
        band = {std::min(band.X0, x0), std::min(band.Y0, y), std::max(band.X1, x1),
                std::max(band.Y1, y)};
    }
    // The boxes changed since the last call, top to bottom, bands of the same width joined; none
    // are left marked.
    std::vector<TPixelBox> TakeChanges();

private:
    static constexpr int BandRows = 8;
    static constexpr TPixelBox Unchanged{ScreenWidth, ScreenHeight, -1, -1};
    std::array<uint8_t, ScreenWidth * ScreenHeight> FPixels;
    std::array<TPixelBox, ScreenHeight / BandRows> FBands;
};

// The attribute controller's sixteen palette registers: index -> 6-bit EGA colour (--rgbRGB).
class TPalette {
public:
    TPalette();
    void Reset();  // the default 16-colour palette
    uint8_t Register(int index) const { return FRegisters[index & 15]; }
    void SetRegister(int index, uint8_t value) { FRegisters[index & 15] = value & 0x3F; }
    // 0xFFRRGGBB of a colour index through the present registers.
    uint32_t Rgb(int index) const;
    // 0xFFRRGGBB of a 6-bit EGA colour value.
    static uint32_t EgaRgb(uint8_t value);

private:
    std::array<uint8_t, 16> FRegisters;
};

// The machine's one screen and palette.
TScreen& Screen();
TPalette& Palette();

// Converts the screen's pixels in the box (the whole screen by default) to 32-bit pixels
// (0xFFRRGGBB) through the palette, into the same places of dest; stride in pixels.
void PresentScreen(const TScreen& screen, const TPalette& palette, uint32_t* dest, size_t stride,
                   const TPixelBox& box = ScreenBox);
