// The bytes of each file format, made in memory: what the rows of the
// format table call.
#pragma once

#include "document.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace exporting {

// Each pixel enlarged to a factor × factor block.
QImage Enlarged(const QImage& picture, int factor);

// The picture as a 1-bit image with the same pixels, where it has at most
// two colours; a null image where it has more.
QImage AsTwoColours(const QImage& picture);

// Pixels per metre at 96 dpi: a picture at scale N claims 96·N dpi, so that
// it prints at the same size, 18.5 cm for the surface, at every scale.
inline constexpr int kDotsPerMetre = curves::kDotsPerMetre;

// The document's picture, enlarged to its scale, as PNG bytes: 1-bit where
// it has two colours, with the printed size of 96·scale dpi.
bool EncodePng(const Document& document, QByteArray* bytes, QString* error);

// The document's picture as a one-page PDF of 700 × 700 pixels at 96 dpi,
// its title in the metadata. Draws no text, which needs more than a
// QCoreApplication.
bool EncodePdf(const Document& document, QByteArray* bytes, QString* error);

// The same as SVG, the drawing rule's document of it.
bool EncodeSvg(const Document& document, QByteArray* bytes, QString* error);

// The document's curve's sound as a PCM WAV file: 48 kHz, 16-bit, two
// channels, 6 s, the samples the window plays.
bool EncodeWav(const Document& document, QByteArray* bytes, QString* error);

// The document's picture as Unicode braille, 40 cells across in UTF-8, for
// a braille display.
bool EncodeBraille(const Document& document, QByteArray* bytes, QString* error);

// The same in Braille ASCII, 40 six-dot cells across, one page for an
// embosser.
bool EncodeBrf(const Document& document, QByteArray* bytes, QString* error);

} // namespace exporting
