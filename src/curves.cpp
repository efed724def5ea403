/*
 * Holds the 21 curves as a constant table of formulas, with the surface geometry they are drawn
 * on, a lookup by identity and the turning of floating-point flags into exceptions. An entry fills
 * either point or radius and leaves the other null, so its family tells which one may be called.
 * The formulas keep no state of their own; only polar curve 9 changes anything, the counter its
 * caller passes in.
 */
#include "curves.h"

#include <cmath>

namespace curves {

using std::cos;
using std::sin;

SurfaceGeometry BoundsFor(std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g;
    // XMax and YMax are last pixel indices, and the centre is their half rounded toward zero: a
    // width of 708 gives XMax 707 and XCenter 353.
    g.XMax = width - 1;
    g.YMax = height - 1;
    g.XCenter = g.XMax / 2;
    g.YCenter = g.YMax / 2;
    return g;
}

SurfaceGeometry GeometryFor(const Curve& curve, std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g = BoundsFor(width, height);
    // Sweeps multiply curve units by this field, so leaving it at its default of 0 would collapse
    // the drawing onto the centre.
    g.Scale = curve.scale;
    return g;
}

// A division by zero or an overflow yields an infinity whose conversion to a
// pixel then raises invalid as well; the earlier fault is the one to name.
void ThrowFault(int raised)
{
    if (raised & FE_DIVBYZERO)
        throw FloatingPointError("Division by zero");
    if (raised & FE_OVERFLOW)
        throw FloatingPointError("Floating point overflow");
    throw FloatingPointError("Invalid floating point operation");
}

namespace {

// Every Cartesian curve sweeps t over one turn.
constexpr Curve Cartesian(int n, std::int32_t scale, CartesianPoint (*point)(double))
{
    return {{Family::Cartesian, n}, scale, kTwoPi, point, nullptr};
}

// thetaMax varies by curve, as some take several turns to close: after one turn the cosine in
// curve 2 has moved on by 7π and changed sign, so that curve runs to 4π.
constexpr Curve Polar(int n, std::int32_t scale, double thetaMax, double (*radius)(double, std::int32_t&))
{
    return {{Family::Polar, n}, scale, thetaMax, nullptr, radius};
}

} // namespace

// Products k·t are the double k times t; sums run left to right as written.
const std::array<Curve, kCurveCount> kCatalogue = {{
    Cartesian(1, 120, [](double t) { return CartesianPoint{cos(t) + sin(4.0 * t), sin(3.0 * t) + cos(2.0 * t)}; }),
    Cartesian(2, 200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(sin(2.0 * t) + t)}; }),
    Cartesian(3, 200, [](double t) { return CartesianPoint{cos(t), sin(sin(5.0 * t) + t)}; }),
    Cartesian(4, 200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(5, 200, [](double t) { return CartesianPoint{cos(5.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(6, 120, [](double t) { return CartesianPoint{sin(5.0 * t) + cos(3.0 * t), cos(6.0 * t) + sin(2.0 * t)}; }),
    Cartesian(7, 60, [](double t) { return CartesianPoint{4.0 * sin(t) + cos(5.0 * t), 2.0 * sin(5.0 * t) + cos(3.0 * t)}; }),
    Cartesian(8, 120, [](double t) { return CartesianPoint{sin(10.0 * t) + cos(5.0 * t), sin(5.0 * t) + cos(2.0 * t)}; }),
    Cartesian(9, 80, [](double t) {
        // The factor shared by X and Y is the distance from the centre at angle t; it stays at or
        // above 2 - 1 - 0.5 = 0.5, so the curve never reaches the origin.
        const double bracket = (2.0 - sin(7.0 * t)) - 0.5 * cos(30.0 * t);
        return CartesianPoint{cos(t) * bracket, sin(t) * bracket};
    }),
    Cartesian(10, 90, [](double t) { return CartesianPoint{2.5 * sin(t) - sin(20.0 * t), cos(t) - sin(t) * cos(40.0 * t)}; }),
    Cartesian(11, 250, [](double t) { return CartesianPoint{sin(cos(100.0 * t) + t), cos(sin(100.0 * t) + t)}; }),
    Cartesian(12, 100, [](double t) { return CartesianPoint{2.0 * sin(t) - sin(80.0 * t), cos(t) - sin(t) * cos(80.0 * t)}; }),

    Polar(1, 40, 6.283185307179586, [](double th, std::int32_t&) { return 7.0 * sin(3.0 * th); }),
    Polar(2, 240, 12.566370614359172, [](double th, std::int32_t&) { return cos((7.0 * th) * 0.5) + 0.25; }),
    Polar(3, 50, 6.283185307179586, [](double th, std::int32_t&) {
        return -1.0 * ((3.5 * cos(12.0 * th)) * cos(10.0 * th) + 3.0 * sin(th));
    }),
    Polar(4, 160, 31.41592653589793, [](double th, std::int32_t&) {
        const double a = sin(9.0 * th) - cos(6.0 * th);
        return cos(a) + sin(4.0 * a);
    }),
    Polar(5, 170, 25.132741228718345, [](double th, std::int32_t&) {
        // The cube keeps the sign of s.
        const double s = sin(7.0 * th);
        const double c = cos(1.4 * th);
        return s * (s * s) + c * c;
    }),
    Polar(6, 40, 31.41592653589793, [](double th, std::int32_t&) { return 7.0 * (sin(th) / th); }),
    Polar(7, 90, 31.41592653589793, [](double th, std::int32_t&) { return sin((3.0 * th) / 5.0) + 2.0; }),
    Polar(8, 280, 62.83185307179586, [](double th, std::int32_t&) { return cos((9.0 * th) / 10.0); }),
    Polar(9, 8, 31.41592653589793, [](double th, std::int32_t& k) {
        // After the first turn the multiplier grows with every point,
        // scattering the points into a radial spray.
        const std::int32_t m = 2 * (k - 1);
        const double r = 6.0 / sin(static_cast<double>(m) * th);
        // k is stepped after m was taken, so the sample that first passes 2π still uses m = 6 and
        // the next one uses 8. The picture therefore depends on exactly one call per sample, in
        // order.
        if (th > kTwoPi)
            ++k;
        return r;
    }),
}};

const Curve* Find(CurveId id)
{
    for (const Curve& curve : kCatalogue)
        if (curve.id == id)
            return &curve;
    return nullptr;
}

} // namespace curves
