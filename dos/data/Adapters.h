#pragma once
// The display adapters the glyph and pattern-fill modules draw on, and where a byte of one pixel
// row lies in each one's video memory.
#include <cstdint>

#include "platform/layout/VideoMemory.h"

// The adapter modes the screen driver reports (DrvAdapterMode).
enum AdapterMode { AdapterCga = 0, AdapterEga = 2, AdapterHercules = 3, AdapterVga = 5 };

inline bool PlanarAdapter(int Mode) { return Mode == AdapterEga || Mode == AdapterVga; }

constexpr uint32_t CellRowBytes = VideoBytesPerRow * 8;  // EGA/VGA: one cell row of one plane
constexpr uint32_t InterleaveBank = 0x2000;
// Hercules lines are 90 bytes; the 80 cell columns sit in their middle.
constexpr uint32_t HerculesRowBytes = 90;
constexpr int HerculesColumnOffset = 5;

// The byte of pixel row Y in byte column ByteColumn: Hercules in four interleaved banks.
inline uint32_t HerculesAddress(uint32_t Y, uint32_t ByteColumn)
{
    return (Y / 4) * HerculesRowBytes + ByteColumn + (Y % 4) * InterleaveBank;
}

// CGA in two interleaved banks.
inline uint32_t CgaAddress(uint32_t Y, uint32_t ByteColumn)
{
    return (Y / 2) * VideoBytesPerRow + ByteColumn + (Y % 2) * InterleaveBank;
}
