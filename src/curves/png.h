// The surface as the program's PNG file: 1 bit a pixel, a palette of its two
// colours (the first pixel's first), 96 dots an inch, compressed by a small
// deflate of its own (LZ77 over fixed Huffman codes), so that the web page
// needs no zlib.
#pragma once

#include "raster.h"

#include <string>

namespace curves {

std::string PngFile(const Raster& raster);

} // namespace curves
