// The curve catalogue: the 21 fixed curves in the order of the command panel,
// and the sweep that turns each into pixels. Standard C++ only, so that the
// program, its tests, its benchmark and the web page compute alike.
#pragma once

#include "key.h"
#include "surface.h"
#include "sweep.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace curves {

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
    Key key;              // the key that draws it
    const char* equation; // as the arithmetic runs it, in English: translated under "curves"
};

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kCartesianStep = 0.0001;
inline constexpr double kPolarStart = 0.0001;
inline constexpr double kPolarStep = 0.001;
inline constexpr std::int32_t kPolarInitialK = 4;

inline constexpr int kCartesianCount = 12;
inline constexpr int kPolarCount = 9;
inline constexpr std::size_t kCurveCount = kCartesianCount + kPolarCount;

// Every curve in panel order: Cartesian 1-12, then polar 1-9.
extern const std::array<Curve, kCurveCount> kCatalogue;

// The curve with that identity, or nullptr when there is none.
const Curve* Find(CurveId id);
// The curve of that command-line name, or nullptr.
const Curve* FindByName(std::string_view name);
// Its place in the panel, 0 for Cartesian curve 1.
inline std::size_t IndexOf(const Curve& curve)
{
    return std::size_t(&curve - kCatalogue.data());
}

// What a person reads of a curve, in English, translated under "curves":
// its title, "Polar curve %1", and the sentence of its sweep, "%1: %2, %3
// from %4 to %5π in steps of %6" (title, equation, parameter, first value,
// last value in turns of π, step).
const char* TitleFormat(const Curve& curve);
extern const char* const kTextFormat;
const char* ParameterName(const Curve& curve); // "t" or "θ"
double FirstValue(const Curve& curve);
double StepOf(const Curve& curve);
long LastInPi(const Curve& curve);

// The geometry a drawing of the curve uses on a surface of the given size:
// the surface's bounds and the curve's scale.
SurfaceGeometry GeometryFor(const Curve& curve, std::int32_t width, std::int32_t height);

// A sample with the equation's own values, for a plot that takes one: x =
// X(t) and y = Y(t), or r = r(θ), x = r cos θ and y = r sin θ (r is 0 for a
// Cartesian curve).
struct CurveSample {
    double parameter;
    double x;
    double y;
    double r;
    Point point; // on the surface, before rounding
    Pixel pixel;
};

template <class Plot>
inline constexpr bool kTakesCurveSample = std::is_invocable_v<Plot&, const CurveSample&>;

// A point of the curve on the surface, before rounding.
inline Point CartesianOnSurface(CartesianPoint p, double scale, double xCenter, double yCenter)
{
    return Point{scale * p.X + xCenter, scale * p.Y + yCenter};
}
inline Point PolarOnSurface(double theta, double scaledRadius, double xCenter, double yCenter)
{
    return Point{std::cos(theta) * scaledRadius + xCenter, std::sin(theta) * scaledRadius + yCenter};
}

// Sweeps a Cartesian curve with g's Scale and centre, handing each pixel to
// plot (or each CurveSample, to a plot that takes one).
template <FaultCheck check = kFaultCheck, class Plot>
void SweepCartesian(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    if constexpr (kTakesCurveSample<Plot>) {
        CartesianPoint kept{};
        Sweep<check>(
            0.0, kCartesianStep, curve.last,
            [&](double t) {
                kept = curve.point(t);
                return CartesianOnSurface(kept, scale, xCenter, yCenter);
            },
            [&](const Sample& s) {
                plot(CurveSample{s.parameter, kept.X, kept.Y, 0.0, s.point, s.pixel});
            });
    } else {
        Sweep<check>(
            0.0, kCartesianStep, curve.last,
            [&](double t) { return CartesianOnSurface(curve.point(t), scale, xCenter, yCenter); }, plot);
    }
}

// The same for a polar curve; returns the final value of its counter k.
template <FaultCheck check = kFaultCheck, class Plot>
std::int32_t SweepPolar(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    const double scale = g.Scale;
    const double xCenter = g.XCenter;
    const double yCenter = g.YCenter;
    std::int32_t k = kPolarInitialK;
    if constexpr (kTakesCurveSample<Plot>) {
        double r = 0;
        Sweep<check>(
            kPolarStart, kPolarStep, curve.last,
            [&](double theta) {
                r = curve.radius(theta, k);
                return PolarOnSurface(theta, scale * r, xCenter, yCenter);
            },
            [&](const Sample& s) {
                const double theta = s.parameter;
                plot(CurveSample{theta, r * std::cos(theta), r * std::sin(theta), r, s.point, s.pixel});
            });
    } else {
        Sweep<check>(
            kPolarStart, kPolarStep, curve.last,
            [&](double theta) { return PolarOnSurface(theta, scale * curve.radius(theta, k), xCenter, yCenter); },
            plot);
    }
    return k;
}

// The one sweep of any curve, as the program, its tests and its benchmark
// run it.
template <FaultCheck check = kFaultCheck, class Plot>
void SweepCurve(const Curve& curve, const SurfaceGeometry& g, Plot plot)
{
    if (curve.id.family == Family::Cartesian)
        SweepCartesian<check>(curve, g, plot);
    else
        SweepPolar<check>(curve, g, plot);
}

} // namespace curves
