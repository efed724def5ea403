/*
 * Maps names and file extensions to encoders through one constant table, and saves a document with
 * the row chosen. The lookups and the lists for messages walk the same rows in table order, so a
 * new row reaches all of them. A lookup's result points into that table and stays valid for the
 * whole run.
 */
#include "formats.h"

#include "encoders.h"
#include "output.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace exporting {

namespace {

constexpr auto kFormats = std::to_array<OutputFormat>({
    {"PNG", QT_TRANSLATE_NOOP("Export", "a PNG file"), "png", Holds::Pixels, EncodePng},
    {"PDF", QT_TRANSLATE_NOOP("Export", "a PDF file"), "pdf", Holds::Shapes, EncodePdf},
    {"SVG", QT_TRANSLATE_NOOP("Export", "an SVG file"), "svg", Holds::Shapes, EncodeSvg},
    {"WAV", QT_TRANSLATE_NOOP("Export", "a WAV file"), "wav", Holds::Sound, EncodeWav},
    {"Braille", QT_TRANSLATE_NOOP("Export", "a braille text file"), "txt", Holds::Braille, EncodeBraille},
    {"BRF", QT_TRANSLATE_NOOP("Export", "a BRF file"), "brf", Holds::Braille, EncodeBrf},
});

} // namespace

constinit const std::span<const OutputFormat> kOutputFormats = kFormats;

QString ExtensionOf(const QString& fileName)
{
    // Only what follows the last dot counts: "a.b.png" gives "png".
    return QFileInfo(fileName).suffix();
}

const OutputFormat* FormatNamed(const QString& name)
{
    // "txt" and "braille" both find the Braille row; the first match wins.
    for (const OutputFormat& format : kOutputFormats)
        if (name.compare(QLatin1String(format.name), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

const OutputFormat* FormatFor(const QString& fileName)
{
    const QString extension = ExtensionOf(fileName);
    // The table's first row is the default, so reordering the rows changes what a name without an
    // extension gets.
    return extension.isEmpty() ? &kOutputFormats.front() : FormatNamed(extension);
}

QString KnownExtensions()
{
    QStringList extensions;
    for (const OutputFormat& format : kOutputFormats)
        extensions << QLatin1Char('.') + QLatin1String(format.extension);
    return extensions.join(QLatin1String(", "));
}

QString KnownNames()
{
    QStringList names;
    for (const OutputFormat& format : kOutputFormats)
        names << QString::fromLatin1(format.name).toLower();
    return names.join(QLatin1String(", "));
}

bool Save(const OutputFormat& format, const Document& document, const QString& fileName, QString* error)
{
    QByteArray bytes;
    // A failed encode stops here, before the file is touched.
    return format.encode(document, &bytes, error) && WriteFile(fileName, bytes, error);
}

} // namespace exporting
