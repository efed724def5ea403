// The one drawing of a command, on any surface: a click in the window, the
// command line's picture, the benchmark and the web page all draw through
// it. A surface gives its bounds (Bounds(), Scale left at 0), paints itself
// cream (Clear()) and hands out a pen (Pen()) that sets a pixel black,
// ignoring those off the surface, and has set them all once it is gone.
#pragma once

#include "catalogue.h"

namespace curves {

// Plots the curve in black with g's Scale and centre, over what is there.
// A floating-point fault ends it with the points before it plotted.
template <class Surface>
void Plot(Surface& surface, const Curve& curve, const SurfaceGeometry& g)
{
    auto pen = surface.Pen();
    SweepCurve(curve, g, [&pen](Pixel p) { pen(p); });
}

// A whole drawing, as a command makes it: bounds, clear, the curve's scale,
// the curve. Returns the geometry it used.
template <class Surface>
SurfaceGeometry Draw(Surface& surface, const Curve& curve)
{
    SurfaceGeometry g = surface.Bounds();
    surface.Clear();
    g.Scale = curve.scale;
    Plot(surface, curve, g);
    return g;
}

} // namespace curves
