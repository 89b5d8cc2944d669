// The pictures of the block diagram, drawn as text: '#' an ink pixel, '.' an empty one.
// Empty pixels are colour 16 (index 15). The one-plane picture has its ink in colour 1 (index
// 0), so its empty pixels are its set bits.
#include "dos/data/Pictures.h"

namespace {

constexpr uint8_t EmptyIndex = 15;

uint8_t DiagramIndex(char Pixel, uint8_t Ink) { return Pixel == '#' ? Ink : EmptyIndex; }

constexpr uint8_t InsideInk = 0;  // colour 1
constexpr uint8_t WiringInk = 4;  // colour 5
constexpr uint8_t LabelInk = 1;   // colour 2

// Lead in column 3, zigzag peaks right in rows 5, 11, 17 and left in rows 8, 14, 20.
const char* const SmallResistorArt[25] = {
    ".........", "...#.....", "...#.....", "...#.....", "....##...", "......##.", "....##...",
    "..##.....", "##.......", "..##.....", "....##...", "......##.", "....##...", "..##.....",
    "##.......", "..##.....", "....##...", "......##.", "....##...", "..##.....", "##.......",
    "..##.....", "...#.....", "...#.....", "...#.....",
};

// Lead in column 3, zigzag peaks left in rows 6, 12, 18 and right in rows 9, 15, 21.
const char* const ResistorArt[31] = {
    ".........", "...#.....", "...#.....", "...#.....", "...#.....", "..##.....", "##.......",
    "..##.....", "....##...", "......##.", "....##...", "..##.....", "##.......", "..##.....",
    "....##...", "......##.", "....##...", "..##.....", "##.......", "..##.....", "....##...",
    "......##.", "....##...", "...#.....", "...#.....", "...#.....", "...#.....", ".........",
    ".........", ".........", ".........",
};

// Lead in column 10, a straight plate and a plate arched upwards.
const char* const CapacitorArt[19] = {
    "....................", "..........#.........", "..........#.........", "..........#.........",
    "..........#.........", "..........#.........", "..........#.........", "...###############..",
    "....................", "....................", "........#####.......", ".....###..#..###....",
    "...##.....#.....##..", "..........#.........", "..........#.........", "..........#.........",
    "..........#.........", "..........#.........", "..........#.........",
};

// ".001µF" in characters five pixels high.
const char* const CapacitorValueArt[10] = {
    "................................", "................................",
    "................................", "....#...#...#...#..#.###........",
    "...#.#.#.#.##...#..#.#..........", "...#.#.#.#..#...#..#.##.........",
    "...#.#.#.#..#...####.#..........", ".#..#...#..###..#....#..........",
    "................................", "................................",
};

}  // namespace

const TPictureRecord SmallResistorPicture =
    PictureFromArt(SmallResistorArt, 25, 1, DiagramIndex, InsideInk);
const TPictureRecord ResistorPicture = PictureFromArt(ResistorArt, 31, 4, DiagramIndex, WiringInk);
const TPictureRecord CapacitorPicture =
    PictureFromArt(CapacitorArt, 19, 4, DiagramIndex, WiringInk);
const TPictureRecord CapacitorValuePicture =
    PictureFromArt(CapacitorValueArt, 10, 4, DiagramIndex, LabelInk);
