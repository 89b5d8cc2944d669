/*
 * Holds the emulated display's pixels and palette registers and converts them to 32-bit colour.
 * Drawing methods store a colour index per pixel and widen the changed box of each eight-row band
 * they touch. A presenter collects those boxes with TakeChanges, which also resets them, and
 * passes each to PresentScreen; a palette change marks nothing here, so the caller has to notice
 * it.
 */
#include "platform/layout/Screen.h"

#include <algorithm>

TScreen::TScreen()
{
    // The bands are emptied first because Clear then marks the whole screen; the other order would
    // lose those marks.
    FBands.fill(Unchanged);
    Clear(BackgroundIndex);
}

void TScreen::MarkChanged(const TPixelBox& box)
{
    const TPixelBox b = Intersect(box, ScreenBox);
    if (b.Empty())
        return;
    // The box is cut at band borders: rows 5 to 20 leave 5-7 in band 0, 8-15 in band 1 and 16-20
    // in band 2.
    for (int band = b.Y0 / BandRows; band <= b.Y1 / BandRows; ++band) {
        TPixelBox& m = FBands[band];
        m.X0 = std::min(m.X0, b.X0), m.X1 = std::max(m.X1, b.X1);
        m.Y0 = std::min(m.Y0, std::max(b.Y0, band * BandRows));
        m.Y1 = std::max(m.Y1, std::min(b.Y1, band * BandRows + BandRows - 1));
    }
}

std::vector<TPixelBox> TScreen::TakeChanges()
{
    std::vector<TPixelBox> boxes;
    for (TPixelBox& band : FBands) {
        if (band.Empty())
            continue;
        TPixelBox* last = boxes.empty() ? nullptr : &boxes.back();
        // Joins only bands with equal columns and touching rows, so those three parts come back as
        // one box, rows 5 to 20.
        if (last && last->X0 == band.X0 && last->X1 == band.X1 && last->Y1 + 1 == band.Y0)
            last->Y1 = band.Y1;
        else
            boxes.push_back(band);
        band = Unchanged;
    }
    return boxes;
}

uint8_t TScreen::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight)
        return 0;
    return Row(y)[x];
}

void TScreen::SetPixel(int x, int y, uint8_t index)
{
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight)
        return;
    // The mask keeps the index within the 16 colours that PresentScreen looks up.
    WritableRow(y)[x] = index & 15;
    MarkChanged(x, x, y);
}

void TScreen::Fill(const TPixelBox& box, uint8_t index)
{
    // Clipped here because WritableRow checks no bounds.
    int x0 = std::max(box.X0, 0), x1 = std::min(box.X1, ScreenWidth - 1);
    int y0 = std::max(box.Y0, 0), y1 = std::min(box.Y1, ScreenHeight - 1);
    if (x1 < x0 || y1 < y0)
        return;
    for (int y = y0; y <= y1; ++y)
        std::fill(WritableRow(y) + x0, WritableRow(y) + x1 + 1, static_cast<uint8_t>(index & 15));
    MarkChanged({x0, y0, x1, y1});
}

void TScreen::Clear(uint8_t index)
{
    FPixels.fill(index & 15);
    MarkChanged(ScreenBox);
}

// The EGA's default palette registers: the sixteen CGA colours, brown through 14h.
static constexpr std::array<uint8_t, 16> DefaultRegisters = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

TPalette::TPalette() { Reset(); }

void TPalette::Reset() { FRegisters = DefaultRegisters; }

uint32_t TPalette::EgaRgb(uint8_t value)
{
    // Bits 5, 4, 3 are the secondary (1/3 intensity) red, green, blue; bits 2, 1, 0 the primary (2/3).
    auto level = [value](int primary, int secondary) -> uint32_t {
        // Register value 14h has bits 4 and 2 set: red AAh, green 55h, blue 0, giving FFAA5500h,
        // brown.
        return 0xAA * ((value >> primary) & 1) + 0x55 * ((value >> secondary) & 1);
    };
    return 0xFF000000u | (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
}

uint32_t TPalette::Rgb(int index) const { return EgaRgb(FRegisters[index & 15]); }

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

TPalette& Palette()
{
    static TPalette palette;
    return palette;
}

void PresentScreen(const TScreen& screen, const TPalette& palette, uint32_t* dest, size_t stride,
                   const TPixelBox& box)
{
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = palette.Rgb(i);
    const TPixelBox b = Intersect(box, ScreenBox);
    for (int y = b.Y0; y <= b.Y1; ++y) {
        const uint8_t* src = screen.Row(y);
        uint32_t* out = dest + static_cast<size_t>(y) * stride;
        for (int x = b.X0; x <= b.X1; ++x)
            out[x] = colours[src[x]];
    }
}
