// The pictures of the block diagram, drawn as text: '#' an ink pixel, '.' an empty one.
// Empty pixels are colour 16 (index 15). A one-plane picture keeps its empty pixels as set
// bits and its ink as cleared bits; a four-plane picture holds each pixel's index.
#include <cstring>
#include <vector>

#include "dos/data/BlockDiagram.h"
#include "dos/data/Wiring.h"

namespace {

constexpr uint8_t EmptyIndex = 15;

std::vector<uint8_t> PackArt(const char* const* Rows, int Height, int Planes, uint8_t Ink)
{
    const int width = static_cast<int>(std::strlen(Rows[0]));
    const int stride = (width + 7) / 8;
    const size_t planeSize = static_cast<size_t>(stride) * Height;
    std::vector<uint8_t> bits(planeSize * Planes, 0);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t index = Rows[y][x] == '#' ? Ink : EmptyIndex;
            for (int p = 0; p < Planes; ++p) {
                const bool set = Planes == 1 ? index == EmptyIndex : ((index >> p) & 1) != 0;
                if (set)
                    bits[p * planeSize + static_cast<size_t>(y) * stride + x / 8] |=
                        0x80 >> (x % 8);
            }
        }
    return bits;
}

TPictureRecord Record(const char* const* Rows, int Height, int Planes, uint8_t Ink)
{
    static std::vector<std::vector<uint8_t>> store;
    store.push_back(PackArt(Rows, Height, Planes, Ink));
    return {Height, static_cast<int>(std::strlen(Rows[0])), Planes, store.back().data()};
}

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

const TPictureRecord SmallResistorPicture = Record(SmallResistorArt, 25, 1, InsideInk);
const TPictureRecord ResistorPicture = Record(ResistorArt, 31, 4, WiringInk);
const TPictureRecord CapacitorPicture = Record(CapacitorArt, 19, 4, WiringInk);
const TPictureRecord CapacitorValuePicture = Record(CapacitorValueArt, 10, 4, LabelInk);
