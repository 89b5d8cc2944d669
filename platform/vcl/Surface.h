#pragma once
// A plain surface of 32-bit pixels: Width x Height pixels in rows Pitch bytes apart, the
// first row at the given address. It knows nothing of the pixels' format nor of any
// window system, and it clips for its callers: writes off the surface are ignored, reads
// off it give a value the caller names. Coordinates are 64-bit so that far-off geometry
// cannot overflow on its way to the clip. A surface without pixels (null address or an
// empty size) is valid and takes every write without effect.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Raster {

class Surface {
public:
    Surface() = default;
    Surface(uint32_t* pixels, int64_t width, int64_t height, std::ptrdiff_t pitch);

    int64_t Width() const { return FWidth; }
    int64_t Height() const { return FHeight; }
    std::ptrdiff_t Pitch() const { return FPitch; }
    bool Contains(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < FWidth && y < FHeight;
    }

    // Row y, for 0 <= y < Height.
    uint32_t* Row(int64_t y) { return reinterpret_cast<uint32_t*>(FBits + y * FPitch); }
    const uint32_t* Row(int64_t y) const
    {
        return reinterpret_cast<const uint32_t*>(FBits + y * FPitch);
    }

    // The pixel at (x, y); off the surface: outside.
    uint32_t Pixel(int64_t x, int64_t y, uint32_t outside) const
    {
        return Contains(x, y) ? Row(y)[x] : outside;
    }

    void Plot(int64_t x, int64_t y, uint32_t c)
    {
        if (Contains(x, y))
            Row(y)[x] = c;
    }
    // Pixels x0..x1 (inclusive) of row y.
    void Span(int64_t x0, int64_t x1, int64_t y, uint32_t c)
    {
        if (y < 0 || y >= FHeight)
            return;
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min<int64_t>(x1, FWidth - 1);
        if (x0 <= x1)
            FillRow(Row(y) + x0, x1 - x0 + 1, c);
    }
    // Columns l..r - 1 of rows t..b - 1: right and bottom excluded. Clipped once, then
    // filled row by row.
    void Fill(int64_t l, int64_t t, int64_t r, int64_t b, uint32_t c)
    {
        l = std::max<int64_t>(l, 0);
        t = std::max<int64_t>(t, 0);
        r = std::min<int64_t>(r, FWidth);
        b = std::min<int64_t>(b, FHeight);
        if (l >= r)
            return;
        for (int64_t y = t; y < b; ++y)
            FillRow(Row(y) + l, r - l, c);
    }

private:
    // n > 0 pixels from p, in blocks of eight that the compiler writes as wide stores.
    static void FillRow(uint32_t* p, int64_t n, uint32_t c)
    {
        uint32_t* const end = p + n;
        for (; end - p >= 8; p += 8)
            std::fill_n(p, 8, c);
        std::fill(p, end, c);
    }

    std::byte* FBits = nullptr;
    std::ptrdiff_t FPitch = 0;
    int64_t FWidth = 0;
    int64_t FHeight = 0;
};

}  // namespace Raster
