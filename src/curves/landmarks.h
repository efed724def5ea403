// The places on a curve a listener can jump to, found in its sweep's own
// samples: its ends, its extremes on the picture, where it leaves and comes
// back, its passes through the centre, and its tops, bottoms and tips.
// Computed when a curve is first explored, never before.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace curves {

// The kinds, in the order a sample's names are listed.
enum class Mark : std::uint8_t {
    Start,
    End,
    Highest,
    Lowest,
    Leftmost,
    Rightmost,
    Leaves,
    Returns,
    Centre,
    Top,
    Bottom,
    Tip
};
// Tip is the last kind.
inline constexpr std::size_t kMarkCount = std::size_t(Mark::Tip) + 1;

// For scripts (--landmarks), in every language.
extern const std::array<const char*, kMarkCount> kMarkKeywords;
// As spoken, in English, translated under "explore".
extern const std::array<const char*, kMarkCount> kMarkNames;

// A sample that is a landmark, with the kinds it is: bit n for Mark n.
struct Landmark {
    std::size_t index;
    std::uint16_t marks;
    bool Is(Mark mark) const { return (marks >> unsigned(mark)) & 1u; }
};

// A peak must stand this far, in pixels, above what surrounds it.
inline constexpr double kPeakProminence = 10;
// Consecutive pixels farther apart than this, in either direction, are a
// jump: the curve goes on elsewhere.
inline constexpr std::int32_t kStretchJump = 20;
// A curve whose last pixel is this close to its first, in both directions,
// is closed.
inline constexpr std::int32_t kClosedGap = 3;
// A pixel this close to the centre, in both directions, passes through it.
inline constexpr std::int32_t kCentreReach = 1;

// Whether the samples' last pixel is within kClosedGap of their first.
bool Closed(const std::vector<CurveSample>& samples);

// Every sample of the curve's sweep on the window's surface, with its
// equation's values; a floating-point fault ends them, as it ends the
// drawing.
std::vector<CurveSample> SamplesOf(const Curve& curve);

// The indices of the local maxima of `values` whose prominence is at least
// `prominence`, as scipy.signal.find_peaks(values, prominence=…) finds them:
// never the first or last value, a flat peak at its middle (rounded down),
// the prominence as peak_prominences measures it over the whole sequence.
std::vector<std::size_t> FindPeaks(const std::vector<double>& values, double prominence);

// The landmarks of those samples on a surface of that size, in sweep order.
std::vector<Landmark> LandmarksOf(const std::vector<CurveSample>& samples, std::int32_t width = kSurfaceWidth,
                                  std::int32_t height = kSurfaceHeight);

} // namespace curves
