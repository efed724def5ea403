// The file formats a picture can be written in, one row each, read by the
// save dialog's filters and by the command line's --output. A file's
// extension names its format.
#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace exporting {

// What a file holds: pixels, which a scale enlarges; shapes, sharp at any
// size; the curve's sound; or braille cells of a fixed size.
enum class Holds { Pixels, Shapes, Sound, Braille };

struct OutputFormat {
    const char* name;      // as a person reads it: "PNG"; --format takes it too
    const char* aFile;     // one such file in a sentence, "an SVG file", for translate("Export", …)
    const char* extension; // without the dot, lower case
    Holds holds;
    // The file's bytes, made in memory; false with the reason where they
    // cannot be made.
    bool (*encode)(const Document& document, QByteArray* bytes, QString* error);
};

// Every format, PNG first.
extern const std::span<const OutputFormat> kOutputFormats;

// The format the file's extension names, ignoring case: PNG for a name
// without one ("-", /dev/stdout, a FIFO), nullptr for one no row has.
const OutputFormat* FormatFor(const QString& fileName);

// The format of that name or extension without the dot, ignoring case
// ("wav", "PNG", "braille"), or nullptr.
const OutputFormat* FormatNamed(const QString& name);

// The file's extension as typed ("JPG"), empty for none.
QString ExtensionOf(const QString& fileName);

// Every extension the table knows, for a message: ".png, .pdf, .svg, .wav,
// .txt, .brf".
QString KnownExtensions();

// Every format's name as --format takes it: "png, pdf, svg, wav, braille,
// brf".
QString KnownNames();

// Encodes the document and writes it to the file through WriteFile: all of
// it or nothing, and on failure `error` says why.
bool Save(const OutputFormat& format, const Document& document, const QString& fileName, QString* error = nullptr);

} // namespace exporting
