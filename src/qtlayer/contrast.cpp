/*
 * Computes a contrast ratio by reducing each colour to its relative luminance.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace qtlayer::contrast {

namespace {

double Luminance(std::uint32_t rgb)
{
    // The mask keeps one channel of the shifted colour, so bits above the red byte drop out.
    const auto linear = [](std::uint32_t channel) {
        const double c = double(channel & 0xff) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

} // namespace

double Ratio(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour is the numerator, so argument order does not matter: black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace qtlayer::contrast
