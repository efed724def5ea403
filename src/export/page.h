// A picture painted as vector shapes, and on a printed page: at its true size, 700 pixels at 96 dpi
// (18.5 cm), centred on the paper with its corner on a whole 1/96 inch, a
// caption under it; scaled down as a whole where the printable area is
// smaller.
#pragma once

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace exporting {

// The picture painted into `target` (in the painter's coordinates): the
// cream background, then each horizontal run of black pixels as one
// rectangle, no pen, never an image, so that it stays exact at any size.
// The PDF file and the printed page both paint it.
void PaintPicture(QPainter& painter, const QImage& picture, const QRectF& target);

// Between the picture and its caption: 1/8 inch, in 1/96 inch.
inline constexpr double kCaptionGap = 12;

// Where the picture and its caption go, in 1/96 inch from the paper's
// corner.
struct PagePlace {
    QRectF picture;
    QRectF caption;
};

// The place on paper of the given size, of which `printable` can be
// printed on, for a square picture of `side` and a caption `captionHeight`
// high at most as wide as it: centred, within the printable area, the
// picture scaled down uniformly where that area is too small for it and
// its caption.
PagePlace PlaceOnPage(const QSizeF& paper, const QRectF& printable, double side, double captionHeight);

// The caption's font: the application's, small.
QFont CaptionFont();

// Paints the picture and its caption on the device's page as PlaceOnPage
// places them; the painter paints the whole page (full page mode) and the
// device's resolution gives its scale.
void PaintPage(QPainter& painter, QPagedPaintDevice& device, const QImage& picture, const QString& caption);

} // namespace exporting
