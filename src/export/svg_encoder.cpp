/*
 * Renders the document's picture to a raster and wraps it, with the title and description as
 * UTF-8, into SVG text copied into the caller's byte array.
 */
#include "encoders.h"

#include "render.h"
#include "svg.h"

namespace exporting {

bool EncodeSvg(const Document& document, QByteArray* bytes, QString* error)
{
    Q_UNUSED(error);
    const std::string svg = curves::SvgDocument(render::RasterOf(document.picture), document.title.toStdString(),
                                                document.description.toStdString());
    *bytes = QByteArray(svg.data(), qsizetype(svg.size()));
    return true;
}

} // namespace exporting
