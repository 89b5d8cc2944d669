/*
 * Wraps pixels that the caller keeps; a null address or an empty size leaves the default,
 * pixel-less surface.
 */
#include "platform/vcl/Surface.h"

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

}  // namespace Raster
