// The sweep that turns a parameter's samples into pixels.
#pragma once

#include "fault.h"
#include "pixel.h"

#include <type_traits>

namespace curves {

// How a sweep checks each sample for a floating-point fault: by the
// platform's flags, by the coordinates' values at the rounding (where there
// are no flags), or not at all (the benchmark's bare arithmetic runs the
// program's own sweep that way, so that it can never drift from it).
enum class FaultCheck { Off, Flags, Values };
inline constexpr FaultCheck kFaultCheck = kHasFaultFlags ? FaultCheck::Flags : FaultCheck::Values;

// A sample as the sweep sees it, for a plot that asks for more than its
// pixel: the parameter's value and the point before its rounding.
struct Sample {
    double parameter;
    Point point;
    Pixel pixel;
};

// Samples the parameter from `first`, adding `step` each time, until it
// exceeds `last`. Each sample is checked for a fault before it is plotted,
// so a fault ends the sweep with the earlier points plotted and the faulting
// one not. A plot that takes a Sample gets one; the drawing's takes the pixel
// alone, and its code is the same as if Sample did not exist.
template <FaultCheck check = kFaultCheck, class PointAt, class Plot>
void Sweep(double first, double step, double last, PointAt pointAt, Plot plot)
{
    if constexpr (check == FaultCheck::Flags)
        ClearFaults();
    double p = first;
    do {
        const Point point = pointAt(p);
        if constexpr (check == FaultCheck::Values) {
            if (IsFaultyCoordinate(point.x) || IsFaultyCoordinate(point.y)) [[unlikely]]
                ThrowFaultyCoordinate();
        }
        const Pixel pixel{ToPixel(point.x), ToPixel(point.y)};
        if constexpr (check == FaultCheck::Flags) {
            if (const int raised = RaisedFaults(pixel)) [[unlikely]]
                ThrowFault(raised);
        }
        if constexpr (std::is_invocable_v<Plot&, const Sample&>)
            plot(Sample{p, point, pixel});
        else
            plot(pixel);
        p += step;
    } while (!(p > last));
}

} // namespace curves
