/*
 * Packs pictures drawn as text into bit planes, one whole plane after another, leftmost pixel in
 * the highest bit.
 */
#include "dos/data/Pictures.h"

#include <cstring>
#include <deque>
#include <vector>

TPictureRecord PictureFromArt(const char* const* Rows, int Height, int Planes, TArtIndex IndexOf,
                              uint8_t Ink)
{
    // The returned record only points at the bits, and a deque leaves earlier elements in place as
    // it grows.
    static std::deque<std::vector<uint8_t>> store;
    const int width = static_cast<int>(std::strlen(Rows[0]));
    // Rows fill whole bytes: 9 pixels take 2.
    const int stride = (width + 7) / 8;
    const size_t planeSize = static_cast<size_t>(stride) * Height;
    std::vector<uint8_t>& bits = store.emplace_back(planeSize * Planes, 0);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t index = IndexOf(Rows[y][x], Ink);
            for (int p = 0; p < Planes; ++p)
                if ((index >> p) & 1)
                    bits[p * planeSize + static_cast<size_t>(y) * stride + x / 8] |=
                        0x80 >> (x % 8);
        }
    return {Height, width, Planes, bits.data()};
}
