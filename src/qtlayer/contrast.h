// Whether two colours read as text on background.
#pragma once

#include <cstdint>

namespace qtlayer::contrast {

// The contrast of two sRGB colours (0xRRGGBB; higher bits are ignored) as
// WCAG defines it, 1 to 21.
double Ratio(std::uint32_t a, std::uint32_t b);
// WCAG AA for text.
inline constexpr double kReadable = 4.5;

} // namespace qtlayer::contrast
