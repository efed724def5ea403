#include "formats.h"

#include "encoders.h"
#include "output.h"

#include <QFileInfo>
#include <QStringList>

namespace exporting {

const std::array<OutputFormat, 4> kOutputFormats = {{
    {"PNG", QT_TRANSLATE_NOOP("Export", "a PNG file"), "png", true, EncodePng},
    {"PDF", QT_TRANSLATE_NOOP("Export", "a PDF file"), "pdf", false, EncodePdf},
    {"SVG", QT_TRANSLATE_NOOP("Export", "an SVG file"), "svg", false, EncodeSvg},
    {"WAV", QT_TRANSLATE_NOOP("Export", "a WAV file"), "wav", false, EncodeWav, true},
}};

QString ExtensionOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix();
}

const OutputFormat* FormatNamed(const QString& name)
{
    for (const OutputFormat& format : kOutputFormats)
        if (name.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

const OutputFormat* FormatFor(const QString& fileName)
{
    const QString extension = ExtensionOf(fileName);
    return extension.isEmpty() ? &kOutputFormats.front() : FormatNamed(extension);
}

QString KnownExtensions()
{
    QStringList extensions;
    for (const OutputFormat& format : kOutputFormats)
        extensions << QLatin1Char('.') + QLatin1String(format.extension);
    return extensions.join(QLatin1String(", "));
}

bool Save(const OutputFormat& format, const Document& document, const QString& fileName, QString* error)
{
    QByteArray bytes;
    return format.encode(document, &bytes, error) && WriteFile(fileName, bytes, error);
}

} // namespace exporting
