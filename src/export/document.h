// What a file of any format is made from.
#pragma once

#include <QImage>
#include <QString>

namespace exporting {

// What is written: the picture as drawn, how much a raster format enlarges
// it, and the title a document format carries.
struct Document {
    QImage picture;
    int scale = 1; // each pixel a scale × scale block; raster formats only
    QString title;
};

} // namespace exporting
