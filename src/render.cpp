/*
 * Draws curves on a canvas and writes pictures as PNG files. Draw takes the geometry from the
 * canvas size, clears to cream, puts in the curve's scale and plots; Picture does this on a canvas
 * of its own.
 */
#include "render.h"

#include "layout.h"

#include <QImageWriter>
#include <QSaveFile>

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
    curves::SurfaceGeometry g = Bounds(canvas);
    Clear(canvas);
    g.Scale = curve.scale;
    Plot(canvas, curve, g);
    return g;
}

QImage Picture(const curves::Curve& curve)
{
    PlotCanvas canvas(layout::kSurfaceSize);
    Draw(canvas, curve);
    return canvas.Picture();
}

QImage Enlarged(const QImage& picture, int factor)
{
    if (factor == 1)
        return picture;
    // The fast transformation repeats pixels without blending, so no new colours appear: factor 2
    // turns 700 by 700 into 1400 by 1400.
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool WritePng(const QImage& picture, const QString& fileName, QString* error)
{
    QSaveFile file(fileName);
    QImageWriter writer(&file, "png");
    // The target file is replaced only by commit(), so a failed open or write leaves an existing
    // one as it was.
    const bool written = file.open(QIODevice::WriteOnly) && writer.write(picture) && file.commit();
    if (!written && error)
        *error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    return written;
}

} // namespace render
