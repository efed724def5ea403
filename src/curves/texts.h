// Texts a person reads are written here in English and translated by the Qt
// layer: lupdate is told (-tr-function-alias) that this marker is Qt's
// QT_TRANSLATE_NOOP, so it finds them in this library as in any other.
#pragma once

#define SINUVEL_TRANSLATE_NOOP(context, text) text
