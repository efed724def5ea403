#include "curves.h"

#include <cmath>

namespace curves {

using std::cos;
using std::sin;

SurfaceGeometry BoundsFor(std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g;
    g.XMax = width - 1;
    g.YMax = height - 1;
    g.XCenter = g.XMax / 2;
    g.YCenter = g.YMax / 2;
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

// Products k·t are the double k times t; sums run left to right as written.
const std::array<CartesianCurve, 12> kCartesianCurves = {{
    {120, [](double t) { return CartesianPoint{cos(t) + sin(4.0 * t), sin(3.0 * t) + cos(2.0 * t)}; }},
    {200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(sin(2.0 * t) + t)}; }},
    {200, [](double t) { return CartesianPoint{cos(t), sin(sin(5.0 * t) + t)}; }},
    {200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(cos(5.0 * t) + t)}; }},
    {200, [](double t) { return CartesianPoint{cos(5.0 * t), sin(cos(5.0 * t) + t)}; }},
    {120, [](double t) { return CartesianPoint{sin(5.0 * t) + cos(3.0 * t), cos(6.0 * t) + sin(2.0 * t)}; }},
    {60, [](double t) { return CartesianPoint{4.0 * sin(t) + cos(5.0 * t), 2.0 * sin(5.0 * t) + cos(3.0 * t)}; }},
    {120, [](double t) { return CartesianPoint{sin(10.0 * t) + cos(5.0 * t), sin(5.0 * t) + cos(2.0 * t)}; }},
    {80, [](double t) {
         const double bracket = (2.0 - sin(7.0 * t)) - 0.5 * cos(30.0 * t);
         return CartesianPoint{cos(t) * bracket, sin(t) * bracket};
     }},
    {90, [](double t) { return CartesianPoint{2.5 * sin(t) - sin(20.0 * t), cos(t) - sin(t) * cos(40.0 * t)}; }},
    {250, [](double t) { return CartesianPoint{sin(cos(100.0 * t) + t), cos(sin(100.0 * t) + t)}; }},
    {100, [](double t) { return CartesianPoint{2.0 * sin(t) - sin(80.0 * t), cos(t) - sin(t) * cos(80.0 * t)}; }},
}};

const std::array<PolarCurve, 9> kPolarCurves = {{
    {40, 6.283185307179586, [](double th, std::int32_t&) { return 7.0 * sin(3.0 * th); }},
    {240, 12.566370614359172, [](double th, std::int32_t&) { return cos((7.0 * th) * 0.5) + 0.25; }},
    {50, 6.283185307179586, [](double th, std::int32_t&) {
         return -1.0 * ((3.5 * cos(12.0 * th)) * cos(10.0 * th) + 3.0 * sin(th));
     }},
    {160, 31.41592653589793, [](double th, std::int32_t&) {
         const double a = sin(9.0 * th) - cos(6.0 * th);
         return cos(a) + sin(4.0 * a);
     }},
    {170, 25.132741228718345, [](double th, std::int32_t&) {
         // The cube keeps the sign of s.
         const double s = sin(7.0 * th);
         const double c = cos(1.4 * th);
         return s * (s * s) + c * c;
     }},
    {40, 31.41592653589793, [](double th, std::int32_t&) { return 7.0 * (sin(th) / th); }},
    {90, 31.41592653589793, [](double th, std::int32_t&) { return sin((3.0 * th) / 5.0) + 2.0; }},
    {280, 62.83185307179586, [](double th, std::int32_t&) { return cos((9.0 * th) / 10.0); }},
    {8, 31.41592653589793, [](double th, std::int32_t& k) {
         // After the first turn the multiplier grows with every point,
         // scattering the points into a radial spray.
         const std::int32_t m = 2 * (k - 1);
         const double r = 6.0 / sin(static_cast<double>(m) * th);
         if (th > kTwoPi)
             ++k;
         return r;
     }},
}};

const CartesianCurve* FindCartesian(int n)
{
    return n >= 1 && n <= int(kCartesianCurves.size()) ? &kCartesianCurves[n - 1] : nullptr;
}

const PolarCurve* FindPolar(int n)
{
    return n >= 1 && n <= int(kPolarCurves.size()) ? &kPolarCurves[n - 1] : nullptr;
}

} // namespace curves
