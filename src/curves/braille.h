// A raster as braille, for a braille display or an embosser: the picture cut
// into blocks, one dot each, a dot raised where its block holds any black
// pixel.
#pragma once

#include "raster.h"

#include <string>

namespace curves {

// Unicode braille: 20 lines of 40 cells of 2 × 4 dots (80 × 80 dots), in
// UTF-8, each line ending in a newline.
std::string UnicodeBraille(const Raster& raster);

// North American Braille ASCII for an embosser: 25 lines of 40 cells of
// 2 × 3 dots (80 × 75 dots), each line ending in CR LF, and a form feed
// ending the page.
std::string BrailleAscii(const Raster& raster);

} // namespace curves
