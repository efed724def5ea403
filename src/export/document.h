// What a file of any format is made from.
#pragma once

#include "catalogue.h"

#include <QImage>
#include <QString>

namespace exporting {

inline constexpr int kDotsPerInch = curves::kDotsPerInch;

// What is written: the picture as drawn, how much a raster format enlarges
// it, the title and the description a document format carries (in the
// language installed), and the curve a sound format makes heard.
struct Document {
    QImage picture;
    int scale = 1; // each pixel a scale × scale block; raster formats only
    QString title;
    const curves::Curve* curve = nullptr;
    QString description = {};
};

} // namespace exporting
