/*
 * Holds the table of curves with the lookups, texts and fault reports that go with it. Each entry
 * carries its formula as a captureless lambda, which the sweep templates call once per sample
 * before scaling the result into pixels with a geometry such as GeometryFor makes. When a sample
 * raises a trapped flag, the sweep calls ThrowFault, which turns the flag into an exception.
 * Equations are stored in English and translated when Text runs, so the table itself does not
 * depend on the language installed.
 */
#include "curves.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace curves {

using std::cos;
using std::sin;

SurfaceGeometry GeometryFor(const Curve& curve, std::int32_t width, std::int32_t height)
{
    SurfaceGeometry g = BoundsFor(width, height);
    // Set after BoundsFor, whose other fields are kept as they are.
    g.Scale = curve.scale;
    return g;
}

// A division by zero or an overflow yields an infinity whose conversion to a
// pixel then raises invalid as well; the earlier fault is the one to name.
void ThrowFault(int raised)
{
    // Invalid is the fallback, named when neither flag below is set. With FE_DIVBYZERO and
    // FE_INVALID both raised, the message is the division's.
    const char* what = QT_TRANSLATE_NOOP("curves", "Invalid floating point operation");
    if (raised & FE_DIVBYZERO)
        what = QT_TRANSLATE_NOOP("curves", "Division by zero");
    else if (raised & FE_OVERFLOW)
        what = QT_TRANSLATE_NOOP("curves", "Floating point overflow");
    // Translated at the throw, so the translator must be installed by then; what() then holds the
    // message as UTF-8.
    throw FloatingPointError(QCoreApplication::translate("curves", what).toStdString());
}

namespace {

// Every Cartesian curve sweeps t over one turn.
constexpr Curve Cartesian(int n, const char* name, QKeyCombination key, const char* equation, std::int32_t scale,
                          CartesianPoint (*point)(double))
{
    // The null is radius: SweepCurve picks the sweep by family, so the family must agree with the
    // formula given.
    return {{Family::Cartesian, n}, scale, kTwoPi, point, nullptr, name, key, equation};
}

// Each polar curve names its own end angle, as some need several turns to close: cos(9θ/10) comes
// back to its start only after 20π, ten turns. Sweeps begin at kPolarStart rather than 0, where
// sin θ / θ would be 0 / 0 and raise FE_INVALID.
constexpr Curve Polar(int n, const char* name, QKeyCombination key, const char* equation, std::int32_t scale,
                      double thetaMax, double (*radius)(double, std::int32_t&))
{
    return {{Family::Polar, n}, scale, thetaMax, nullptr, radius, name, key, equation};
}

constexpr double kPi = kTwoPi / 2;

} // namespace

// Products k·t are the double k times t; sums run left to right as written.
const std::array<Curve, kCurveCount> kCatalogue = {{
    Cartesian(1, "parametrique-1", Qt::Key_F1,
        QT_TRANSLATE_NOOP("curves", "x = cos t + sin 4t, y = sin 3t + cos 2t"),
        120, [](double t) { return CartesianPoint{cos(t) + sin(4.0 * t), sin(3.0 * t) + cos(2.0 * t)}; }),
    Cartesian(2, "parametrique-2", Qt::Key_F2,
        QT_TRANSLATE_NOOP("curves", "x = sin 2t, y = sin(sin 2t + t)"),
        200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(sin(2.0 * t) + t)}; }),
    Cartesian(3, "parametrique-3", Qt::Key_F3,
        QT_TRANSLATE_NOOP("curves", "x = cos t, y = sin(sin 5t + t)"),
        200, [](double t) { return CartesianPoint{cos(t), sin(sin(5.0 * t) + t)}; }),
    Cartesian(4, "parametrique-4", Qt::Key_F4,
        QT_TRANSLATE_NOOP("curves", "x = sin 2t, y = sin(cos 5t + t)"),
        200, [](double t) { return CartesianPoint{sin(2.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(5, "parametrique-5", Qt::Key_F5,
        QT_TRANSLATE_NOOP("curves", "x = cos 5t, y = sin(cos 5t + t)"),
        200, [](double t) { return CartesianPoint{cos(5.0 * t), sin(cos(5.0 * t) + t)}; }),
    Cartesian(6, "parametrique-6", Qt::Key_F6,
        QT_TRANSLATE_NOOP("curves", "x = sin 5t + cos 3t, y = cos 6t + sin 2t"),
        120, [](double t) { return CartesianPoint{sin(5.0 * t) + cos(3.0 * t), cos(6.0 * t) + sin(2.0 * t)}; }),
    Cartesian(7, "parametrique-7", Qt::Key_F7,
        QT_TRANSLATE_NOOP("curves", "x = 4·sin t + cos 5t, y = 2·sin 5t + cos 3t"),
        60, [](double t) { return CartesianPoint{4.0 * sin(t) + cos(5.0 * t), 2.0 * sin(5.0 * t) + cos(3.0 * t)}; }),
    Cartesian(8, "parametrique-8", Qt::Key_F8,
        QT_TRANSLATE_NOOP("curves", "x = sin 10t + cos 5t, y = sin 5t + cos 2t"),
        120, [](double t) { return CartesianPoint{sin(10.0 * t) + cos(5.0 * t), sin(5.0 * t) + cos(2.0 * t)}; }),
    Cartesian(9, "parametrique-9", Qt::Key_F9,
        QT_TRANSLATE_NOOP("curves", "x = cos t · (2 − sin 7t − ½·cos 30t), y = sin t · (2 − sin 7t − ½·cos 30t)"),
        80, [](double t) {
        // Both coordinates share this factor, so it acts as a radius at angle t. It stays between
        // 0.5 and 3.5, which at scale 80 is at most 280 pixels from the centre.
        const double bracket = (2.0 - sin(7.0 * t)) - 0.5 * cos(30.0 * t);
        return CartesianPoint{cos(t) * bracket, sin(t) * bracket};
    }),
    Cartesian(10, "parametrique-10", Qt::Key_F10,
        QT_TRANSLATE_NOOP("curves", "x = 2.5·sin t − sin 20t, y = cos t − sin t · cos 40t"),
        90, [](double t) { return CartesianPoint{2.5 * sin(t) - sin(20.0 * t), cos(t) - sin(t) * cos(40.0 * t)}; }),
    Cartesian(11, "parametrique-11", Qt::Key_F11,
        QT_TRANSLATE_NOOP("curves", "x = sin(cos 100t + t), y = cos(sin 100t + t)"),
        250, [](double t) { return CartesianPoint{sin(cos(100.0 * t) + t), cos(sin(100.0 * t) + t)}; }),
    Cartesian(12, "parametrique-12", Qt::Key_F12,
        QT_TRANSLATE_NOOP("curves", "x = 2·sin t − sin 80t, y = cos t − sin t · cos 80t"),
        100, [](double t) { return CartesianPoint{2.0 * sin(t) - sin(80.0 * t), cos(t) - sin(t) * cos(80.0 * t)}; }),

    Polar(1, "polaire-1", Qt::SHIFT | Qt::Key_F1,
        QT_TRANSLATE_NOOP("curves", "r = 7·sin 3θ"),
        40, 6.283185307179586, [](double th, std::int32_t&) { return 7.0 * sin(3.0 * th); }),
    Polar(2, "polaire-2", Qt::SHIFT | Qt::Key_F2,
        QT_TRANSLATE_NOOP("curves", "r = cos(7θ/2) + 1/4"),
        240, 12.566370614359172, [](double th, std::int32_t&) { return cos((7.0 * th) * 0.5) + 0.25; }),
    Polar(3, "polaire-3", Qt::SHIFT | Qt::Key_F3,
        QT_TRANSLATE_NOOP("curves", "r = −(3.5·cos 12θ · cos 10θ + 3·sin θ)"),
        50, 6.283185307179586, [](double th, std::int32_t&) {
        // A negative radius is valid: SweepPolar multiplies the cosine and sine of the angle by
        // it, which puts the point on the opposite side of the centre.
        return -1.0 * ((3.5 * cos(12.0 * th)) * cos(10.0 * th) + 3.0 * sin(th));
    }),
    Polar(4, "polaire-4", Qt::SHIFT | Qt::Key_F4,
        QT_TRANSLATE_NOOP("curves", "r = cos a + sin 4a, where a = sin 9θ − cos 6θ"),
        160, 31.41592653589793, [](double th, std::int32_t&) {
        // Near θ = 0, a is about −1, so r is about 0.54 + 0.76 = 1.30, or some 208 pixels at scale
        // 160.
        const double a = sin(9.0 * th) - cos(6.0 * th);
        return cos(a) + sin(4.0 * a);
    }),
    Polar(5, "polaire-5", Qt::SHIFT | Qt::Key_F5,
        QT_TRANSLATE_NOOP("curves", "r = (sin 7θ)³ + (cos 1.4θ)²"),
        170, 25.132741228718345, [](double th, std::int32_t&) {
        // The cube keeps the sign of s.
        const double s = sin(7.0 * th);
        const double c = cos(1.4 * th);
        return s * (s * s) + c * c;
    }),
    Polar(6, "polaire-6", Qt::SHIFT | Qt::Key_F6,
        QT_TRANSLATE_NOOP("curves", "r = 7·(sin θ / θ)"),
        40, 31.41592653589793, [](double th, std::int32_t&) { return 7.0 * (sin(th) / th); }),
    Polar(7, "polaire-7", Qt::SHIFT | Qt::Key_F7,
        QT_TRANSLATE_NOOP("curves", "r = sin(3θ/5) + 2"),
        90, 31.41592653589793, [](double th, std::int32_t&) { return sin((3.0 * th) / 5.0) + 2.0; }),
    Polar(8, "polaire-8", Qt::SHIFT | Qt::Key_F8,
        QT_TRANSLATE_NOOP("curves", "r = cos(9θ/10)"),
        280, 62.83185307179586, [](double th, std::int32_t&) { return cos((9.0 * th) / 10.0); }),
    Polar(9, "polaire-9", Qt::SHIFT | Qt::Key_F9,
        QT_TRANSLATE_NOOP("curves", "r = 6 / sin(mθ), where m is 6 up to 2π, then grows by 2 at every point"),
        8, 31.41592653589793, [](double th, std::int32_t& k) {
        // After the first turn the multiplier grows with every point,
        // scattering the points into a radial spray.
        const std::int32_t m = 2 * (k - 1);
        // The counter starts at 4, so m is 2 · 3 = 6 for the first turn. At the first sample, θ =
        // 0.0001, r is about 6 / 0.0006 = 10000, some 80000 pixels from the centre at scale 8;
        // such far points still reach plot.
        const double r = 6.0 / sin(static_cast<double>(m) * th);
        // Stepped after r is computed, so the first sample past 2π still uses 6 and the next uses
        // 8. The formula thus depends on being called once per sample, in order. About 25000 steps
        // follow, leaving m near 50000, well within 32 bits.
        if (th > kTwoPi)
            ++k;
        return r;
    }),
}};

QString Title(const Curve& curve)
{
    const bool cartesian = curve.id.family == Family::Cartesian;
    // A default-built QLocale is the default locale, which language::Install sets.
    const QLocale locale;
    return (cartesian ? QCoreApplication::translate("curves", "Parametric curve %1")
                      : QCoreApplication::translate("curves", "Polar curve %1"))
        .arg(locale.toString(curve.id.number));
}

QString Text(const Curve& curve)
{
    const bool cartesian = curve.id.family == Family::Cartesian;
    // These must stay the start and step that SweepCartesian and SweepPolar pass to Sweep, or the
    // sentence would describe another sweep.
    const double first = cartesian ? 0.0 : kPolarStart;
    const double step = cartesian ? kCartesianStep : kPolarStep;
    // The quotient is rounded because both doubles are approximations: 12.566370614359172 / π
    // gives 4. The text is right only while last is a whole multiple of π.
    const long turns = std::lround(curve.last / kPi);
    const QLocale locale;
    //: The curve's title, its equation, its parameter (t or θ), where the
    //: parameter starts, where it ends as a multiple of π, and its step.
    return QCoreApplication::translate("curves", "%1: %2, %3 from %4 to %5π in steps of %6")
        .arg(Title(curve), QCoreApplication::translate("curves", curve.equation),
             cartesian ? QStringLiteral("t") : QStringLiteral("θ"), locale.toString(first),
             locale.toString(qlonglong(turns)), locale.toString(step));
}

const Curve* FindByName(const QString& name)
{
    // The match is exact and case-sensitive. The pointer returned leads into kCatalogue, so the
    // caller must not delete it.
    for (const Curve& curve : kCatalogue)
        if (name == QLatin1String(curve.name))
            return &curve;
    return nullptr;
}

const Curve* Find(CurveId id)
{
    // Family and number must both match: polar 10 gives nullptr although Cartesian 10 exists.
    for (const Curve& curve : kCatalogue)
        if (curve.id == id)
            return &curve;
    return nullptr;
}

} // namespace curves
