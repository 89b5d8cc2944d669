#pragma once
// The DOS stand-ins the library modules use: interrupt vectors (functions 25h and 35h of
// interrupt 21h) and memory allocation (function 48h).
#include <cstdint>

#include "platform/layout/Dispatcher.h"

// 35h: the handler in a vector (nullptr where none is set). 25h: sets it.
TInterruptHandler DosGetVector(uint8_t vector);
void DosSetVector(uint8_t vector, TInterruptHandler handler);

// 48h: allocation of a block of paragraphs (16 bytes): whether it fits, with the largest free
// block in paragraphs. No block is held for the caller; only the resident driver holds memory.
bool DosAllocate(uint16_t paragraphs, uint16_t& largestFree);
// The paragraphs the resident screen driver holds (its save buffers); the driver sets it
// whenever it takes or frees a buffer.
void DosSetResidentParagraphs(uint32_t paragraphs);
