#pragma once
// The EGA/VGA planar video memory at segment A000h (640 x 480, 16 colours: four planes of 80
// bytes per pixel row) with the blocks of registers that decide what a write and a read do: the
// sequencer, the graphics controller and the attribute controller. Writes go straight through to
// the screen; the attribute controller's palette registers are the screen's palette.
#include <cstdint>
#include <vector>

// The ports.
constexpr uint16_t AttributePort = 0x3C0;       // attribute controller: index and data in turn
constexpr uint16_t SequencerIndexPort = 0x3C4;  // sequencer
constexpr uint16_t SequencerDataPort = 0x3C5;
constexpr uint16_t GraphicsIndexPort = 0x3CE;  // graphics controller
constexpr uint16_t GraphicsDataPort = 0x3CF;
constexpr uint16_t CrtcIndexPort = 0x3D4;    // CRT controller of a colour adapter (not emulated)
constexpr uint16_t InputStatusPort = 0x3DA;  // input status 1, read

// The register indices.
constexpr uint8_t SequencerMapMask = 0x02;
constexpr uint8_t GraphicsColorCompare = 0x02;
constexpr uint8_t GraphicsReadMapSelect = 0x04;
constexpr uint8_t GraphicsMode = 0x05;
constexpr uint8_t GraphicsColorDontCare = 0x07;

// The bits that callers set or test. Attribute index bit 5: the display shows the palette
// registers (clear while they are written).
constexpr uint8_t AttributePaletteSource = 0x20;
constexpr uint8_t GraphicsReadMode1 = 0x08;      // graphics mode bit 3: colour compare reads
constexpr uint8_t StatusDisplayDisabled = 0x01;  // input status 1, bit 0
constexpr uint8_t StatusVerticalRetrace = 0x08;  // input status 1, bit 3

constexpr uint32_t VideoBytesPerRow = 80;
constexpr uint32_t VideoPlaneSize = VideoBytesPerRow * 480;

// The sequencer: which planes a CPU write reaches.
class TSequencer {
public:
    void Out(uint16_t port, uint8_t value);
    uint8_t In(uint16_t port) const;
    uint8_t MapMask() const { return FMapMask; }
    // A CPU byte written into the planes that the map mask enables, of eight pixels (colour
    // indices): bit 7 of the byte goes to the first pixel.
    void Write(uint8_t* pixels, uint8_t value) const;

private:
    uint8_t FIndex = 0;
    uint8_t FMapMask = 0x0F;
};

// The graphics controller: what a CPU read returns.
class TGraphicsController {
public:
    void Out(uint16_t port, uint8_t value);
    uint8_t In(uint16_t port) const;
    uint8_t ReadMapSelect() const { return FReadMap; }
    // The byte a CPU read returns for the eight pixels (colour indices) at an offset.
    uint8_t Read(const uint8_t* pixels) const;

private:
    uint8_t FIndex = 0;
    uint8_t FReadMap = 0;
    uint8_t FMode = 0;
    uint8_t FColorCompare = 0;
    uint8_t FColorDontCare = 0x0F;
};

// The attribute controller, with the input status register whose read resets its flip-flop.
class TAttributeController {
public:
    void Out(uint8_t value);
    // Input status 1; each read advances the retrace cycle.
    uint8_t ReadStatus();

private:
    bool FDataNext = false;
    uint8_t FIndex = 0;
    uint8_t FRetrace = 0;
};

class TVideoMemory {
public:
    void Reset();
    // Port output and input (OUT/IN of a byte). Reading the input status changes state.
    void Out(uint16_t port, uint8_t value);
    uint8_t In(uint16_t port);
    // Byte access at an offset of segment A000h; offsets past the screen are ignored (read 0).
    void Write(uint32_t offset, uint8_t value);
    uint8_t Read(uint32_t offset) const;

    uint8_t MapMask() const { return FSequencer.MapMask(); }
    uint8_t ReadMapSelect() const { return FGraphics.ReadMapSelect(); }

private:
    TSequencer FSequencer;
    TGraphicsController FGraphics;
    TAttributeController FAttribute;
};

TVideoMemory& VideoMemory();

// The Hercules (segment B000h, four interleaved banks of 2000h bytes) and CGA (segment B800h, two
// banks) graphics memories: one bit a pixel, bit 7 the leftmost. Plain bytes, shown nowhere: the
// emulated display is a VGA, and only the modules that also support these adapters write them.
class TBankedVideoMemory {
public:
    explicit TBankedVideoMemory(uint32_t size) : FBytes(size) {}
    void Reset() { FBytes.assign(FBytes.size(), 0); }
    // Offsets past the memory are ignored (read 0).
    void Write(uint32_t offset, uint8_t value)
    {
        if (offset < FBytes.size())
            FBytes[offset] = value;
    }
    uint8_t Read(uint32_t offset) const { return offset < FBytes.size() ? FBytes[offset] : 0; }

private:
    std::vector<uint8_t> FBytes;
};

TBankedVideoMemory& HerculesMemory();  // 8000h bytes
TBankedVideoMemory& CgaMemory();       // 4000h bytes
