#include "describe.h"

#include "explore.h"
#include "raster.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

namespace curves {

namespace texts {

//: The short description: the curve's title, its shape (a closed curve),
//: its symmetry, how often it passes through the centre.
const char* const kShort = SINUVEL_TRANSLATE_NOOP("describe", "%1: %2, %3, %4.");
const char* const kClosed = SINUVEL_TRANSLATE_NOOP("describe", "a closed curve");
const char* const kOpen = SINUVEL_TRANSLATE_NOOP("describe", "an open curve");
//: %1 lists the symmetries: about the vertical line and under a turn of 1/4
const char* const kSymmetric = SINUVEL_TRANSLATE_NOOP("describe", "symmetric %1");
const char* const kNoSymmetry = SINUVEL_TRANSLATE_NOOP("describe", "with no symmetry");
const char* const kVertical = SINUVEL_TRANSLATE_NOOP("describe", "about the vertical line");
const char* const kHorizontal = SINUVEL_TRANSLATE_NOOP("describe", "about the horizontal line");
//: About the vertical and the horizontal line through the centre both.
const char* const kBothAxes = SINUVEL_TRANSLATE_NOOP("describe", "about both axes");
const char* const kHalfTurn = SINUVEL_TRANSLATE_NOOP("describe", "about the centre");
//: A rotation by a fraction of a whole turn about the centre.
const char* const kTurn = SINUVEL_TRANSLATE_NOOP("describe", "under a turn of 1/%1");
//: Items of a list but the last, one after the other.
const char* const kListMore = SINUVEL_TRANSLATE_NOOP("describe", "%1, %2");
//: A list's last item after the others.
const char* const kListLast = SINUVEL_TRANSLATE_NOOP("describe", "%1 and %2");
const char* const kCentreNever = SINUVEL_TRANSLATE_NOOP("describe", "never through the centre");
const char* const kCentreOnce = SINUVEL_TRANSLATE_NOOP("describe", "through the centre once");
const char* const kCentreTimes = SINUVEL_TRANSLATE_NOOP("describe", "through the centre %1 times");
//: x from %1 to %2, y from %3 to %4, in the curve's units; %5 and %6 whole
//: per cent of the picture's width and height.
const char* const kExtent = SINUVEL_TRANSLATE_NOOP(
    "describe", "It spans x from %1 to %2 and y from %3 to %4: %5 % of the picture's width and %6 % of its height.");
//: The landmarks counted: tops, bottoms, tips.
const char* const kPeaks = SINUVEL_TRANSLATE_NOOP("describe", "Tops: %1, bottoms: %2, tips: %3.");
//: %1: the whole per cent of its points off the picture.
const char* const kLeavesOnce = SINUVEL_TRANSLATE_NOOP(
    "describe", "It leaves the picture once; %1 % of its points lie outside it.");
//: %1: how often; %2: the whole per cent of its points off the picture.
const char* const kLeavesTimes = SINUVEL_TRANSLATE_NOOP(
    "describe", "It leaves the picture %1 times; %2 % of its points lie outside it.");
//: Where it starts, x %1, y %2, and ends, x %3, y %4, in the curve's units.
const char* const kEnds = SINUVEL_TRANSLATE_NOOP("describe", "It starts at x %1, y %2 and ends at x %3, y %4.");
//: The picture's description: the curve's short sentence (with its full
//: stop), then the key that plays its sound and the one that explores it.
const char* const kSurface = SINUVEL_TRANSLATE_NOOP("describe", "%1 %2 plays its sound; %3 explores it.");
//: The Enter key, as a keyboard names it.
const char* const kEnter = SINUVEL_TRANSLATE_NOOP("describe", "Enter");

} // namespace texts

namespace {

constexpr int kFewestTurn = 3;
constexpr int kMostTurn = 24;
constexpr int kHoldingPercent = 98;

// Where a black pixel lies within 1 px, on the raster and a pixel round it,
// so that an image a pixel off the edge may still find one.
class Near {
public:
    explicit Near(const Raster& raster)
        : width_(raster.Width() + 2), height_(raster.Height() + 2), near_(std::size_t(width_) * std::size_t(height_))
    {
        for (std::int32_t y = 0; y < raster.Height(); ++y)
            for (std::int32_t x = 0; x < raster.Width(); ++x)
                if (raster.IsBlack(x, y))
                    for (std::int32_t dy = 0; dy < 3; ++dy)
                        for (std::int32_t dx = 0; dx < 3; ++dx)
                            near_[std::size_t(y + dy) * std::size_t(width_) + std::size_t(x + dx)] = 1;
    }
    bool operator()(std::int32_t x, std::int32_t y) const
    {
        const std::int32_t ax = x + 1, ay = y + 1;
        return ax >= 0 && ax < width_ && ay >= 0 && ay < height_
               && near_[std::size_t(ay) * std::size_t(width_) + std::size_t(ax)] != 0;
    }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<std::uint8_t> near_;
};

// Whether at least 98 % of the black pixels have one within 1 px of their
// image; stops as soon as more than 2 % have none.
template <class Image>
bool Holds(const std::vector<Pixel>& black, const Near& near, Image image)
{
    const std::size_t allowed = black.size() * (100 - kHoldingPercent) / 100;
    std::size_t missed = 0;
    for (const Pixel p : black) {
        const Pixel to = image(p);
        if (!near(to.x, to.y) && ++missed > allowed)
            return false;
    }
    return true;
}

// The symmetries of the raster's black pixels about `centre`.
Symmetry SymmetryOf(const Raster& raster, Pixel centre)
{
    std::vector<Pixel> black;
    for (std::int32_t y = 0; y < raster.Height(); ++y)
        for (std::int32_t x = 0; x < raster.Width(); ++x)
            if (raster.IsBlack(x, y))
                black.push_back({x, y});
    Symmetry symmetry;
    if (black.empty())
        return symmetry;
    const Near near(raster);
    const std::int32_t twiceX = 2 * centre.x, twiceY = 2 * centre.y;
    symmetry.vertical = Holds(black, near, [&](Pixel p) { return Pixel{twiceX - p.x, p.y}; });
    symmetry.horizontal = Holds(black, near, [&](Pixel p) { return Pixel{p.x, twiceY - p.y}; });
    symmetry.halfTurn = Holds(black, near, [&](Pixel p) { return Pixel{twiceX - p.x, twiceY - p.y}; });
    for (int n = kMostTurn; n >= kFewestTurn && symmetry.turn == 0; --n) {
        const double angle = kTwoPi / n;
        const double c = std::cos(angle), s = std::sin(angle);
        if (Holds(black, near, [&](Pixel p) {
                const double dx = p.x - centre.x, dy = p.y - centre.y;
                return Pixel{ToPixel(centre.x + (dx * c - dy * s)), ToPixel(centre.y + (dx * s + dy * c))};
            }))
            symmetry.turn = n;
    }
    return symmetry;
}

} // namespace

Description Describe(const Curve& curve, const std::vector<CurveSample>& samples,
                     const std::vector<Landmark>& landmarks)
{
    Description d;
    d.decimals = ValueDecimals(curve);
    if (samples.empty())
        return d;
    const SurfaceGeometry g = GeometryFor(curve, kSurfaceWidth, kSurfaceHeight);
    d.closed = Closed(samples);
    d.start = {samples.front().x, samples.front().y};
    d.end = {samples.back().x, samples.back().y};

    Raster raster(kSurfaceWidth, kSurfaceHeight);
    std::size_t off = 0;
    bool seen = false;
    Pixel lowest{}, highest{};
    for (const CurveSample& s : samples) {
        raster.Plot(s.pixel);
        if (!OnSurface(s.pixel)) {
            ++off;
            continue;
        }
        if (!seen) {
            d.least = d.greatest = {s.x, s.y};
            lowest = highest = s.pixel;
            seen = true;
        }
        d.least = {std::min(d.least.x, s.x), std::min(d.least.y, s.y)};
        d.greatest = {std::max(d.greatest.x, s.x), std::max(d.greatest.y, s.y)};
        lowest = {std::min(lowest.x, s.pixel.x), std::min(lowest.y, s.pixel.y)};
        highest = {std::max(highest.x, s.pixel.x), std::max(highest.y, s.pixel.y)};
    }
    // Whole per cent, rounded to nearest, halves up.
    const auto percent = [](std::size_t part, std::size_t whole) { return int((200 * part + whole) / (2 * whole)); };
    if (seen) {
        d.widthShare = percent(std::size_t(highest.x - lowest.x + 1), std::size_t(kSurfaceWidth));
        d.heightShare = percent(std::size_t(highest.y - lowest.y + 1), std::size_t(kSurfaceHeight));
    }
    d.offShare = percent(off, samples.size());
    d.symmetry = SymmetryOf(raster, {g.XCenter, g.YCenter});
    for (const Landmark& landmark : landmarks) {
        d.centrePasses += landmark.Is(Mark::Centre);
        d.tops += landmark.Is(Mark::Top);
        d.bottoms += landmark.Is(Mark::Bottom);
        d.tips += landmark.Is(Mark::Tip);
        d.leaves += landmark.Is(Mark::Leaves);
    }
    return d;
}

Description Describe(const Curve& curve)
{
    const std::vector<CurveSample> samples = SamplesOf(curve);
    return Describe(curve, samples, LandmarksOf(samples));
}

namespace {

// "a, b and c", as the language joins a list.
std::string Listed(const std::vector<std::string>& items, const Words& words)
{
    std::string list = items.empty() ? std::string() : items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        list = Fill(words.translate(i + 1 < items.size() ? texts::kListMore : texts::kListLast), {list, items[i]});
    return list;
}

std::string SymmetryText(const Symmetry& symmetry, const Words& words)
{
    std::vector<std::string> holding;
    if (symmetry.vertical && symmetry.horizontal)
        holding.push_back(words.translate(texts::kBothAxes));
    else if (symmetry.vertical)
        holding.push_back(words.translate(texts::kVertical));
    else if (symmetry.horizontal)
        holding.push_back(words.translate(texts::kHorizontal));
    // Both mirrors make a half turn, and so do n/2 turns of 1/n for an even
    // n: said again, it would only lengthen the sentence.
    const bool halfTurnSaid = (symmetry.vertical && symmetry.horizontal)
                              || (symmetry.turn != 0 && symmetry.turn % 2 == 0);
    if (symmetry.halfTurn && !halfTurnSaid)
        holding.push_back(words.translate(texts::kHalfTurn));
    if (symmetry.turn != 0)
        holding.push_back(Fill(words.translate(texts::kTurn), {Integer(symmetry.turn, words.numbers)}));
    return holding.empty() ? words.translate(texts::kNoSymmetry)
                           : Fill(words.translate(texts::kSymmetric), {Listed(holding, words)});
}

std::string CentreText(int passes, const Words& words)
{
    if (passes == 0)
        return words.translate(texts::kCentreNever);
    if (passes == 1)
        return words.translate(texts::kCentreOnce);
    return Fill(words.translate(texts::kCentreTimes), {Integer(passes, words.numbers)});
}

} // namespace

std::string ShortSentence(const std::string& title, const Description& d, const Words& words)
{
    return Fill(words.translate(texts::kShort), {title, words.translate(d.closed ? texts::kClosed : texts::kOpen),
                                                 SymmetryText(d.symmetry, words), CentreText(d.centrePasses, words)});
}

std::string LongSentence(const std::string& title, const Description& d, const Words& words)
{
    const auto value = [&](double v) { return Decimal(v, d.decimals, words.numbers); };
    const auto whole = [&](int n) { return Integer(n, words.numbers); };
    std::string text = ShortSentence(title, d, words);
    const auto add = [&text](const std::string& sentence) { text += ' ' + sentence; };
    add(Fill(words.translate(texts::kExtent), {value(d.least.x), value(d.greatest.x), value(d.least.y),
                                               value(d.greatest.y), whole(d.widthShare), whole(d.heightShare)}));
    add(Fill(words.translate(texts::kPeaks), {whole(d.tops), whole(d.bottoms), whole(d.tips)}));
    if (d.leaves == 1)
        add(Fill(words.translate(texts::kLeavesOnce), {whole(d.offShare)}));
    else if (d.leaves > 1)
        add(Fill(words.translate(texts::kLeavesTimes), {whole(d.leaves), whole(d.offShare)}));
    add(Fill(words.translate(texts::kEnds), {value(d.start.x), value(d.start.y), value(d.end.x), value(d.end.y)}));
    return text;
}

std::string SurfaceSentence(const std::string& shortSentence, const std::string& playKey, const Words& words)
{
    return Fill(words.translate(texts::kSurface), {shortSentence, playKey, words.translate(texts::kEnter)});
}

} // namespace curves
