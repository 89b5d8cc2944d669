// The button bar's glyph cells.
#include "dos/data/ButtonGlyphs.h"

const TColourGlyph ColourGlyphSet1[ButtonGlyphCount] = {
    // left cap top
    {"BBBBBBBB", "BHHHHHHH", "BHHHHHHH", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF",
     "BHHHFFFF"},
    // right cap top
    {"BBBBBBBB", "HHHHHSSB", "HHHHSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB",
     "FFFFSSSB"},
    // left cap bottom
    {"BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHSSSSS", "BSSSSSSS",
     "BBBBBBBB"},
    // right cap bottom
    {"FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "SSSSSSSB", "SSSSSSSB",
     "BBBBBBBB"},
    // middle top
    {"BBBBBBBB", "HHHHHHHH", "HHHHHHHH", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
     "FFFFFFFF"},
    // middle bottom
    {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "SSSSSSSS", "SSSSSSSS",
     "BBBBBBBB"},
};

// The same bevel without the border.
const TColourGlyph ColourGlyphSet2[ButtonGlyphCount] = {
    {"HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHFFFF", "HHHHFFFF", "HHHHFFFF", "HHHHFFFF",
     "HHHHFFFF"},
    {"HHHHHHHS", "HHHHHHSS", "HHHHHSSS", "FFFFSSSS", "FFFFSSSS", "FFFFSSSS", "FFFFSSSS",
     "FFFFSSSS"},
    {"HHHHFFFF", "HHHHFFFF", "HHHHFFFF", "HHHHFFFF", "HHHHFFFF", "HHHSSSSS", "HHSSSSSS",
     "HSSSSSSS"},
    {"FFFFSSSS", "FFFFSSSS", "FFFFSSSS", "FFFFSSSS", "FFFFSSSS", "SSSSSSSS", "SSSSSSSS",
     "SSSSSSSS"},
    {"HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
     "FFFFFFFF"},
    {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "SSSSSSSS", "SSSSSSSS",
     "SSSSSSSS"},
};

// Two tones: the border black, highlight and face lit with a black line between them, the
// shadow in alternating pixels.
const TMonoGlyph MonoGlyphSet1[ButtonGlyphCount] = {
    {0x00, 0x7F, 0x7F, 0x60, 0x6F, 0x6F, 0x6F, 0x6F},
    {0x00, 0xFA, 0xFC, 0x02, 0xFC, 0xFA, 0xFC, 0xFA},
    {0x6F, 0x6F, 0x6F, 0x6F, 0x6F, 0x2A, 0x55, 0x00},
    {0xFC, 0xFA, 0xFC, 0xFA, 0xFC, 0xAA, 0x54, 0x00},
    {0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0x55, 0x00},
};

const TMonoGlyph MonoGlyphSet2[ButtonGlyphCount] = {
    {0xFF, 0xFF, 0xE0, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF},
    {0xFD, 0xFA, 0x05, 0xFA, 0xFD, 0xFA, 0xFD, 0xFA},
    {0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xAA, 0x55, 0xAA},
    {0xFD, 0xFA, 0xFD, 0xFA, 0xFD, 0xAA, 0x55, 0xAA},
    {0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0x55, 0xAA},
};
