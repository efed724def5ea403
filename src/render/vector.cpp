/*
 * Turns a picture into vector output by cutting each row into runs of one colour. PaintPicture
 * fills the target with cream and draws the remaining runs as rectangles grouped by colour, which
 * EncodePdf uses for a page of the picture's own size; EncodeSvg goes through the raster instead.
 */
#include "vector.h"

#include "plot_canvas.h"
#include "render.h"
#include "svg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <map>

namespace render {

namespace {

constexpr int kDpi = 96;


} // namespace

std::vector<ColourRuns> RunsOf(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = ToQRgb(clCream);
    std::map<QRgb, QList<QRect>> byColour;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The loop has no increment of its own, as x jumps to the end of each run. A row of 3
        // cream, 2 black and 5 cream pixels gives one rectangle at x 3, 2 wide.
        for (int x = 0; x < rgb.width();) {
            const QRgb colour = Opaque(row[x]);
            int end = x + 1;
            while (end < rgb.width() && Opaque(row[end]) == colour)
                ++end;
            if (colour != background)
                byColour[colour].append(QRect(x, y, end - x, 1));
            x = end;
        }
    }
    // The map is ordered by colour value, so equal pictures give their runs in the same order.
    std::vector<ColourRuns> runs;
    for (auto& [colour, rects] : byColour)
        runs.push_back({colour, std::move(rects)});
    return runs;
}

void PaintPicture(QPainter& painter, const QImage& picture, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    // From here one unit is one picture pixel: 700 pixels in a target 350 wide are scaled by 0.5.
    // The picture must not be empty, as its size divides.
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.setPen(Qt::NoPen);
    // Antialiasing would blend the edges where neighbouring runs meet.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), picture.size()), QColor(ToQRgb(clCream)));
    for (const ColourRuns& colour : RunsOf(picture)) {
        painter.setBrush(QColor(colour.colour));
        painter.drawRects(colour.runs);
    }
    painter.restore();
}

bool EncodePdf(const Document& document, QByteArray* bytes, QString* error)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Sinuvel"));
        writer.setResolution(kDpi);
        // 700 pixels at 96 dpi are 525 points: 18.5 cm.
        const QSizeF points = QSizeF(document.picture.size()) * 72.0 / kDpi;
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        const bool begun = painter.begin(&writer);
        if (begun)
            PaintPicture(painter, document.picture, QRectF(QPointF(0, 0), QSizeF(document.picture.size())));
        // end() completes the PDF, so its failure is reported like that of begin().
        if (!begun || !painter.end()) {
            if (error)
                *error = QCoreApplication::translate("Export", "the PDF could not be drawn");
            return false;
        }
    }
    return true;
}

bool EncodeSvg(const Document& document, QByteArray* bytes, QString* error)
{
    Q_UNUSED(error);
    const std::string svg = curves::SvgDocument(RasterOf(document.picture), document.title.toStdString());
    *bytes = QByteArray(svg.data(), qsizetype(svg.size()));
    return true;
}

} // namespace render
