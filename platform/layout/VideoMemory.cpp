// The VGA's planar memory in the 640 x 480 16-colour mode, with the registers that steer it,
// one block at a time: the sequencer (ports 3C4h/3C5h), the graphics controller (3CEh/3CFh) and
// the attribute controller (3C0h) with the input status register (3DAh). Each register is
// documented where it is decoded. The screen holds one colour index per pixel; plane k of a pixel
// is bit k of its index, so a byte of plane memory is eight pixels of one row seen through one
// plane.
#include "platform/layout/VideoMemory.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/layout/Screen.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the first pixel is the low byte");

// Eight pixels (colour indices) as one word, the first in the low byte.
uint64_t Load(const uint8_t* pixels)
{
    uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

void Store(uint8_t* pixels, uint64_t word) { std::memcpy(pixels, &word, sizeof word); }

constexpr uint64_t EveryByte = 0x0101010101010101u;

// The bits of a byte spread over the bytes of a word, bit 7 to the low byte: 0 or 1 each.
constexpr std::array<uint64_t, 256> SpreadBits = [] {
    std::array<uint64_t, 256> table{};
    for (int value = 0; value < 256; ++value)
        for (int i = 0; i < 8; ++i)
            if ((value >> (7 - i)) & 1)
                table[value] |= uint64_t(1) << (8 * i);
    return table;
}();

// The low bits of the bytes of a word gathered into a byte, the low byte's to bit 7: each lands
// on its own bit of the product's top byte, none meeting another.
uint8_t GatherBits(uint64_t bits)
{
    return static_cast<uint8_t>((bits * 0x8040201008040201u) >> 56);
}

// The eight pixels of a byte of plane memory: its row and first column.
int RowOf(uint32_t offset) { return static_cast<int>(offset / VideoBytesPerRow); }
int ColumnOf(uint32_t offset) { return static_cast<int>(offset % VideoBytesPerRow) * 8; }

}  // namespace

// The sequencer. Index port: bits 0-2 select the register.
void TSequencer::Out(uint16_t port, uint8_t value)
{
    if (port == SequencerIndexPort) {
        FIndex = value & 0x07;
        return;
    }
    // Index 02h, Map Mask: bits 0-3 enable planes 0-3 for CPU writes; bits 4-7 unused.
    if (FIndex == SequencerMapMask)
        FMapMask = value & 0x0F;
}

uint8_t TSequencer::In(uint16_t port) const
{
    if (port == SequencerIndexPort)
        return FIndex;
    return FIndex == SequencerMapMask ? FMapMask : 0;
}

// Each enabled plane takes the byte whole: a pixel's bit in it sets or clears all those planes.
void TSequencer::Write(uint8_t* pixels, uint8_t value) const
{
    const uint64_t planes = FMapMask * EveryByte;
    Store(pixels, (Load(pixels) & ~planes) | (SpreadBits[value] * 0xFF & planes));
}

// The graphics controller. Index port: bits 0-3 select the register.
void TGraphicsController::Out(uint16_t port, uint8_t value)
{
    if (port == GraphicsIndexPort) {
        FIndex = value & 0x0F;
        return;
    }
    switch (FIndex) {
    // Index 02h, Color Compare: bits 0-3, the colour read mode 1 looks for.
    case GraphicsColorCompare: FColorCompare = value & 0x0F; break;
    // Index 04h, Read Map Select: bits 0-1, the plane read mode 0 returns.
    case GraphicsReadMapSelect: FReadMap = value & 0x03; break;
    // Index 05h, Graphics Mode: bit 3 the read mode (0 plane, 1 colour compare). Write mode
    // (bits 0-1) is always 0 here, with no set/reset, rotation or logical function.
    case GraphicsMode: FMode = value & GraphicsReadMode1; break;
    // Index 07h, Color Don't Care: bits 0-3, the planes read mode 1 compares.
    case GraphicsColorDontCare: FColorDontCare = value & 0x0F; break;
    default: break;  // the bit mask and the rest: the full byte is always written
    }
}

uint8_t TGraphicsController::In(uint16_t port) const
{
    if (port == GraphicsIndexPort)
        return FIndex;
    switch (FIndex) {
    case GraphicsColorCompare: return FColorCompare;
    case GraphicsReadMapSelect: return FReadMap;
    case GraphicsMode: return FMode;
    case GraphicsColorDontCare: return FColorDontCare;
    default: return 0;
    }
}

uint8_t TGraphicsController::Read(const uint8_t* pixels) const
{
    // Read mode 1: a bit set for each pixel whose compared planes match the colour.
    if (FMode & GraphicsReadMode1) {
        uint8_t result = 0;
        for (int i = 0; i < 8; ++i)
            if (((pixels[i] ^ FColorCompare) & FColorDontCare) == 0)
                result |= static_cast<uint8_t>(0x80 >> i);
        return result;
    }
    // Read mode 0: the byte of the selected plane.
    return GatherBits((Load(pixels) >> FReadMap) & EveryByte);
}

// The attribute controller: an index write (bits 0-4 the register, bit 5 palette address source)
// and a data write alternate; reading the input status resets to the index. Registers 00h-0Fh
// are the palette: bits 0-5 the displayed colour (--rgbRGB) of that colour index.
void TAttributeController::Out(uint8_t value)
{
    if (!FDataNext) {
        FIndex = value & 0x1F;
    } else if (FIndex < 16) {
        Palette().SetRegister(FIndex, value & 0x3F);
    }
    FDataNext = !FDataNext;
}

// Input status 1: bit 3 vertical retrace, bit 0 display disabled. Each read advances a short
// cycle, so a wait for the retrace ends; the read also resets the attribute flip-flop.
uint8_t TAttributeController::ReadStatus()
{
    FDataNext = false;
    FRetrace = static_cast<uint8_t>((FRetrace + 1) & 7);
    return FRetrace >= 4 ? StatusVerticalRetrace | StatusDisplayDisabled : 0x00;
}

void TVideoMemory::Reset() { *this = TVideoMemory{}; }

void TVideoMemory::Out(uint16_t port, uint8_t value)
{
    switch (port) {
    case SequencerIndexPort:
    case SequencerDataPort: FSequencer.Out(port, value); break;
    case GraphicsIndexPort:
    case GraphicsDataPort: FGraphics.Out(port, value); break;
    case AttributePort: FAttribute.Out(value); break;
    default: break;
    }
}

uint8_t TVideoMemory::In(uint16_t port)
{
    switch (port) {
    case SequencerIndexPort:
    case SequencerDataPort: return FSequencer.In(port);
    case GraphicsIndexPort:
    case GraphicsDataPort: return FGraphics.In(port);
    case InputStatusPort: return FAttribute.ReadStatus();
    default: return 0;
    }
}

void TVideoMemory::Write(uint32_t offset, uint8_t value)
{
    if (offset >= VideoPlaneSize)
        return;
    const int y = RowOf(offset), x = ColumnOf(offset);
    FSequencer.Write(Screen().WritableRow(y) + x, value);
    Screen().MarkChanged(x, x + 7, y);
}

uint8_t TVideoMemory::Read(uint32_t offset) const
{
    if (offset >= VideoPlaneSize)
        return 0;
    return FGraphics.Read(std::as_const(Screen()).Row(RowOf(offset)) + ColumnOf(offset));
}

TVideoMemory& VideoMemory()
{
    static TVideoMemory memory;
    return memory;
}

TBankedVideoMemory& HerculesMemory()
{
    static TBankedVideoMemory memory(0x8000);
    return memory;
}

TBankedVideoMemory& CgaMemory()
{
    static TBankedVideoMemory memory(0x4000);
    return memory;
}
