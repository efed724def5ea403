// A raster as an SVG document: the cream square, then every black run as a
// rectangle of one path, so that it stays exact at any size. The command
// line, the save dialog and the web page write these same bytes.
#pragma once

#include "raster.h"

#include <string>
#include <string_view>

namespace curves {

// viewBox 0 0 width height and as many CSS pixels (1/96 inch: the surface
// is 18.5 cm wide on paper), drawn with crisp edges, `title` (UTF-8) its
// <title> and `description` its <desc> where there is one.
std::string SvgDocument(const Raster& raster, std::string_view title, std::string_view description = {});

} // namespace curves
