// A point of the surface and the rounding that turns a coordinate into one.
#pragma once

#include <cmath>
#include <cstdint>

namespace curves {

struct Pixel {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(Pixel, Pixel) = default;
};

// A sample's coordinates on the surface, before rounding.
struct Point {
    double x;
    double y;
};

// Nearest pixel, ties to even, taken into 64 bits and kept to the low 32 bits
// so that a far-off coordinate wraps instead of saturating.
inline std::int32_t ToPixel(double v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v)));
}

} // namespace curves
