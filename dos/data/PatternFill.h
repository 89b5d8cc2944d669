#pragma once
// The shading patterns of the pattern fill on Hercules and CGA: one per colour reduced to 0 to 7,
// the byte chosen by pixel row.
#include <cstdint>

extern const uint8_t ShadingPatterns[8][8];
