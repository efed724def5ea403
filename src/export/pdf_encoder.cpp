#include "encoders.h"

#include "page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace exporting {

namespace {


} // namespace

bool EncodePdf(const Document& document, QByteArray* bytes, QString* error)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Sinuvel"));
        writer.setResolution(kDotsPerInch);
        // 700 pixels at 96 dpi are 525 points: 18.5 cm.
        const QSizeF points = QSizeF(document.picture.size()) * 72.0 / kDotsPerInch;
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

} // namespace exporting
