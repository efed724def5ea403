#include "encoders.h"

#include "plot_canvas.h"
#include "png.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLocale>

namespace exporting {

QImage Enlarged(const QImage& picture, int factor)
{
    if (factor == 1)
        return picture;
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage AsTwoColours(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    QImage mono(rgb.size(), QImage::Format_Mono);
    mono.fill(0);
    // Colour 0 is the first pixel's; pixels of the other colour set their bit.
    const QRgb first = height > 0 && width > 0 ? rgb.pixel(0, 0) : 0;
    QRgb second = first;
    bool seenSecond = false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* bits = mono.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = render::Opaque(row[x]);
            if (c == first)
                continue;
            if (!seenSecond) {
                second = c;
                seenSecond = true;
            } else if (c != second) {
                return {};
            }
            bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    mono.setColorTable({first, second});
    return mono;
}

bool EncodePng(const Document& document, QByteArray* bytes, QString* error)
{
    const QImage picture = Enlarged(document.picture, document.scale);
    // A plot has two colours: as a 1-bit PNG it has the same pixels and is
    // written in a twentieth of the time.
    QImage written = AsTwoColours(picture);
    if (written.isNull())
        written = picture;
    // Set on the image written: the conversion makes a new one.
    written.setDotsPerMeterX(kDotsPerMetre * document.scale);
    written.setDotsPerMeterY(kDotsPerMetre * document.scale);
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Deflate's fastest level: a plot stays under 10 kB, written in half a
    // millisecond rather than two.
    writer.setQuality(80);
    if (!writer.write(written)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    // The title and description before the closing IEND chunk, its last 12
    // bytes, in the language installed: Qt's writer gives no text a
    // language.
    bytes->insert(bytes->size() - 12, QByteArray::fromStdString(curves::PngTexts(QLocale().bcp47Name().toStdString(),
                                                                                 document.title.toStdString(),
                                                                                 document.description.toStdString())));
    return true;
}

} // namespace exporting
