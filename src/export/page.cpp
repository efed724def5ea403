/*
 * Paints a picture as filled rectangles and lays it out with its caption on a page. PaintPage
 * measures the caption, has PlaceOnPage compute both rectangles in units of 1/96 inch, then
 * converts them to device pixels and paints. The layout arithmetic is therefore independent of the
 * device's resolution.
 */
#include "page.h"

#include "document.h"
#include "render.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace exporting {

namespace {

constexpr double kUnitsPerInch = kDotsPerInch;
constexpr double kCaptionPoints = 8;
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

void PaintPicture(QPainter& painter, const QImage& picture, const QRectF& target)
{
    painter.save();
    // Translated before scaling, so that the offset itself is not scaled; after both, one unit is
    // one picture pixel and the runs need no conversion.
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), picture.size()), QColor(render::ToQRgb(clCream)));
    QList<QRect> runs;
    for (const curves::Run& run : curves::BlackRuns(render::RasterOf(picture)))
        runs.append(QRect(run.x, run.y, run.width, 1));
    painter.setBrush(QColor(render::ToQRgb(clBlack)));
    painter.drawRects(runs);
    painter.restore();
}

PagePlace PlaceOnPage(const QSizeF& paper, const QRectF& printable, double side, double captionHeight)
{
    // Whole units inside the printable area, so that a corner rounded to
    // one stays inside.
    const double left = std::ceil(printable.left());
    const double top = std::ceil(printable.top());
    const double right = std::floor(printable.right());
    const double bottom = std::floor(printable.bottom());
    const double below = kCaptionGap + captionHeight;
    // The tighter dimension decides: an area of 600 × 1000 with side 700 and 30 below gives
    // min(600/700, 970/700), about 0.857, so the picture becomes 600 wide. The cap of 1 means it
    // is never enlarged.
    const double scale = std::clamp(std::min((right - left) / side, (bottom - top - below) / side), 0.01, 1.0);
    const double size = side * scale;
    // Centred, then pushed inside the printable area. The inner max keeps the upper bound from
    // falling under the lower one, which std::clamp requires.
    const double x = std::clamp(std::round((paper.width() - size) / 2), left, std::max(left, right - size));
    const double y = std::clamp(std::round((paper.height() - size) / 2), top, std::max(top, bottom - below - size));
    // The caption keeps the width of the picture at its true size where
    // the printable area has it, centred under the picture.
    const double captionWidth = std::min(side, right - left);
    const double captionLeft = std::clamp(x + size / 2 - captionWidth / 2, left, right - captionWidth);
    return {QRectF(x, y, size, size), QRectF(captionLeft, y + size + kCaptionGap, captionWidth, captionHeight)};
}

QFont CaptionFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kCaptionPoints);
    return font;
}

void PaintPage(QPainter& painter, QPagedPaintDevice& device, const QImage& picture, const QString& caption)
{
    const QPageLayout layout = device.pageLayout();
    // A point is 1/72 inch, so the factor is 96/72: 600 points become 800 units.
    const double toUnits = kUnitsPerInch / 72;
    const QRectF paperPoints = layout.fullRectPoints();
    const QRectF printablePoints = paperPoints.marginsRemoved(layout.marginsPoints());
    const QRectF printable(printablePoints.topLeft() * toUnits, printablePoints.size() * toUnits);
    // Device pixels per unit.
    const double unit = device.logicalDpiX() / kUnitsPerInch;

    const QFont font(CaptionFont(), &device);
    const double side = picture.width();
    const double captionWidth = std::min(side, printable.width());
    // Measured in device pixels with the flags the drawing uses, in a box tall enough not to limit
    // the wrapped lines; dividing by unit below brings the height back to 1/96 inch.
    const QRectF measured = QFontMetricsF(font, &device)
                                .boundingRect(QRectF(0, 0, captionWidth * unit, 1e6), kCaptionFlags, caption);
    const PagePlace place = PlaceOnPage(paperPoints.size() * toUnits, printable, side, measured.height() / unit);

    const auto onDevice = [unit](const QRectF& r) { return QRectF(r.topLeft() * unit, r.size() * unit); };
    PaintPicture(painter, picture, onDevice(place.picture));
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(onDevice(place.caption), kCaptionFlags, caption);
    painter.restore();
}

} // namespace exporting
