// The curve's sound as a file of the format table: the samples the window
// plays, as a PCM WAV file.
#pragma once

#include "formats.h"

namespace render {

// The document's curve's sound: 48 kHz, 16-bit, two channels, 6 s.
bool EncodeWav(const Document& document, QByteArray* bytes, QString* error);

} // namespace render
