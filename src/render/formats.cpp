/*
 * Holds the table of output formats and looks one up by the file name's last extension: a.b.PNG
 * matches the png row, and a name without an extension gets the first row.
 */
#include "formats.h"

#include "render.h"

#include <QFileInfo>

namespace render {

const std::array<OutputFormat, 1> kOutputFormats = {{
    {"PNG", "png", WritePng},
}};

const OutputFormat& FormatFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const OutputFormat& format : kOutputFormats)
        if (suffix.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return format;
    return kOutputFormats.front();
}

} // namespace render
