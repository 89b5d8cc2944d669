/*
 * Declares constant font records shared by the drawing code, which hands them to text calls, as
 * RunMainScreen does with FontHelvNormal8.
 */
#pragma once
// The program's store: its eight font records.
#include "platform/layout/Fonts.h"

extern const TFontRecord FontHelvNormal12;
extern const TFontRecord FontHelvNormal8;
extern const TFontRecord FontTmsRmnBold16;
extern const TFontRecord FontHelvNarrow8pt;
extern const TFontRecord FontHelvNarrow24;
extern const TFontRecord FontHelvNarrow12;
extern const TFontRecord FontTmsRmnBold12;
extern const TFontRecord FontParthenon24;
