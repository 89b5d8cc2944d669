#pragma once
// The EGA/VGA planar video memory at segment A000h (640 x 480, 16 colours: four planes of 80
// bytes per pixel row) with the sequencer and graphics controller registers that decide what a
// write and a read do. Writes go straight through to the screen.
#include <cstdint>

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
