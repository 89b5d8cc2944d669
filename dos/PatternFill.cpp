#include "dos/PatternFill.h"

#include "dos/data/PatternFill.h"
#include "platform/layout/Driver.h"
#include "platform/layout/VideoMemory.h"

namespace {

enum AdapterMode { AdapterCga = 0, AdapterEga = 2, AdapterHercules = 3, AdapterVga = 5 };

constexpr uint8_t MapMaskIndex = 0x02;
constexpr uint32_t CellRowBytes = VideoBytesPerRow * 8;
constexpr uint32_t BankSize = 0x2000;
constexpr uint32_t HerculesRowBytes = 90;
constexpr int HerculesColumnOffset = 5;

// Set pixels of B take colour 2, clear ones colour 1, plane by plane from plane 3 down.
void FillPlanarColumn(uint32_t Address, int PixelRows, uint8_t Colour1, uint8_t Colour2)
{
    TVideoMemory& vga = VideoMemory();
    for (int y = 0; y < PixelRows; ++y, Address += VideoBytesPerRow) {
        const uint8_t b = vga.Read(Address);
        for (int plane = 3; plane >= 0; --plane) {
            const uint8_t bit = static_cast<uint8_t>(1 << plane);
            const uint8_t clear = (Colour1 & bit) ? static_cast<uint8_t>(~b) : 0;
            const uint8_t set = (Colour2 & bit) ? b : 0;
            vga.Out(SequencerIndexPort, MapMaskIndex);
            vga.Out(SequencerDataPort, bit);
            vga.Write(Address, static_cast<uint8_t>(clear | set));
        }
    }
}

// Pattern byte r counts the pixel rows left in the column, the present one included, modulo 8.
uint8_t Shaded(uint8_t B, int RowsLeft, uint8_t Colour1, uint8_t Colour2)
{
    const int r = RowsLeft % 8;
    return static_cast<uint8_t>((ShadingPatterns[Colour2][r] & B) | (ShadingPatterns[Colour1][r] & ~B));
}

void FillHerculesColumn(int TopY, int ByteColumn, int PixelRows, uint8_t Colour1, uint8_t Colour2)
{
    TBankedVideoMemory& memory = HerculesMemory();
    for (int j = 0; j < PixelRows; ++j) {
        const uint32_t y = TopY + j;
        const uint32_t address = (y / 4) * HerculesRowBytes + ByteColumn + (y % 4) * BankSize;
        memory.Write(address, Shaded(memory.Read(address), PixelRows - j, Colour1, Colour2));
    }
}

void FillCgaColumn(int TopY, int ByteColumn, int PixelRows, uint8_t Colour1, uint8_t Colour2)
{
    TBankedVideoMemory& memory = CgaMemory();
    for (int j = 0; j < PixelRows; ++j) {
        const uint32_t y = TopY + j;
        const uint32_t address = (y / 2) * VideoBytesPerRow + ByteColumn + (y % 2) * BankSize;
        memory.Write(address, Shaded(memory.Read(address), PixelRows - j, Colour1, Colour2));
    }
}

} // namespace

void PatternFillEntry0(uint16_t TopLeft, int Columns, int Rows, const uint16_t& Colour1, const uint16_t& Colour2,
                       int Style)
{
    const int adapter = DrvAdapterMode();
    const int top = TopLeft >> 8;
    const int left = TopLeft & 0xFF;
    const int pixelRows = Rows * 8;
    if (adapter == AdapterEga || adapter == AdapterVga) {
        const uint8_t c1 = Colour1 & 0x0F;
        const uint8_t c2 = Colour2 & 0x0F;
        uint32_t address = top * CellRowBytes + left;
        for (int column = 0; column < Columns; ++column, ++address)
            FillPlanarColumn(address, pixelRows, c1, c2);
        return;
    }
    if (adapter != AdapterHercules && adapter != AdapterCga)
        return;   // no other adapter is supported
    uint8_t c1 = Colour1 & 0x07;
    uint8_t c2 = Colour2 & 0x07;
    if (Style != 1) {
        const bool even = (c1 & 1) == 0;
        c1 = even ? 0 : 7;
        c2 = even ? 7 : 0;
    }
    for (int column = 0; column < Columns; ++column) {
        if (adapter == AdapterHercules)
            FillHerculesColumn(top * 8, left + HerculesColumnOffset + column, pixelRows, c1, c2);
        else
            FillCgaColumn(top * 8, left + column, pixelRows, c1, c2);
    }
}
