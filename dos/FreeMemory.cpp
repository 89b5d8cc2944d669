#include "dos/FreeMemory.h"

#include "platform/layout/DosServices.h"

namespace {
// More paragraphs than any real-mode DOS can grant: the refusal reports the largest free block.
constexpr uint16_t ImpossibleBlock = 0xF000;
}  // namespace

void FreeMemoryEntry0(uint32_t& Bytes)
{
    uint16_t largest = 0;
    DosAllocate(ImpossibleBlock, largest);
    Bytes = static_cast<uint32_t>(largest) * 16;
}
