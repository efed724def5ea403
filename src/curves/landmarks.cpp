/*
 * Sweeps a curve into samples and picks out the ones worth stopping at. LandmarksOf goes over the
 * samples several times, setting bits in one shared mask per sample; its last pass turns every
 * mask that is not 0 into one landmark. FindPeaks knows only a row of numbers, and MarkPeaks maps
 * its positions back to samples. The landmarks come out in rising order of index, which the
 * explorer's searches rely on.
 */
#include "landmarks.h"

#include "texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace curves {

constexpr std::array<const char*, kMarkCount> kMarkKeywords = {
    "start", "end", "highest", "lowest", "leftmost", "rightmost", "leaves", "returns", "centre", "top", "bottom", "tip",
};

// Looked up by a Mark's value, so the entries must keep the order of the enumeration.
constexpr std::array<const char*, kMarkCount> kMarkNames = {
    SINUVEL_TRANSLATE_NOOP("explore", "start of the curve"),
    SINUVEL_TRANSLATE_NOOP("explore", "end of the curve"),
    SINUVEL_TRANSLATE_NOOP("explore", "highest point"),
    SINUVEL_TRANSLATE_NOOP("explore", "lowest point"),
    SINUVEL_TRANSLATE_NOOP("explore", "leftmost point"),
    SINUVEL_TRANSLATE_NOOP("explore", "rightmost point"),
    SINUVEL_TRANSLATE_NOOP("explore", "leaves the picture"),
    SINUVEL_TRANSLATE_NOOP("explore", "comes back into the picture"),
    SINUVEL_TRANSLATE_NOOP("explore", "through the centre"),
    SINUVEL_TRANSLATE_NOOP("explore", "top"),
    SINUVEL_TRANSLATE_NOOP("explore", "bottom"),
    SINUVEL_TRANSLATE_NOOP("explore", "tip"),
};

// A mark without its keyword or name would be a null text.
constexpr bool Complete(const std::array<const char*, kMarkCount>& texts)
{
    return std::none_of(texts.begin(), texts.end(), [](const char* text) { return text == nullptr; });
}
// Too few entries would otherwise compile, the rest being null. Two entries swapped would go
// unnoticed here.
static_assert(Complete(kMarkKeywords) && Complete(kMarkNames), "every mark has its keyword and its name");

std::vector<CurveSample> SamplesOf(const Curve& curve)
{
    std::vector<CurveSample> samples;
    // As many as the sweep will make, give or take one, so that it never
    // grows the vector.
    samples.reserve(std::size_t((curve.last - FirstValue(curve)) / StepOf(curve)) + 2);
    try {
        SweepCurve(curve, GeometryFor(curve, kSurfaceWidth, kSurfaceHeight),
                   [&samples](const CurveSample& s) { samples.push_back(s); });
    } catch (const FloatingPointError&) {
        // The drawing ends at a fault with the earlier points plotted; so
        // does what there is to explore.
    }
    return samples;
}

std::vector<std::size_t> FindPeaks(const std::vector<double>& x, double prominence)
{
    std::vector<std::size_t> peaks;
    if (x.size() < 3)
        return peaks;
    const std::size_t last = x.size() - 1;
    // The first and last values are never peaks. With a prominence of 2, the row 0, 5, 3, 4, 0 has
    // one peak: the 5 stands 5 above the lowest on both sides, the 4 only 1 above the 3.
    for (std::size_t i = 1; i < last; ++i) {
        if (!(x[i - 1] < x[i]))
            continue;
        std::size_t ahead = i + 1;
        while (ahead < last && x[ahead] == x[i])
            ++ahead;
        if (!(x[ahead] < x[i]))
            continue;
        // The middle of a flat top, rounded down: equal values at 4 to 7 leave ahead at 8 and give
        // 5.
        const std::size_t peak = (i + ahead - 1) / 2;
        // The lowest value on each side before a higher one, or the end.
        double leftMin = x[peak];
        for (std::size_t j = peak + 1; j-- > 0 && x[j] <= x[peak];)
            leftMin = std::min(leftMin, x[j]);
        double rightMin = x[peak];
        for (std::size_t j = peak; j <= last && x[j] <= x[peak]; ++j)
            rightMin = std::min(rightMin, x[j]);
        if (x[peak] - std::max(leftMin, rightMin) >= prominence)
            peaks.push_back(peak);
        // The loop's ++i then passes over ahead too, which is lower than the value before it and
        // cannot begin a rise.
        i = ahead;
    }
    return peaks;
}

namespace {

// Consecutive samples [begin, end) on the surface, none a jump from the one
// before.
struct Stretch {
    std::size_t begin;
    std::size_t end;
};

bool Within(Pixel a, Pixel b, std::int32_t reach)
{
    // Each axis is judged on its own, so the reach is a square, not a circle. In 64 bits the
    // difference of two 32-bit coordinates cannot overflow.
    return std::abs(std::int64_t(a.x) - b.x) <= reach && std::abs(std::int64_t(a.y) - b.y) <= reach;
}

// The peaks of `values` over one stretch, as indices of the samples; read
// from the stretch's least value round to it again where it is cyclic.
void MarkPeaks(const std::vector<double>& values, const Stretch& stretch, bool cyclic, Mark mark,
               std::vector<std::uint16_t>& marks)
{
    const std::size_t count = stretch.end - stretch.begin;
    // A closed curve may start on a peak, which FindPeaks would miss at the end of a row, so the
    // row is turned to begin at its lowest value. With 100 samples and from at 30, a peak at 80 is
    // value (30 + 80) % 100 = 10.
    std::size_t from = 0;
    if (cyclic)
        from = std::size_t(std::min_element(values.begin(), values.end()) - values.begin());
    std::vector<double> sequence(count);
    for (std::size_t j = 0; j < count; ++j)
        sequence[j] = values[(from + j) % count];
    for (const std::size_t peak : FindPeaks(sequence, kPeakProminence))
        marks[stretch.begin + (from + peak) % count] |= std::uint16_t(1u << unsigned(mark));
}

} // namespace

bool Closed(const std::vector<CurveSample>& samples)
{
    return !samples.empty() && Within(samples.back().pixel, samples.front().pixel, kClosedGap);
}

std::vector<Landmark> LandmarksOf(const std::vector<CurveSample>& samples, std::int32_t width, std::int32_t height)
{
    std::vector<Landmark> landmarks;
    const std::size_t n = samples.size();
    if (n == 0)
        return landmarks;
    // One bit per mark, so a sample that is at once start, rightmost and tip stays one landmark
    // with three names.
    std::vector<std::uint16_t> marks(n, 0);
    const auto set = [&marks](std::size_t i, Mark mark) { marks[i] |= std::uint16_t(1u << unsigned(mark)); };
    const auto on = [&](std::size_t i) { return OnSurface(samples[i].pixel, width, height); };
    const SurfaceGeometry g = BoundsFor(width, height);
    const Pixel centre{g.XCenter, g.YCenter};

    set(0, Mark::Start);
    set(n - 1, Mark::End);

    // The first of equals on the surface for each extreme.
    std::size_t highest = n, lowest = n, leftmost = n, rightmost = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (!on(i))
            continue;
        const Pixel p = samples[i].pixel;
        // y grows downwards, so the highest point has the least y; n stands for none found yet.
        if (highest == n || p.y < samples[highest].pixel.y)
            highest = i;
        if (lowest == n || p.y > samples[lowest].pixel.y)
            lowest = i;
        if (leftmost == n || p.x < samples[leftmost].pixel.x)
            leftmost = i;
        if (rightmost == n || p.x > samples[rightmost].pixel.x)
            rightmost = i;
    }
    if (highest != n) {
        set(highest, Mark::Highest);
        set(lowest, Mark::Lowest);
        set(leftmost, Mark::Leftmost);
        set(rightmost, Mark::Rightmost);
    }

    for (std::size_t i = 1; i < n; ++i) {
        // Leaves falls on the first sample off, Returns on the first one back: on, on, off, off,
        // on marks samples 2 and 4.
        if (on(i - 1) && !on(i))
            set(i, Mark::Leaves);
        if (!on(i - 1) && on(i))
            set(i, Mark::Returns);
    }

    // Marked only on coming within reach, so a run of samples near the centre counts as one pass.
    for (std::size_t i = 0; i < n; ++i)
        if (Within(samples[i].pixel, centre, kCentreReach)
            && (i == 0 || !Within(samples[i - 1].pixel, centre, kCentreReach)))
            set(i, Mark::Centre);

    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i < n; ++i) {
        if (!on(i))
            continue;
        // end differs from i when the sample before was off the surface. The test for no stretches
        // comes first and keeps i - 1 from being read at 0.
        if (stretches.empty() || stretches.back().end != i
            || !Within(samples[i - 1].pixel, samples[i].pixel, kStretchJump))
            stretches.push_back({i, i});
        stretches.back().end = i + 1;
    }
    const bool cyclic = stretches.size() == 1 && stretches[0].begin == 0 && stretches[0].end == n && Closed(samples);

    std::vector<double> heights, depths, distances;
    for (const Stretch& stretch : stretches) {
        heights.clear();
        depths.clear();
        distances.clear();
        for (std::size_t i = stretch.begin; i < stretch.end; ++i) {
            const Point p = samples[i].point;
            const double dx = p.x - centre.x;
            const double dy = p.y - centre.y;
            // FindPeaks finds only maxima, so a top is a maximum of −y, a bottom one of y and a
            // tip one of the distance from the centre.
            heights.push_back(-p.y);
            depths.push_back(p.y);
            distances.push_back(std::sqrt(dx * dx + dy * dy));
        }
        MarkPeaks(heights, stretch, cyclic, Mark::Top, marks);
        MarkPeaks(depths, stretch, cyclic, Mark::Bottom, marks);
        MarkPeaks(distances, stretch, cyclic, Mark::Tip, marks);
    }

    for (std::size_t i = 0; i < n; ++i)
        if (marks[i] != 0)
            landmarks.push_back({i, marks[i]});
    return landmarks;
}

} // namespace curves
