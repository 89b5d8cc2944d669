#include "platform/layout/DosServices.h"

#include <array>

#include "platform/layout/Driver.h"

namespace {
std::array<TInterruptHandler, 256>& Vectors()
{
    static std::array<TInterruptHandler, 256> vectors = [] {
        std::array<TInterruptHandler, 256> v{};
        v[DriverInterruptVector] = DriverService;
        return v;
    }();
    return vectors;
}

// Conventional memory left to the program once DOS, the run time and the driver are loaded, in
// paragraphs; the save buffers are taken from it.
constexpr uint32_t FreeParagraphs = 0x8A00;
}  // namespace

TInterruptHandler DosGetVector(uint8_t vector) { return Vectors()[vector]; }

void DosSetVector(uint8_t vector, TInterruptHandler handler) { Vectors()[vector] = handler; }

void ResetInterruptVectors()
{
    Vectors().fill(nullptr);
    Vectors()[DriverInterruptVector] = DriverService;
}

bool DosAllocate(uint16_t paragraphs, uint16_t& largestFree)
{
    uint32_t used = SaveBufferParagraphs();
    largestFree = static_cast<uint16_t>(used >= FreeParagraphs ? 0 : FreeParagraphs - used);
    return paragraphs <= largestFree;
}
