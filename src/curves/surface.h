// The drawing surface's size and the geometry a drawing derives from it.
#pragma once

#include "pixel.h"

#include <cstdint>

namespace curves {

// The drawing surface inside the plot panel.
inline constexpr std::int32_t kSurfaceWidth = 700;
inline constexpr std::int32_t kSurfaceHeight = 700;

// Every panel of the window, the surface's among them, is framed by a bevel
// this wide: a 1-pixel raised line outside, a 1-pixel lowered one inside.
inline constexpr std::int32_t kBevelWidth = 2;

// A picture's pixel on paper is 1/96 inch, CSS's pixel: the surface's 700
// are 18.5 cm at every scale. PNG says it per metre.
inline constexpr int kDotsPerInch = 96;
inline constexpr int kDotsPerMetre = int(kDotsPerInch / 0.0254 + 0.5);
static_assert(kDotsPerMetre == 3780);

// Whether the pixel lies on a surface of that size.
constexpr bool OnSurface(Pixel p, std::int32_t width = kSurfaceWidth, std::int32_t height = kSurfaceHeight)
{
    return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

// Extents and origin of the surface, and the pixels per curve unit of the
// curve being drawn.
struct SurfaceGeometry {
    std::int32_t XMax = 0;
    std::int32_t YMax = 0;
    std::int32_t XCenter = 0;
    std::int32_t YCenter = 0;
    std::int32_t Scale = 0;
};

// Extents and origin for a surface of the given size; Scale is left at 0.
SurfaceGeometry BoundsFor(std::int32_t width, std::int32_t height);

} // namespace curves
