// The drawing itself, on any canvas: the surface's bounds, the clear, a curve
// plotted in black, and the picture encoded as PNG. The window, the command
// line and the benchmark all draw through it.
#pragma once

#include "curve_texts.h"
#include "formats.h"
#include "plot_canvas.h"
#include "raster.h"

#include <QByteArray>

#include <QImage>
#include <QString>

namespace render {

// Paints the whole canvas cream.
void Clear(PlotCanvas& canvas);

// Plots the curve in black with g's Scale and centre, over what is there.
// A floating-point fault ends it with the points before it plotted.
void Plot(PlotCanvas& canvas, const curves::Curve& curve, const curves::SurfaceGeometry& g);

// A whole drawing, as a command makes it: bounds, clear, the curve's scale,
// the curve. Returns the geometry it used.
curves::SurfaceGeometry Draw(PlotCanvas& canvas, const curves::Curve& curve);

// The picture as the drawing rule's raster: black where it is not cream.
curves::Raster RasterOf(const QImage& picture);

// The curve drawn on a canvas of its own at the window's surface size.
QImage Picture(const curves::Curve& curve);

// Each pixel enlarged to a factor × factor block.
QImage Enlarged(const QImage& picture, int factor);

// The picture as a 1-bit image with the same pixels, where it has at most
// two colours; a null image where it has more.
QImage AsTwoColours(const QImage& picture);

// Pixels per metre at 96 dpi: a picture at scale N claims 96·N dpi, so that
// it prints at the same size, 18.5 cm for the surface, at every scale.
inline constexpr int kDotsPerMetre = 3780;

// The document's picture, enlarged to its scale, as PNG bytes: 1-bit where
// it has two colours, with the printed size of 96·scale dpi.
bool EncodePng(const Document& document, QByteArray* bytes, QString* error);

} // namespace render
