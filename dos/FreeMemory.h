#pragma once
// FREE MEMORY: the largest block of free DOS memory.
#include <cstdint>

// Bytes, a multiple of 16.
void FreeMemoryEntry0(uint32_t& Bytes);
