#pragma once
// The options menu and its information pages.
#include <cstdint>

extern uint32_t FreeBytes;  // the free memory shown on the timer information page

void ShowUserOptions();
void ShowTimerInfo();
void ShowSuggestions();
void ShowComponentRanges();
