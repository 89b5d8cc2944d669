#include "platform/vcl/Surface.h"

#include <algorithm>

namespace Raster {

Surface::Surface(uint32_t* pixels, int64_t width, int64_t height, std::ptrdiff_t pitch)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return;
    FBits = reinterpret_cast<std::byte*>(pixels);
    FPitch = pitch;
    FWidth = width;
    FHeight = height;
}

void Surface::Fill(int64_t l, int64_t t, int64_t r, int64_t b, uint32_t c)
{
    t = std::max<int64_t>(t, 0);
    b = std::min<int64_t>(b, FHeight);
    for (int64_t y = t; y < b; ++y)
        Span(l, r - 1, y, c);
}

}  // namespace Raster
