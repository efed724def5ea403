#include "vector.h"

#include "plot_canvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QXmlStreamWriter>

#include <map>

namespace render {

namespace {

constexpr int kDpi = 96;

QString Hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

std::vector<ColourRuns> RunsOf(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = ToQRgb(clCream) | 0xFF000000;
    std::map<QRgb, QList<QRect>> byColour;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width();) {
            const QRgb colour = row[x] | 0xFF000000;
            int end = x + 1;
            while (end < rgb.width() && (row[end] | 0xFF000000) == colour)
                ++end;
            if (colour != background)
                byColour[colour].append(QRect(x, y, end - x, 1));
            x = end;
        }
    }
    std::vector<ColourRuns> runs;
    for (auto& [colour, rects] : byColour)
        runs.push_back({colour, std::move(rects)});
    return runs;
}

void PaintPicture(QPainter& painter, const QImage& picture, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.setPen(Qt::NoPen);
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
    const int width = document.picture.width();
    const int height = document.picture.height();
    bytes->clear();
    QXmlStreamWriter xml(bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    // CSS pixels are 1/96 inch: the picture is 18.5 cm wide on paper.
    xml.writeAttribute(QStringLiteral("width"), QString::number(width));
    xml.writeAttribute(QStringLiteral("height"), QString::number(height));
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width).arg(height));
    xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
    xml.writeTextElement(QStringLiteral("title"), document.title);
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(width));
    xml.writeAttribute(QStringLiteral("height"), QString::number(height));
    xml.writeAttribute(QStringLiteral("fill"), Hex(ToQRgb(clCream)));
    // One path per colour, each run a subpath moved to from the last one's
    // corner: a third of the size of a <rect> per run.
    for (const ColourRuns& colour : RunsOf(document.picture)) {
        QString d;
        d.reserve(colour.runs.size() * 20);
        QPoint at(0, 0);
        for (const QRect& run : colour.runs) {
            d += QStringLiteral("m%1 %2h%3v1h-%3z").arg(run.x() - at.x()).arg(run.y() - at.y()).arg(run.width());
            at = run.topLeft();
        }
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("fill"), Hex(colour.colour));
        xml.writeAttribute(QStringLiteral("d"), d);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    bytes->append('\n');
    return true;
}

} // namespace render
