// The drawing rule on a plain buffer of two colours: a drawing (drawing.h)
// clears it to cream and sets each sample's pixel black, ignoring the points
// off it. The web page draws on it, and the SVG writer reads it.
#pragma once

#include "colours.h"
#include "drawing.h"
#include "surface.h"

#include <cstdint>
#include <vector>

namespace curves {

// The two colours as 0xRRGGBB.
inline constexpr std::uint32_t kCreamRgb = Rgb(kCream);
inline constexpr std::uint32_t kBlackRgb = Rgb(kBlack);

class Raster {
public:
    Raster(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // Whether the pixel is black; the pixel must be on the raster.
    bool IsBlack(std::int32_t x, std::int32_t y) const { return black_[Offset(x, y)] != 0; }
    // One byte a pixel, row after row: 1 black, 0 cream.
    const std::vector<std::uint8_t>& Pixels() const { return black_; }

    // The drawing's surface: its bounds, every pixel cream, and a pen.
    SurfaceGeometry Bounds() const { return BoundsFor(width_, height_); }
    void Clear();
    auto Pen()
    {
        return [this](Pixel p) { Plot(p); };
    }
    // Sets one pixel black; a point off the raster is ignored.
    void Plot(Pixel p)
    {
        if (static_cast<std::uint32_t>(p.x) < static_cast<std::uint32_t>(width_)
            && static_cast<std::uint32_t>(p.y) < static_cast<std::uint32_t>(height_))
            black_[Offset(p.x, p.y)] = 1;
    }
    // Sets pixel (x, y) to black or cream; the pixel must be on the raster.
    void Set(std::int32_t x, std::int32_t y, bool black) { black_[Offset(x, y)] = black ? 1 : 0; }

private:
    std::size_t Offset(std::int32_t x, std::int32_t y) const
    {
        return std::size_t(y) * std::size_t(width_) + std::size_t(x);
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<std::uint8_t> black_;
};

// One horizontal run of black pixels.
struct Run {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
};

// The raster's black runs, in reading order.
std::vector<Run> BlackRuns(const Raster& raster);

} // namespace curves
