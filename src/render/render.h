// The drawing (curves/drawing.h) on a canvas: the clear and a curve plotted
// in black. The command line and the benchmark draw through it.
#pragma once

#include "curve_texts.h"
#include "plot_canvas.h"
#include "raster.h"

#include <QImage>
#include <QString>

namespace render {

// Paints the whole canvas cream.
void Clear(PlotCanvas& canvas);

// Plots the curve in black with g's Scale and centre, over what is there.
// A floating-point fault ends it with the points before it plotted.
void Plot(PlotCanvas& canvas, const curves::Curve& curve, const curves::SurfaceGeometry& g);

// A whole drawing, as a command makes it (curves::Draw): bounds, clear, the
// curve's scale, the curve. Returns the geometry it used.
curves::SurfaceGeometry Draw(PlotCanvas& canvas, const curves::Curve& curve);

// The picture as the drawing rule's raster: black where it is not cream.
curves::Raster RasterOf(const QImage& picture);

// The curve drawn on a canvas of its own at the window's surface size.
QImage Picture(const curves::Curve& curve);

} // namespace render
