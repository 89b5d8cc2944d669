#include "dos/FreeMemory.h"

void FreeMemoryEntry0(uint32_t& Bytes) { Bytes = 0; }
