#include "render.h"


namespace render {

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

curves::Raster RasterOf(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    curves::Raster raster(rgb.width(), rgb.height());
    const QRgb cream = ToQRgb(clCream);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            raster.Set(x, y, Opaque(row[x]) != cream);
    }
    return raster;
}

QImage Picture(const curves::Curve& curve)
{
    PlotCanvas canvas(qtlayer::kSurfaceSize);
    Draw(canvas, curve);
    return canvas.Picture();
}

} // namespace render
