/*
 * Sizes and clears the buffer of pixels, and reads it back as horizontal runs of black.
 */
#include "raster.h"

#include <algorithm>

namespace curves {

// A negative side counts as 0, giving an empty raster; the bytes start at 0, so a new raster is
// all cream.
Raster::Raster(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), black_(std::size_t(width_) * std::size_t(height_))
{
}

void Raster::Clear()
{
    std::fill(black_.begin(), black_.end(), std::uint8_t(0));
}

std::vector<Run> BlackRuns(const Raster& raster)
{
    std::vector<Run> runs;
    for (std::int32_t y = 0; y < raster.Height(); ++y) {
        for (std::int32_t x = 0; x < raster.Width();) {
            if (!raster.IsBlack(x, y)) {
                ++x;
                continue;
            }
            // `end` stops one past the run: black at 1, 2 and 4 gives widths 2 and 1.
            std::int32_t end = x + 1;
            while (end < raster.Width() && raster.IsBlack(end, y))
                ++end;
            runs.push_back({x, y, end - x});
            x = end;
        }
    }
    return runs;
}

} // namespace curves
