/*
 * Makes reference pictures by sweeping a curve straight into a QImage: the image starts cream, the
 * curve's geometry is taken from its size, and the swept pixels that fall inside it turn black.
 * The lookups by family number and by button index all end in that one drawing routine.
 */
#include "pictures.h"

#include "curve_texts.h"

namespace {

// Volatile, so the compiler cannot work the division out beforehand and it happens when the sample
// is computed.
volatile double zero = 0.0;

// At scale 1 on the 700 × 700 surface, sample i (t = i · 0.0001) lands on
// pixel (i + 1, 0) until it divides by zero.
curves::CartesianPoint FaultingPoint(double t)
{
    const double x = t > 0.00025 ? 1.0 / zero : t * 10000.0 + 1.0;
    return {x - 349.0, -349.0};
}

} // namespace

const curves::Curve kFaultingCurve = {
    {curves::Family::Cartesian, 0}, 1, curves::kTwoPi, FaultingPoint, nullptr, "test", {}, ""};

QImage CreamSurface()
{
    QImage image(qtlayer::kSurfaceSize, QImage::Format_RGB32);
    image.fill(kCreamPixel);
    return image;
}

QImage Expected(const curves::Curve& curve)
{
    QImage image = CreamSurface();
    const curves::SurfaceGeometry g = curves::GeometryFor(curve, image.width(), image.height());
    curves::SweepCurve(curve, g, [&image](curves::Pixel p) {
        if (image.valid(p.x, p.y))
            image.setPixel(p.x, p.y, qRgb(0, 0, 0));
    });
    return image;
}

QImage ExpectedPolar(int n)
{
    return Expected(*curves::Find({curves::Family::Polar, n}));
}

QImage ExpectedCartesian(int n)
{
    return Expected(*curves::Find({curves::Family::Cartesian, n}));
}

const curves::Curve& CurveOfButton(int index)
{
    return curves::kCatalogue.at(std::size_t(index));
}

QImage ExpectedForButton(int index)
{
    return Expected(CurveOfButton(index));
}
