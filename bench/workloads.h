// What the benchmarks measure, defined once for the wall-time table and the
// instruction counts: a command as a click runs it, its floor, and the bare
// arithmetic of its curve. Each leaves its results where the compiler must
// assume they are read, so that no work moves out of a measured region.
#pragma once

#include "curves.h"
#include "layout.h"
#include "plot_canvas.h"
#include "render.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Tells the compiler that the memory behind `p` is read here.
inline void Escape(const void* p)
{
    asm volatile("" : : "g"(p) : "memory");
}

inline std::string Name(const curves::Curve& c)
{
    return (c.id.family == curves::Family::Cartesian ? "cartesian/" : "polar/") + std::to_string(c.id.number);
}

// The command: bounds, clear, the curve's scale, the curve, on a canvas of
// the surface's size (redrawing what a click on the same button left).
inline void Command(PlotCanvas& canvas, const curves::Curve& c)
{
    render::Draw(canvas, c);
    Escape(canvas.Picture().constBits());
}

// The floor: the program's own sweep, fault check included, writing each
// pixel into a plain array instead of the surface.
inline void Floor(const curves::Curve& c, std::vector<curves::Pixel>& pixels)
{
    curves::Pixel* out = pixels.data();
    curves::SweepCurve(c, curves::GeometryFor(c, layout::kSurfaceSize.width(), layout::kSurfaceSize.height()),
                       [&out](curves::Pixel p) { *out++ = p; });
    Escape(pixels.data());
}

// The bare arithmetic: for each sample, the parameter's step, the curve's
// formulas and both roundings exactly as the sweep does them, the two
// coordinates summed; no fault check, no bounds test, no store.
inline std::int64_t BareArithmetic(const curves::Curve& c)
{
    const curves::SurfaceGeometry g =
        curves::GeometryFor(c, layout::kSurfaceSize.width(), layout::kSurfaceSize.height());
    const double scale = g.Scale, xCenter = g.XCenter, yCenter = g.YCenter;
    std::int64_t sum = 0;
    if (c.id.family == curves::Family::Cartesian) {
        double t = 0.0;
        do {
            const curves::CartesianPoint p = c.point(t);
            sum += curves::ToPixel(scale * p.X + xCenter);
            sum += curves::ToPixel(scale * p.Y + yCenter);
            t += curves::kCartesianStep;
        } while (!(t > c.last));
    } else {
        std::int32_t k = curves::kPolarInitialK;
        double theta = curves::kPolarStart;
        do {
            const double scaled = scale * c.radius(theta, k);
            sum += curves::ToPixel(std::cos(theta) * scaled + xCenter);
            sum += curves::ToPixel(std::sin(theta) * scaled + yCenter);
            theta += curves::kPolarStep;
        } while (!(theta > c.last));
    }
    Escape(&sum);
    return sum;
}

// Enough room for the longest sweep's pixels.
inline std::vector<curves::Pixel> PixelBuffer()
{
    return std::vector<curves::Pixel>(70000);
}

} // namespace bench
