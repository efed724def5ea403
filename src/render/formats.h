// The file formats a picture can be written in, one row each, read by the
// save dialog's filters and by the command line's --output.
#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace render {

struct OutputFormat {
    const char* name;      // as a person reads it: "PNG"
    const char* extension; // without the dot, lower case
    // Writes the picture to the file, all or nothing: on failure no file is
    // left behind and `error` (if given) says why.
    bool (*write)(const QImage& picture, const QString& fileName, QString* error);
};

extern const std::array<OutputFormat, 1> kOutputFormats;

// The format the file's extension names, ignoring case; the first of the
// table (PNG) for any other name.
const OutputFormat& FormatFor(const QString& fileName);

} // namespace render
