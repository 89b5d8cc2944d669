#include "platform/layout/DosServices.h"

namespace {
// Conventional memory left to the program once DOS, the run time and the driver are loaded, in
// paragraphs; the save buffers are taken from it.
constexpr uint32_t FreeParagraphs = 0x8A00;

uint32_t& ResidentParagraphs()
{
    static uint32_t paragraphs = 0;
    return paragraphs;
}
}  // namespace

TInterruptHandler DosGetVector(uint8_t vector) { return InterruptVector(vector); }

void DosSetVector(uint8_t vector, TInterruptHandler handler) { InterruptVector(vector) = handler; }

bool DosAllocate(uint16_t paragraphs, uint16_t& largestFree)
{
    uint32_t used = ResidentParagraphs();
    largestFree = static_cast<uint16_t>(used >= FreeParagraphs ? 0 : FreeParagraphs - used);
    return paragraphs <= largestFree;
}

void DosSetResidentParagraphs(uint32_t paragraphs) { ResidentParagraphs() = paragraphs; }
