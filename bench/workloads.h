// What the benchmarks measure, defined once for the wall-time table and the
// instruction counts: a command as a click runs it, its floor, and the bare
// arithmetic of its curve. Each leaves its results where the compiler must
// assume they are read, so that no work moves out of a measured region.
#pragma once

#include "curve_texts.h"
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

// The command: the drawing a click runs (curves::Draw: bounds, clear, the
// curve's scale, the curve), on a canvas of the surface's size (redrawing
// what a click on the same button left).
inline void Command(render::PlotCanvas& canvas, const curves::Curve& c)
{
    render::Draw(canvas, c);
    Escape(canvas.Picture().constBits());
}

// The floor: the program's own sweep, fault check included, writing each
// pixel into a plain array instead of the surface.
inline void Floor(const curves::Curve& c, std::vector<curves::Pixel>& pixels)
{
    curves::Pixel* out = pixels.data();
    curves::SweepCurve(c, curves::GeometryFor(c, qtlayer::kSurfaceSize.width(), qtlayer::kSurfaceSize.height()),
                       [&out](curves::Pixel p) { *out++ = p; });
    Escape(pixels.data());
}

// The bare arithmetic: the program's own sweep without its fault check, the
// two coordinates of each sample summed instead of stored: the parameter's
// step, the curve's formulas and both roundings, and nothing else.
inline std::int64_t BareArithmetic(const curves::Curve& c)
{
    std::int64_t sum = 0;
    curves::SweepCurve<curves::FaultCheck::Off>(c,
                                                curves::GeometryFor(c, qtlayer::kSurfaceSize.width(),
                                                                    qtlayer::kSurfaceSize.height()),
                                                [&sum](curves::Pixel p) {
                                                    sum += p.x;
                                                    sum += p.y;
                                                });
    Escape(&sum);
    return sum;
}

// Enough room for the longest sweep's pixels.
inline std::vector<curves::Pixel> PixelBuffer()
{
    return std::vector<curves::Pixel>(70000);
}

} // namespace bench
