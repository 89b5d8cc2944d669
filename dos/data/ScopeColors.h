#pragma once
// The colour choices of the scope and the " COLOR SELECT " popup's content.
#include "dos/data/Frame.h"

// Program colour of choices 1 to 6 (the same for both fields).
constexpr int ChoiceColors[6] = {1, 8, 12, 15, 14, 16};

// Texts in "Helv Narrow 8pt", pixel offsets from the popup's top-left corner.
constexpr FrameLetter ColorSelectTexts[3] = {
    {26, 18, "Choose colors for the\rscope background and\rgraticule."},
    {7, 58, "BACKGROUND"},
    {92, 58, "GRATICULE"},
};

// A swatch: an outline and the fill inside it, pixel offsets from the popup's corner.
struct ColorSwatch {
    FrameBox Outline, Fill;
    int Colour;
};
constexpr ColorSwatch BackgroundSwatches[6] = {
    {{12, 72, 31, 79}, {13, 73, 30, 78}, 1},      {{12, 88, 31, 95}, {13, 89, 30, 94}, 8},
    {{12, 104, 31, 111}, {13, 105, 30, 110}, 12}, {{12, 120, 31, 127}, {13, 121, 30, 126}, 15},
    {{12, 136, 31, 143}, {13, 137, 30, 142}, 14}, {{12, 152, 32, 159}, {13, 153, 30, 158}, 16},
};
constexpr ColorSwatch GraticuleSwatches[6] = {
    {{92, 72, 111, 79}, {93, 73, 110, 78}, 1},      {{92, 88, 111, 95}, {93, 89, 110, 94}, 8},
    {{92, 104, 111, 111}, {93, 105, 110, 110}, 12}, {{92, 120, 111, 127}, {93, 121, 110, 126}, 15},
    {{92, 136, 111, 143}, {93, 137, 110, 142}, 14}, {{91, 152, 111, 159}, {92, 153, 110, 158}, 16},
};

// The scope's screen area (screen pixels), filled in the background choice.
constexpr FrameBox ScopeScreenFill{92, 306, 596, 455};
