// The curve catalogue: two families of fixed curves and the sweep that turns
// each into pixels. Free of any widget so that it can be tested and measured
// alone; the main window feeds the pixels to its surface.
#pragma once

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace curves {

struct Pixel {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(Pixel, Pixel) = default;
};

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

// Nearest pixel, ties to even, taken into 64 bits and kept to the low 32 bits
// so that a far-off coordinate wraps instead of saturating.
inline std::int32_t ToPixel(double v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v)));
}

// A floating-point trap: invalid operation, division by zero or overflow.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void ThrowFault(int raised);

// The flags raised since they were last cleared, of those trapped.
inline int RaisedFaults()
{
#if defined(__x86_64__)
    // Double arithmetic on x86-64 runs on SSE only, whose flags are in MXCSR
    // at the same bits as FE_*. fetestexcept also reads the x87 status word,
    // and that read stalls the pipeline at every sample: it cost half of a
    // sweep's time.
    return int(__builtin_ia32_stmxcsr()) & kTrappedFaults;
#else
    return std::fetestexcept(kTrappedFaults);
#endif
}

inline void ThrowIfFaulted()
{
    if (const int raised = RaisedFaults()) [[unlikely]]
        ThrowFault(raised);
}

// Samples the parameter from `first`, adding `step` each time, until it
// exceeds `last`. Each sample's pixel is checked for a floating-point fault
// before it is plotted, so a fault ends the sweep with the earlier points
// plotted and the faulting one not.
template <class PixelAt, class Plot>
void Sweep(double first, double step, double last, PixelAt pixelAt, Plot plot)
{
    std::feclearexcept(kTrappedFaults);
    double p = first;
    do {
        const Pixel pixel = pixelAt(p);
        ThrowIfFaulted();
        plot(pixel);
        p += step;
    } while (!(p > last));
}

struct CartesianPoint {
    double X;
    double Y;
};

struct CartesianCurve {
    std::int32_t scale;
    CartesianPoint (*point)(double t);
};

// r(θ); `k` is the per-drawing counter that curve 9 reads and steps.
struct PolarCurve {
    std::int32_t scale;
    double thetaMax;
    double (*radius)(double theta, std::int32_t& k);
};

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kCartesianStep = 0.0001;
inline constexpr double kPolarStart = 0.0001;
inline constexpr double kPolarStep = 0.001;
inline constexpr std::int32_t kPolarInitialK = 4;

extern const std::array<CartesianCurve, 12> kCartesianCurves;
extern const std::array<PolarCurve, 9> kPolarCurves;

// The curve with number n (from 1), or nullptr when there is none.
const CartesianCurve* FindCartesian(int n);
const PolarCurve* FindPolar(int n);

// Sweeps one curve with g's Scale and centre, handing each pixel to plot.
template <class Plot>
void SweepCartesian(const CartesianCurve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    Sweep(0.0, kCartesianStep, kTwoPi, [&](double t) {
        const CartesianPoint p = curve.point(t);
        return Pixel{ToPixel(scale * p.X + xCenter), ToPixel(scale * p.Y + yCenter)};
    }, plot);
}

// Returns the final value of the curve's counter k.
template <class Plot>
std::int32_t SweepPolar(const PolarCurve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    std::int32_t k = kPolarInitialK;
    Sweep(kPolarStart, kPolarStep, curve.thetaMax, [&](double theta) {
        const double scaled = scale * curve.radius(theta, k);
        return Pixel{ToPixel(std::cos(theta) * scaled + xCenter),
                     ToPixel(std::sin(theta) * scaled + yCenter)};
    }, plot);
    return k;
}

} // namespace curves
