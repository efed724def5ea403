/*
 * Encodes the sound of a document's curve as a WAV file, going from swept pixels to samples to
 * bytes.
 */
#include "encoders.h"

#include "sound.h"

#include <QCoreApplication>

namespace exporting {

bool EncodeWav(const Document& document, QByteArray* bytes, QString* error)
{
    // Without a curve, bytes is left as it was.
    if (!document.curve) {
        if (error)
            *error = QCoreApplication::translate("Export", "there is no curve to hear");
        return false;
    }
    const std::string wav = curves::WavFile(curves::SoundOf(curves::SweepPixels(*document.curve)));
    *bytes = QByteArray(wav.data(), qsizetype(wav.size()));
    return true;
}

} // namespace exporting
