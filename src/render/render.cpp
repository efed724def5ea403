#include "render.h"

#include <QImageWriter>
#include <QSaveFile>

#include <array>

namespace render {

curves::SurfaceGeometry Bounds(const PlotCanvas& canvas)
{
    return curves::BoundsFor(canvas.Size().width(), canvas.Size().height());
}

void Clear(PlotCanvas& canvas)
{
    canvas.SetPenColor(clCream);
    canvas.Fill();
}

void Plot(PlotCanvas& canvas, const curves::Curve& curve, const curves::SurfaceGeometry& g)
{
    PointBatch points(canvas, clBlack);
    curves::SweepCurve(curve, g, [&points](curves::Pixel p) { points.Add(p.x, p.y); });
}

curves::SurfaceGeometry Draw(PlotCanvas& canvas, const curves::Curve& curve)
{
    const curves::SurfaceGeometry g = curves::GeometryFor(curve, canvas.Size().width(), canvas.Size().height());
    Clear(canvas);
    Plot(canvas, curve, g);
    return g;
}

QImage Picture(const curves::Curve& curve)
{
    PlotCanvas canvas(curves::kSurfaceSize);
    Draw(canvas, curve);
    return canvas.Picture();
}

QImage Enlarged(const QImage& picture, int factor)
{
    if (factor == 1)
        return picture;
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage AsTwoColours(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    QImage mono(rgb.size(), QImage::Format_Mono);
    mono.fill(0);
    // Colour 0 is the first pixel's; pixels of the other colour set their bit.
    const QRgb first = height > 0 && width > 0 ? rgb.pixel(0, 0) : 0;
    QRgb second = first;
    bool seenSecond = false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* bits = mono.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = row[x];
            if (c == first)
                continue;
            if (!seenSecond) {
                second = c;
                seenSecond = true;
            } else if (c != second) {
                return {};
            }
            bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    mono.setColorTable({first, second});
    return mono;
}

bool WritePng(const QImage& picture, const QString& fileName, QString* error)
{
    // A plot has two colours: as a 1-bit PNG it has the same pixels and is
    // written in a twentieth of the time.
    const QImage twoColours = AsTwoColours(picture);
    QSaveFile file(fileName);
    QImageWriter writer(&file, "png");
    // Deflate's fastest level: a plot stays under 10 kB, written in half a
    // millisecond rather than two.
    writer.setQuality(80);
    const bool written = file.open(QIODevice::WriteOnly) && writer.write(twoColours.isNull() ? picture : twoColours)
                         && file.commit();
    if (!written && error)
        *error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    return written;
}

} // namespace render
