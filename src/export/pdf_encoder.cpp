#include "encoders.h"

#include "page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace exporting {

namespace {

// A text string as PDF writes any text: UTF-16BE after its byte order mark,
// in hexadecimal, so that nothing in it needs escaping.
QByteArray PdfText(const QString& text)
{
    QByteArray utf16("\xFE\xFF");
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The document information gets a Subject, which QPdfWriter cannot set, by
// an incremental update: the information object again with the Subject
// added, appended with its own cross-reference section and trailer, so that
// no byte or offset of what Qt wrote moves. False where the file is not as
// Qt writes it.
bool AddSubject(QByteArray* pdf, const QString& subject)
{
    const qsizetype trailerAt = pdf->lastIndexOf("trailer");
    if (trailerAt < 0)
        return false;
    const QString trailer = QString::fromLatin1(pdf->mid(trailerAt));
    const QRegularExpressionMatch
        fields = QRegularExpression(QStringLiteral(
                                        R"(/Size (\d+).*/Info (\d+) 0 R.*/Root (\d+) 0 R.*startxref\s+(\d+))"),
                                    QRegularExpression::DotMatchesEverythingOption)
                     .match(trailer);
    if (!fields.hasMatch())
        return false;
    const QByteArray info = fields.captured(2).toLatin1();
    const QByteArray objectStart = '\n' + info + " 0 obj\n";
    const qsizetype objectAt = pdf->indexOf(objectStart);
    const qsizetype dictionaryEnd = objectAt < 0 ? -1 : pdf->indexOf(">>\nendobj", objectAt);
    if (dictionaryEnd < 0)
        return false;
    QByteArray update = pdf->mid(objectAt + 1, dictionaryEnd - objectAt - 1) + "/Subject " + PdfText(subject)
                        + "\n>>\nendobj\n";
    if (!pdf->endsWith('\n'))
        *pdf += '\n';
    const qsizetype updateAt = pdf->size();
    const qsizetype xrefAt = updateAt + update.size();
    update += "xref\n0 1\n0000000000 65535 f \n" + info + " 1\n" + QByteArray::number(updateAt).rightJustified(10, '0')
              + " 00000 n \ntrailer\n<<\n/Size " + fields.captured(1).toLatin1() + "\n/Info " + info + " 0 R\n/Root "
              + fields.captured(3).toLatin1() + " 0 R\n/Prev " + fields.captured(4).toLatin1() + "\n>>\nstartxref\n"
              + QByteArray::number(xrefAt) + "\n%%EOF\n";
    *pdf += update;
    return true;
}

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
    if (!document.description.isEmpty() && !AddSubject(bytes, document.description)) {
        if (error)
            *error = QCoreApplication::translate("Export", "the PDF's description could not be added");
        return false;
    }
    return true;
}

} // namespace exporting
