/*
 * Turns a document's picture into braille text: both encoders pass a text function to one helper,
 * which runs it on the picture's raster and stores the result as bytes.
 */
#include "encoders.h"

#include "braille.h"
#include "render.h"

namespace exporting {

namespace {

bool Encoded(std::string (*text)(const curves::Raster&), const Document& document, QByteArray* bytes)
{
    // Nothing here reports a failure, so error stays untouched.
    const std::string braille = text(render::RasterOf(document.picture));
    *bytes = QByteArray(braille.data(), qsizetype(braille.size()));
    return true;
}

} // namespace

bool EncodeBraille(const Document& document, QByteArray* bytes, QString* error)
{
    Q_UNUSED(error);
    return Encoded(curves::UnicodeBraille, document, bytes);
}

bool EncodeBrf(const Document& document, QByteArray* bytes, QString* error)
{
    Q_UNUSED(error);
    return Encoded(curves::BrailleAscii, document, bytes);
}

} // namespace exporting
