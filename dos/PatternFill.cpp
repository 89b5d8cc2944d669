#include "dos/PatternFill.h"

#include "dos/data/Adapters.h"
#include "dos/data/PatternFill.h"
#include "platform/layout/Driver.h"
#include "platform/layout/VideoMemory.h"

namespace {

// Set pixels of the byte read take colour 2, clear ones colour 1, plane by plane from plane 3
// down; the next pixel row is 80 bytes further.
void FillPlanarColumn(uint32_t Address, int PixelRows, uint8_t Colour1, uint8_t Colour2)
{
    TVideoMemory& vga = VideoMemory();
    for (int y = 0; y < PixelRows; ++y, Address += VideoBytesPerRow) {
        const uint8_t b = vga.Read(Address);
        for (int plane = 3; plane >= 0; --plane) {
            const uint8_t bit = static_cast<uint8_t>(1 << plane);
            const uint8_t clear = (Colour1 & bit) ? static_cast<uint8_t>(~b) : 0;
            const uint8_t set = (Colour2 & bit) ? b : 0;
            vga.Out(SequencerIndexPort, SequencerMapMask);
            vga.Out(SequencerDataPort, bit);
            vga.Write(Address, static_cast<uint8_t>(clear | set));
        }
    }
}

using TBankedAddress = uint32_t (*)(uint32_t Y, uint32_t ByteColumn);

// Hercules and CGA: the shading patterns of the two colours, pattern byte r being the number of
// pixel rows left in the column, the present one included, modulo 8.
void FillBankedColumn(TBankedVideoMemory& Memory, TBankedAddress AddressOf, int TopY,
                      int ByteColumn, int PixelRows, uint8_t Colour1, uint8_t Colour2)
{
    for (int j = 0; j < PixelRows; ++j) {
        const uint32_t address = AddressOf(TopY + j, ByteColumn);
        const uint8_t b = Memory.Read(address);
        const int r = (PixelRows - j) % 8;
        Memory.Write(address, static_cast<uint8_t>((ShadingPatterns[Colour2][r] & b) |
                                                   (ShadingPatterns[Colour1][r] & ~b)));
    }
}

}  // namespace

void PatternFillEntry0(uint16_t TopLeft, int Columns, int Rows, const uint16_t& Colour1,
                       const uint16_t& Colour2, int Style)
{
    const int adapter = DrvAdapterMode();
    const int top = TopLeft >> 8;
    const int left = TopLeft & 0xFF;
    const int pixelRows = Rows * 8;
    if (PlanarAdapter(adapter)) {
        const uint8_t c1 = Colour1 & 0x0F;
        const uint8_t c2 = Colour2 & 0x0F;
        uint32_t address = top * CellRowBytes + left;
        for (int column = 0; column < Columns; ++column, ++address)
            FillPlanarColumn(address, pixelRows, c1, c2);
        return;
    }
    if (adapter != AdapterHercules && adapter != AdapterCga)
        return;  // no other adapter is supported
    uint8_t c1 = Colour1 & 0x07;
    uint8_t c2 = Colour2 & 0x07;
    if (Style != 1) {
        const bool even = (c1 & 1) == 0;
        c1 = even ? 0 : 7;
        c2 = even ? 7 : 0;
    }
    for (int column = 0; column < Columns; ++column) {
        if (adapter == AdapterHercules)
            FillBankedColumn(HerculesMemory(), HerculesAddress, top * 8,
                             left + HerculesColumnOffset + column, pixelRows, c1, c2);
        else
            FillBankedColumn(CgaMemory(), CgaAddress, top * 8, left + column, pixelRows, c1, c2);
    }
}
