// The surface as the program's PNG file: 1 bit a pixel, a palette of its two
// colours (the first pixel's first), 96 dots an inch, compressed by a small
// deflate of its own (LZ77 over fixed Huffman codes), so that the web page
// needs no zlib; and the title and description every PNG the program
// writes carries, the command line's as the page's.
#pragma once

#include "raster.h"

#include <string>

namespace curves {

// A picture's title and description as PNG chunks, in that order, each
// where it is not empty: uncompressed international text (iTXt) under the
// keywords Title and Description, with the language tag of their text
// ("fr", "en-GB"), the texts in UTF-8.
std::string PngTexts(const std::string& language, const std::string& title, const std::string& description);

// The file, with `texts` (whole chunks, as PngTexts makes them) before its
// end.
std::string PngFile(const Raster& raster, const std::string& texts = {});

} // namespace curves
