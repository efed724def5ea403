/*
 * Derives a surface's last pixel indices and centre: width 700 gives XMax 699, XCenter 349.
 */
#include "surface.h"

namespace curves {

SurfaceGeometry BoundsFor(std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g;
    g.XMax = width - 1;
    g.YMax = height - 1;
    g.XCenter = g.XMax / 2;
    g.YCenter = g.YMax / 2;
    return g;
}

} // namespace curves
