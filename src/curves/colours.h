// The program's colours, each said once: the surface's cream and black, the
// command panel's face, and the bevels' greys as the page draws them (the
// window's bevels take the desktop's). Every other spelling of them is
// made from these or checked against them.
#pragma once

#include <cstdint>

namespace curves {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Colour kCream{255, 251, 240};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kPanelFace{255, 250, 234};
inline constexpr Colour kBevelLight{255, 255, 255};
inline constexpr Colour kBevelShadow{128, 125, 117};

// The explorer's ring round the cursor's pixel, as the window and the page
// draw it over the picture: 5.8:1 against cream.
inline constexpr Colour kRing{200, 0, 0};
inline constexpr int kRingRadius = 7;
inline constexpr int kRingWidth = 2;

// As 0xRRGGBB.
constexpr std::uint32_t Rgb(Colour c)
{
    return std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
}

// As 0xBBGGRR, the curve routines' own order.
constexpr std::uint32_t Bgr(Colour c)
{
    return std::uint32_t(c.blue) << 16 | std::uint32_t(c.green) << 8 | c.red;
}

} // namespace curves
