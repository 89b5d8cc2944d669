#pragma once
// PATTERN FILL: a drawn rectangle of cells written again in two colours, read back from video
// memory: pixels set in it take colour 2, clear ones colour 1.
#include <cstdint>

// TopLeft: top cell row in the high byte, left cell column in the low byte. Columns and Rows at
// least 1. The colours are driver colour indices (low byte used). Style 1 shades the colours on
// Hercules and CGA; any other style makes them black and white there.
void PatternFillEntry0(uint16_t TopLeft, int Columns, int Rows, const uint16_t& Colour1,
                       const uint16_t& Colour2, int Style);
