/*
 * Lets the curve routines draw on a PlotCanvas through a small adapter, and reduces a picture to a
 * raster of drawn and background pixels.
 */
#include "render.h"

#include "drawing.h"

namespace render {

namespace {

// The canvas as the drawing's surface.
struct CanvasSurface {
    PlotCanvas& canvas;
    curves::SurfaceGeometry Bounds() const { return curves::BoundsFor(canvas.Size().width(), canvas.Size().height()); }
    void Clear() const { render::Clear(canvas); }
    // PointBatch cannot be copied, so it is built directly in the caller's object, whose
    // destruction writes the points still queued.
    PointBatch Pen() const { return PointBatch(canvas, clBlack); }
};

} // namespace

void Clear(PlotCanvas& canvas)
{
    // The canvas pen stays cream afterwards; a PointBatch carries its own colour.
    canvas.SetPenColor(clCream);
    canvas.Fill();
}

void Plot(PlotCanvas& canvas, const curves::Curve& curve, const curves::SurfaceGeometry& g)
{
    CanvasSurface surface{canvas};
    curves::Plot(surface, curve, g);
}

curves::SurfaceGeometry Draw(PlotCanvas& canvas, const curves::Curve& curve)
{
    CanvasSurface surface{canvas};
    return curves::Draw(surface, curve);
}

curves::Raster RasterOf(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    curves::Raster raster(rgb.width(), rgb.height());
    // ToQRgb sets the top byte to FF, so pixels go through Opaque before comparison: 0x00 there
    // would make cream count as drawn.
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
    // The returned QImage shares the pixel memory and keeps it alive after the canvas is
    // destroyed.
    return canvas.Picture();
}

} // namespace render
