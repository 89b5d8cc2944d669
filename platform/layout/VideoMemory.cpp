// The VGA's planar memory in the 640 x 480 16-colour mode, with the registers that steer it:
// the sequencer (ports 3C4h/3C5h), the graphics controller (3CEh/3CFh), the attribute
// controller (3C0h) and the input status register (3DAh). Each register is documented where it
// is decoded. The screen holds one colour index per pixel; plane k of a pixel is bit k of its
// index, so a byte of plane memory is eight pixels of one row seen through one plane.
#include "platform/layout/VideoMemory.h"

#include "platform/layout/Screen.h"

namespace {
// Attribute controller state: the address/data flip-flop and the selected index.
struct TAttributeController {
    bool DataNext = false;
    uint8_t Index = 0;
    uint8_t Retrace = 0;
};

TAttributeController& Attribute()
{
    static TAttributeController attribute;
    return attribute;
}

// The four plane bytes of the eight pixels at an offset, plane k in bits 8k to 8k + 7, the
// leftmost pixel in the top bit of each byte.
uint32_t Gather(const uint8_t* pixels)
{
    uint32_t latch = 0;
    for (int i = 0; i < 8; ++i) {
        uint32_t index = pixels[i], bit = 0x80u >> i;
        latch |= ((index & 1) ? bit : 0) | ((index & 2) ? bit << 8 : 0) |
                 ((index & 4) ? bit << 16 : 0) | ((index & 8) ? bit << 24 : 0);
    }
    return latch;
}

void Scatter(uint32_t latch, uint8_t* pixels)
{
    for (int i = 0; i < 8; ++i) {
        uint32_t bit = 0x80u >> i;
        pixels[i] =
            static_cast<uint8_t>(((latch & bit) ? 1 : 0) | ((latch & bit << 8) ? 2 : 0) |
                                 ((latch & bit << 16) ? 4 : 0) | ((latch & bit << 24) ? 8 : 0));
    }
}

uint8_t* PixelsAt(uint32_t offset)
{
    return Screen().Data() + static_cast<size_t>(offset / VideoBytesPerRow) * ScreenWidth +
           (offset % VideoBytesPerRow) * 8;
}
}  // namespace

void TVideoMemory::Reset()
{
    *this = TVideoMemory{};
    Attribute() = {};
}

void TVideoMemory::Out(uint16_t port, uint8_t value)
{
    switch (port) {
    case SequencerIndexPort: SeqIndex = value & 0x07; break;
    case SequencerDataPort:
        // Sequencer index 02h, Map Mask: bits 0-3 enable planes 0-3 for CPU writes; bits 4-7
        // unused. Widened here once into one byte lane per plane, so a write is one AND/OR.
        if (SeqIndex == 0x02) {
            SeqMapMask = value & 0x0F;
            FullMapMask = ((value & 1) ? 0x000000FFu : 0) | ((value & 2) ? 0x0000FF00u : 0) |
                          ((value & 4) ? 0x00FF0000u : 0) | ((value & 8) ? 0xFF000000u : 0);
        }
        break;
    case GraphicsIndexPort: GcIndex = value & 0x0F; break;
    case GraphicsDataPort:
        switch (GcIndex) {
        // Index 02h, Color Compare: bits 0-3, the colour read mode 1 looks for.
        case 0x02: GcColorCompare = value & 0x0F; break;
        // Index 04h, Read Map Select: bits 0-1, the plane read mode 0 returns.
        case 0x04: GcReadMap = value & 0x03; break;
        // Index 05h, Graphics Mode: bit 3 the read mode (0 plane, 1 colour compare). Write mode
        // (bits 0-1) is always 0 here, with no set/reset, rotation or logical function.
        case 0x05: GcMode = value & 0x08; break;
        // Index 07h, Color Don't Care: bits 0-3, the planes read mode 1 compares.
        case 0x07: GcColorDontCare = value & 0x0F; break;
        default: break;  // the bit mask and the rest: the full byte is always written
        }
        break;
    case 0x3C0: {
        // Attribute controller: an index write (bits 0-4 the register, bit 5 palette address
        // source) and a data write alternate; reading 3DAh resets to the index. Registers 00h-0Fh
        // are the palette: bits 0-5 the displayed colour (--rgbRGB) of that colour index.
        TAttributeController& ac = Attribute();
        if (!ac.DataNext) {
            ac.Index = value & 0x1F;
        } else if (ac.Index < 16) {
            Palette().SetRegister(ac.Index, value & 0x3F);
        }
        ac.DataNext = !ac.DataNext;
        break;
    }
    default: break;
    }
}

uint8_t TVideoMemory::In(uint16_t port) const
{
    switch (port) {
    case SequencerIndexPort: return SeqIndex;
    case SequencerDataPort: return SeqIndex == 0x02 ? SeqMapMask : 0;
    case GraphicsIndexPort: return GcIndex;
    case GraphicsDataPort:
        switch (GcIndex) {
        case 0x02: return GcColorCompare;
        case 0x04: return GcReadMap;
        case 0x05: return GcMode;
        case 0x07: return GcColorDontCare;
        default: return 0;
        }
    case 0x3DA: {
        // Input status 1: bit 3 vertical retrace, bit 0 display disabled. Each read advances a
        // short cycle, so a wait for the retrace ends; the read also resets the 3C0h flip-flop.
        TAttributeController& ac = Attribute();
        ac.DataNext = false;
        ac.Retrace = static_cast<uint8_t>((ac.Retrace + 1) & 7);
        return ac.Retrace >= 4 ? 0x09 : 0x00;
    }
    default: return 0;
    }
}

void TVideoMemory::Write(uint32_t offset, uint8_t value)
{
    if (offset >= VideoPlaneSize)
        return;
    uint8_t* pixels = PixelsAt(offset);
    uint32_t latch = Gather(pixels);
    latch = (latch & ~FullMapMask) | (value * 0x01010101u & FullMapMask);
    Scatter(latch, pixels);
}

uint8_t TVideoMemory::Read(uint32_t offset) const
{
    if (offset >= VideoPlaneSize)
        return 0;
    const uint8_t* pixels = PixelsAt(offset);
    if (GcMode & 0x08) {
        uint8_t result = 0;
        for (int i = 0; i < 8; ++i)
            if (((pixels[i] ^ GcColorCompare) & GcColorDontCare) == 0)
                result |= static_cast<uint8_t>(0x80 >> i);
        return result;
    }
    return static_cast<uint8_t>(Gather(pixels) >> (8 * GcReadMap));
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
