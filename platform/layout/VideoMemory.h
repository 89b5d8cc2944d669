#pragma once
// The EGA/VGA planar video memory at segment A000h (640 x 480, 16 colours: four planes of 80
// bytes per pixel row) with the sequencer and graphics controller registers that decide what a
// write and a read do. Writes go straight through to the screen.
#include <cstdint>
#include <vector>

constexpr uint16_t SequencerIndexPort = 0x3C4;
constexpr uint16_t SequencerDataPort = 0x3C5;
constexpr uint16_t GraphicsIndexPort = 0x3CE;
constexpr uint16_t GraphicsDataPort = 0x3CF;
constexpr uint32_t VideoBytesPerRow = 80;
constexpr uint32_t VideoPlaneSize = VideoBytesPerRow * 480;

class TVideoMemory {
public:
    void Reset();
    // Port output and input (OUT/IN of a byte).
    void Out(uint16_t port, uint8_t value);
    uint8_t In(uint16_t port) const;
    // Byte access at an offset of segment A000h; offsets past the screen are ignored (read 0).
    void Write(uint32_t offset, uint8_t value);
    uint8_t Read(uint32_t offset) const;

    uint8_t MapMask() const { return SeqMapMask; }
    uint8_t ReadMapSelect() const { return GcReadMap; }

private:
    uint8_t SeqIndex = 0;
    uint8_t SeqMapMask = 0x0F;
    uint32_t FullMapMask = 0xFFFFFFFF;
    uint8_t GcIndex = 0;
    uint8_t GcReadMap = 0;
    uint8_t GcMode = 0;
    uint8_t GcColorCompare = 0;
    uint8_t GcColorDontCare = 0x0F;
};

TVideoMemory& VideoMemory();

// The Hercules (segment B000h, four interleaved banks of 2000h bytes) and CGA (segment B800h, two
// banks) graphics memories: one bit a pixel, bit 7 the leftmost. Plain bytes, shown nowhere: the
// emulated display is a VGA, and only the modules that also support these adapters write them.
class TBankedVideoMemory {
public:
    explicit TBankedVideoMemory(uint32_t size) : Bytes(size) {}
    void Reset() { Bytes.assign(Bytes.size(), 0); }
    // Offsets past the memory are ignored (read 0).
    void Write(uint32_t offset, uint8_t value)
    {
        if (offset < Bytes.size())
            Bytes[offset] = value;
    }
    uint8_t Read(uint32_t offset) const { return offset < Bytes.size() ? Bytes[offset] : 0; }

private:
    std::vector<uint8_t> Bytes;
};

TBankedVideoMemory& HerculesMemory();  // 8000h bytes
TBankedVideoMemory& CgaMemory();       // 4000h bytes
