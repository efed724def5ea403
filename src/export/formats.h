// The file formats a picture can be written in, one row each, read by the
// save dialog's filters and by the command line's --output. A file's
// extension names its format.
#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace exporting {

struct OutputFormat {
    const char* name;      // as a person reads it: "PNG"
    const char* aFile;     // one such file in a sentence, "an SVG file", for translate("Export", …)
    const char* extension; // without the dot, lower case
    bool raster;           // made of pixels, so that a scale means something
    // The file's bytes, made in memory; false with the reason where they
    // cannot be made.
    bool (*encode)(const Document& document, QByteArray* bytes, QString* error);
    bool sound = false; // the curve's sound, not its picture
};

extern const std::array<OutputFormat, 4> kOutputFormats;

// The format the file's extension names, ignoring case: PNG for a name
// without one ("-", /dev/stdout, a FIFO), nullptr for one no row has.
const OutputFormat* FormatFor(const QString& fileName);

// The format of that name, its extension without the dot, ignoring case
// ("wav", "PNG"), or nullptr.
const OutputFormat* FormatNamed(const QString& name);

// The file's extension as typed ("JPG"), empty for none.
QString ExtensionOf(const QString& fileName);

// Every extension the table knows, for a message: ".png, .pdf, .svg, .wav".
QString KnownExtensions();

// Encodes the document and writes it to the file through WriteFile: all of
// it or nothing, and on failure `error` says why.
bool Save(const OutputFormat& format, const Document& document, const QString& fileName, QString* error = nullptr);

} // namespace exporting
