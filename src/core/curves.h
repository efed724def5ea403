// The curve catalogue: the 21 fixed curves in the order of the command panel,
// and the sweep that turns each into pixels. Free of any widget and of any
// image so that it can be tested, measured and reused alone.
#pragma once

#include "surface.h"

#include <QString>
#include <Qt>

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

// Nearest pixel, ties to even, taken into 64 bits and kept to the low 32 bits
// so that a far-off coordinate wraps instead of saturating.
inline std::int32_t ToPixel(double v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v)));
}

// A floating-point trap: invalid operation, division by zero or overflow,
// its message in the language installed.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void ThrowFault(int raised);

// The flags raised since they were last cleared, of those trapped, read
// once `pixel` is computed. The compiler sees no tie between arithmetic and
// the flags: a rounding that is one instruction rather than a library call
// it would move past the read, to where the pixel is used, and a fault in it
// would go unseen. An empty volatile asm that takes the pixel ties them: the
// pixel must be computed before it, and the read, volatile too, stays after.
inline int RaisedFaults(Pixel pixel)
{
    asm volatile("" : : "r"(pixel.x), "r"(pixel.y));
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

inline void ThrowIfFaulted(Pixel pixel)
{
    if (const int raised = RaisedFaults(pixel)) [[unlikely]]
        ThrowFault(raised);
}

// Whether a sweep checks each sample for a floating-point fault. The program
// always does; the benchmark's bare arithmetic runs the same sweep without,
// so that it can never drift from what the program computes.
enum class FaultCheck { On, Off };

// Samples the parameter from `first`, adding `step` each time, until it
// exceeds `last`. Each sample's pixel is checked for a floating-point fault
// before it is plotted, so a fault ends the sweep with the earlier points
// plotted and the faulting one not.
template <FaultCheck check = FaultCheck::On, class PixelAt, class Plot>
void Sweep(double first, double step, double last, PixelAt pixelAt, Plot plot)
{
    if constexpr (check == FaultCheck::On)
        std::feclearexcept(kTrappedFaults);
    double p = first;
    do {
        const Pixel pixel = pixelAt(p);
        if constexpr (check == FaultCheck::On)
            ThrowIfFaulted(pixel);
        plot(pixel);
        p += step;
    } while (!(p > last));
}

enum class Family { Cartesian, Polar };

// A curve as the panel names it: its family and its number within it.
struct CurveId {
    Family family;
    int number;
    friend bool operator==(CurveId, CurveId) = default;
};

struct CartesianPoint {
    double X;
    double Y;
};

// One curve: who it is, its pixels per curve unit, where its sweep ends and
// its formula, with what a person reads of it beside the arithmetic. A
// Cartesian curve has `point`, X(t) and Y(t); a polar curve has `radius`,
// r(θ), where `k` is the per-drawing counter that polar curve 9 reads and
// steps.
struct Curve {
    CurveId id;
    std::int32_t scale;
    double last;
    CartesianPoint (*point)(double t);
    double (*radius)(double theta, std::int32_t& k);
    const char* name;     // on the command line and in file names, in every language
    QKeyCombination key;  // the key that draws it
    const char* equation; // as the arithmetic runs it, in English: translated under "curves"
};

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kCartesianStep = 0.0001;
inline constexpr double kPolarStart = 0.0001;
inline constexpr double kPolarStep = 0.001;
inline constexpr std::int32_t kPolarInitialK = 4;

inline constexpr std::size_t kCurveCount = 21;

// Every curve in panel order: Cartesian 1-12, then polar 1-9.
extern const std::array<Curve, kCurveCount> kCatalogue;

// The curve with that identity, or nullptr when there is none.
const Curve* Find(CurveId id);

// "Polar curve 2", in the language installed, as every text below.
QString Title(const Curve& curve);
// The title, the equation and the sweep as it runs, its numbers as the
// default locale writes them: "Polar curve 2: r = cos(7θ/2) + 1/4, θ from
// 0.0001 to 4π in steps of 0.001".
QString Text(const Curve& curve);
// The curve of that command-line name, or nullptr.
const Curve* FindByName(const QString& name);

// The geometry a drawing of the curve uses on a surface of the given size:
// the surface's bounds and the curve's scale.
SurfaceGeometry GeometryFor(const Curve& curve, std::int32_t width, std::int32_t height);

// Sweeps a Cartesian curve with g's Scale and centre, handing each pixel to
// plot.
template <FaultCheck check = FaultCheck::On, class Plot>
void SweepCartesian(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    Sweep<check>(0.0, kCartesianStep, curve.last, [&](double t) {
        const CartesianPoint p = curve.point(t);
        return Pixel{ToPixel(scale * p.X + xCenter), ToPixel(scale * p.Y + yCenter)};
    }, plot);
}

// The same for a polar curve; returns the final value of its counter k.
template <FaultCheck check = FaultCheck::On, class Plot>
std::int32_t SweepPolar(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    std::int32_t k = kPolarInitialK;
    Sweep<check>(kPolarStart, kPolarStep, curve.last, [&](double theta) {
        const double scaled = scale * curve.radius(theta, k);
        return Pixel{ToPixel(std::cos(theta) * scaled + xCenter),
                     ToPixel(std::sin(theta) * scaled + yCenter)};
    }, plot);
    return k;
}

// The one sweep of any curve, as the program, its tests and its benchmark
// run it.
template <FaultCheck check = FaultCheck::On, class Plot>
void SweepCurve(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    if (curve.id.family == Family::Cartesian)
        SweepCartesian<check>(curve, g, plot);
    else
        SweepPolar<check>(curve, g, plot);
}

} // namespace curves
