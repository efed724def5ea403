// The picture as vector shapes: each horizontal run of one colour's pixels
// is one rectangle, so that it stays exact at any size and small. Painted
// by the PDF file, the printed page and the SVG file alike.
#pragma once

#include "formats.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QRgb>

#include <vector>

namespace render {

// One colour's runs, in reading order.
struct ColourRuns {
    QRgb colour;
    QList<QRect> runs; // one pixel high each
};

// The picture's runs of every colour but the cream background.
std::vector<ColourRuns> RunsOf(const QImage& picture);

// The picture painted into `target` (in the painter's coordinates): the
// cream background, then each run as one rectangle, no pen, never an image.
void PaintPicture(QPainter& painter, const QImage& picture, const QRectF& target);

// The document's picture as a one-page PDF of 700 × 700 pixels at 96 dpi,
// its title in the metadata. Draws no text, which needs more than a
// QCoreApplication.
bool EncodePdf(const Document& document, QByteArray* bytes, QString* error);

// The same as SVG: viewBox 0 0 700 700 and as many CSS pixels, each run a
// rectangle of one path per colour, drawn with crisp edges.
bool EncodeSvg(const Document& document, QByteArray* bytes, QString* error);

} // namespace render
