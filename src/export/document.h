// What a file of any format is made from.
#pragma once

#include "catalogue.h"

#include <QImage>
#include <QString>

namespace exporting {

// A picture's pixel on paper is 1/96 inch, CSS's pixel: the surface's 700
// are 18.5 cm at every scale.
inline constexpr int kDotsPerInch = 96;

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
