#include "dos/Options.h"

uint32_t FreeBytes = 0;

void ShowUserOptions() {}
void ShowTimerInfo() {}
void ShowSuggestions() {}
void ShowComponentRanges() {}
