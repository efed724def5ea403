/*
 * Holds the table that pairs each curve's formula with its scale, sweep end, key and texts,
 * together with the lookups and accessors that read it. Two constexpr helpers build the rows, each
 * filling the one formula pointer its family uses and leaving the other null. The sweeps declared
 * in the header pick the pointer by the row's family, so family and pointer must agree. Row order
 * matters as well: Find works out a position from family and number, and IndexOf turns a row's
 * address back into that position.
 */
#include "catalogue.h"

#include "texts.h"

#include <cmath>

namespace curves {

using std::cos;
using std::sin;

SurfaceGeometry GeometryFor(const Curve& curve, std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g = BoundsFor(width, height);
    // The scale is a fixed number of pixels per curve unit and takes no account of width or
    // height, so a larger surface does not enlarge the curve.
    g.Scale = curve.scale;
    return g;
}

namespace {

// Every Cartesian curve sweeps t over one turn.
constexpr Curve Cartesian(int n, const char* name, Key key, const char* equation, std::int32_t scale,
                          CartesianPoint (*point)(double))
{
    // The null radius is never called, because SweepCurve sends a Cartesian row to SweepCartesian,
    // which uses only point.
    return {{Family::Cartesian, n}, scale, kTwoPi, point, nullptr, name, key, equation};
}

// The sweep's end differs by curve because a fractional multiple of θ needs several turns to
// close. For cos(7θ/2), one turn adds 7π, which flips the cosine's sign; two turns add 14π, and
// the curve meets its start at 4π.
constexpr Curve Polar(int n, const char* name, Key key, const char* equation, std::int32_t scale, double thetaMax,
                      double (*radius)(double, std::int32_t&))
{
    return {{Family::Polar, n}, scale, thetaMax, nullptr, radius, name, key, equation};
}

// The polar sweeps' ends, each the very double it has always been.
constexpr double kPi4 = 4 * kPi;
constexpr double kPi8 = 8 * kPi;
constexpr double kPi10 = 10 * kPi;
// For cos(9θ/10), 10π adds only 9π to the angle and the radius comes back negated; 20π adds 18π,
// nine whole periods.
constexpr double kPi20 = 20 * kPi;
// The comparison is exact on purpose. Multiplying by 2, 4 or 8 changes only a double's exponent,
// but 10 and 20 can round, and a different result stops the build instead of moving a sweep's last
// point.
static_assert(kTwoPi == 6.283185307179586 && kPi4 == 12.566370614359172 && kPi8 == 25.132741228718345
              && kPi10 == 31.41592653589793 && kPi20 == 62.83185307179586);

} // namespace

// Products k·t are the double k times t; sums run left to right as written.
const std::array<Curve, kCurveCount> kCatalogue = {{
    Cartesian(1, "parametrique-1", FunctionKey(1),
        SINUVEL_TRANSLATE_NOOP("curves", "x = cos t + sin 4t, y = sin 3t + cos 2t"),
        120, [](double t) { return CartesianPoint{cos(t) + sin(4.0 * t), sin(3.0 * t) + cos(2.0 * t)}; }),
    Cartesian(2, "parametrique-2", FunctionKey(2),
        SINUVEL_TRANSLATE_NOOP("curves", "x = sin 2t, y = sin(sin 2t + t)"),
        200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(sin(2.0 * t) + t)}; }),
    Cartesian(3, "parametrique-3", FunctionKey(3),
        SINUVEL_TRANSLATE_NOOP("curves", "x = cos t, y = sin(sin 5t + t)"),
        200, [](double t) { return CartesianPoint{cos(t), sin(sin(5.0 * t) + t)}; }),
    Cartesian(4, "parametrique-4", FunctionKey(4),
        SINUVEL_TRANSLATE_NOOP("curves", "x = sin 2t, y = sin(cos 5t + t)"),
        200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(5, "parametrique-5", FunctionKey(5),
        SINUVEL_TRANSLATE_NOOP("curves", "x = cos 5t, y = sin(cos 5t + t)"),
        200, [](double t) { return CartesianPoint{cos(5.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(6, "parametrique-6", FunctionKey(6),
        SINUVEL_TRANSLATE_NOOP("curves", "x = sin 5t + cos 3t, y = cos 6t + sin 2t"),
        120, [](double t) { return CartesianPoint{sin(5.0 * t) + cos(3.0 * t), cos(6.0 * t) + sin(2.0 * t)}; }),
    Cartesian(7, "parametrique-7", FunctionKey(7),
        SINUVEL_TRANSLATE_NOOP("curves", "x = 4·sin t + cos 5t, y = 2·sin 5t + cos 3t"),
        60, [](double t) { return CartesianPoint{4.0 * sin(t) + cos(5.0 * t), 2.0 * sin(5.0 * t) + cos(3.0 * t)}; }),
    Cartesian(8, "parametrique-8", FunctionKey(8),
        SINUVEL_TRANSLATE_NOOP("curves", "x = sin 10t + cos 5t, y = sin 5t + cos 2t"),
        120, [](double t) { return CartesianPoint{sin(10.0 * t) + cos(5.0 * t), sin(5.0 * t) + cos(2.0 * t)}; }),
    Cartesian(9, "parametrique-9", FunctionKey(9),
        SINUVEL_TRANSLATE_NOOP("curves", "x = cos t · (2 − sin 7t − ½·cos 30t), y = sin t · (2 − sin 7t − ½·cos 30t)"),
        80, [](double t) {
        // Used as the distance from the centre for both coordinates. It stays between 0.5 and 3.5,
        // so at scale 80 the curve keeps from 40 to 280 pixels away from the centre.
        const double bracket = (2.0 - sin(7.0 * t)) - 0.5 * cos(30.0 * t);
        return CartesianPoint{cos(t) * bracket, sin(t) * bracket};
    }),
    Cartesian(10, "parametrique-10", FunctionKey(10),
        SINUVEL_TRANSLATE_NOOP("curves", "x = 2.5·sin t − sin 20t, y = cos t − sin t · cos 40t"),
        90, [](double t) { return CartesianPoint{2.5 * sin(t) - sin(20.0 * t), cos(t) - sin(t) * cos(40.0 * t)}; }),
    Cartesian(11, "parametrique-11", FunctionKey(11),
        SINUVEL_TRANSLATE_NOOP("curves", "x = sin(cos 100t + t), y = cos(sin 100t + t)"),
        250, [](double t) { return CartesianPoint{sin(cos(100.0 * t) + t), cos(sin(100.0 * t) + t)}; }),
    Cartesian(12, "parametrique-12", FunctionKey(12),
        SINUVEL_TRANSLATE_NOOP("curves", "x = 2·sin t − sin 80t, y = cos t − sin t · cos 80t"),
        100, [](double t) { return CartesianPoint{2.0 * sin(t) - sin(80.0 * t), cos(t) - sin(t) * cos(80.0 * t)}; }),

    Polar(1, "polaire-1", FunctionKey(1, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = 7·sin 3θ"),
        40, kTwoPi, [](double th, std::int32_t&) { return 7.0 * sin(3.0 * th); }),
    Polar(2, "polaire-2", FunctionKey(2, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = cos(7θ/2) + 1/4"),
        240, kPi4, [](double th, std::int32_t&) { return cos((7.0 * th) * 0.5) + 0.25; }),
    Polar(3, "polaire-3", FunctionKey(3, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = −(3.5·cos 12θ · cos 10θ + 3·sin θ)"),
        50, kTwoPi, [](double th, std::int32_t&) {
        // A negative radius is meaningful: PolarOnSurface multiplies it in as it is, which puts
        // the point on the opposite side of the centre.
        return -1.0 * ((3.5 * cos(12.0 * th)) * cos(10.0 * th) + 3.0 * sin(th));
    }),
    Polar(4, "polaire-4", FunctionKey(4, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = cos a + sin 4a, where a = sin 9θ − cos 6θ"),
        160, kPi10, [](double th, std::int32_t&) {
        const double a = sin(9.0 * th) - cos(6.0 * th);
        // Each term lies between −1 and 1, so |r| is at most 2, or 320 pixels at scale 160.
        return cos(a) + sin(4.0 * a);
    }),
    Polar(5, "polaire-5", FunctionKey(5, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = (sin 7θ)³ + (cos 1.4θ)²"),
        170, kPi8, [](double th, std::int32_t&) {
        // The cube keeps the sign of s.
        const double s = sin(7.0 * th);
        const double c = cos(1.4 * th);
        // The square is never negative, so r runs from −1 to 2 at the widest, at most 340 pixels
        // at scale 170.
        return s * (s * s) + c * c;
    }),
    Polar(6, "polaire-6", FunctionKey(6, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = 7·(sin θ / θ)"),
        40, kPi10, [](double th, std::int32_t&) { return 7.0 * (sin(th) / th); }),
    Polar(7, "polaire-7", FunctionKey(7, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = sin(3θ/5) + 2"),
        90, kPi10, [](double th, std::int32_t&) { return sin((3.0 * th) / 5.0) + 2.0; }),
    Polar(8, "polaire-8", FunctionKey(8, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = cos(9θ/10)"),
        280, kPi20, [](double th, std::int32_t&) { return cos((9.0 * th) / 10.0); }),
    Polar(9, "polaire-9", FunctionKey(9, true),
        SINUVEL_TRANSLATE_NOOP("curves", "r = 6 / sin(mθ), where m is 6 up to 2π, then grows by 2 at every point"),
        8, kPi10, [](double th, std::int32_t& k) {
        // After the first turn the multiplier grows with every point,
        // scattering the points into a radial spray.
        const std::int32_t m = 2 * (k - 1);
        // Since |sin| is at most 1, |r| is at least 6, which leaves a disc of 48 pixels' radius
        // empty at scale 8. Near a zero of the sine r becomes huge and the point lands far outside
        // the surface.
        const double r = 6.0 / sin(static_cast<double>(m) * th);
        // The step comes after r is computed, so the first point past 2π still uses 6 and the next
        // one 8. The result therefore depends on calls made in order, once per point, with a k
        // that SweepPolar starts afresh at 4.
        if (th > kTwoPi)
            ++k;
        return r;
    }),
}};

const Curve* Find(CurveId id)
{
    const int first = id.family == Family::Cartesian ? 0 : kCartesianCount;
    const int count = id.family == Family::Cartesian ? kCartesianCount : kPolarCount;
    // Checked before indexing, since a number out of range could reach the other family's rows:
    // Cartesian 13 would give index 12, which is polar curve 1.
    if (id.number < 1 || id.number > count)
        return nullptr;
    // Polar curve 9 gives 12 + 9 − 1 = 20, the last of the 21 rows.
    return &kCatalogue[std::size_t(first + id.number - 1)];
}

// Matches the whole name, case included. The pointer leads into kCatalogue itself, as IndexOf
// requires; a copied Curve would not do there.
const Curve* FindByName(std::string_view name)
{
    for (const Curve& curve : kCatalogue)
        if (name == curve.name)
            return &curve;
    return nullptr;
}

const char* TitleFormat(const Curve& curve)
{
    return curve.id.family == Family::Cartesian ? SINUVEL_TRANSLATE_NOOP("curves", "Parametric curve %1")
                                                : SINUVEL_TRANSLATE_NOOP("curves", "Polar curve %1");
}

//: The curve's title, its equation, its parameter (t or θ), where the
//: parameter starts, where it ends as a multiple of π, and its step.
const char* const kTextFormat = SINUVEL_TRANSLATE_NOOP("curves", "%1: %2, %3 from %4 to %5π in steps of %6");

const char* ParameterName(const Curve& curve)
{
    return curve.id.family == Family::Cartesian ? "t" : "θ";
}

// Polar sweeps start just above zero because curves 6 and 9 divide by θ and by sin(mθ).
// SweepCartesian writes its own 0.0, so a change to either start must be made in both places.
double FirstValue(const Curve& curve)
{
    return curve.id.family == Family::Cartesian ? 0.0 : kPolarStart;
}

// Returns the constants the sweeps step by. At these steps one Cartesian turn and the 20π polar
// sweep both take about 62,832 steps.
double StepOf(const Curve& curve)
{
    return curve.id.family == Family::Cartesian ? kCartesianStep : kPolarStep;
}

long LastInPi(const Curve& curve)
{
    // Rounds because the quotient may fall just below a whole number, where truncation would lose
    // one. This suits ends that are whole multiples of π; an end at 2.4π would read as 2.
    return std::lround(curve.last / kPi);
}

} // namespace curves
