/*
 * Moves a cursor over a curve's swept samples and puts into words where it stands. Apply sends
 * each move to Step, to ToLandmark or straight to index_, the one member that changes after
 * construction, and the text is then built from the sample now under it. SoundFrame and StopAt
 * convert between that index and a frame of the sound. Apart from Apply and StopAt, methods that
 * read a sample need the caller to have checked Empty().
 */
#include "explore.h"

#include "sound.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace curves {

namespace {

//: A Cartesian point: the parameter's name and value, then x and y.
const char* const kCartesianPoint = SINUVEL_TRANSLATE_NOOP("explore", "%1 %2: x %3, y %4");
//: A polar point: the parameter's name and value, then r.
const char* const kPolarPoint = SINUVEL_TRANSLATE_NOOP("explore", "%1 %2: r %3");
//: A polar point in full: the parameter's name and value, r, x and y.
const char* const kPolarPointInFull = SINUVEL_TRANSLATE_NOOP("explore", "%1 %2: r %3, x %4, y %5");
//: One more item of a spoken list.
const char* const kList = SINUVEL_TRANSLATE_NOOP("explore", "%1, %2");
const char* const kOffPicture = SINUVEL_TRANSLATE_NOOP("explore", "off the picture");
const char* const kNoMoreLandmarks = SINUVEL_TRANSLATE_NOOP("explore", "no more landmarks");
//: Enter: the sample's number, the samples, the point, the pixel's column and row.
const char* const kInFullOn = SINUVEL_TRANSLATE_NOOP("explore",
                                                     "Point %1 of %2. %3; on the picture at column %4, row %5.");
const char* const kInFullOff = SINUVEL_TRANSLATE_NOOP("explore",
                                                      "Point %1 of %2. %3; off the picture, at column %4, row %5.");
//: Enter on a landmark: as without one, then the landmark's names.
const char* const kInFullOnNamed = SINUVEL_TRANSLATE_NOOP(
    "explore", "Point %1 of %2. %3; on the picture at column %4, row %5; %6.");
const char* const kInFullOffNamed = SINUVEL_TRANSLATE_NOOP(
    "explore", "Point %1 of %2. %3; off the picture, at column %4, row %5; %6.");
//: Page Down or Up: the landmark's number, the landmarks, its names, the point.
const char* const kLandmark = SINUVEL_TRANSLATE_NOOP("explore", "Landmark %1 of %2: %3. %4");

// For a of 0 or more and b above 0: 250 samples give (250 + 99) / 100 = 3, and a single one still
// gives 1.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return (a + b - 1) / b;
}

} // namespace

std::string Decimal(double v, int decimals, const NumberStyle& style)
{
    // printf rounds the double's exact value; its decimal point is the C
    // locale's, whatever that is, so only its digits are read.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string whole, fraction;
    bool negative = false, inFraction = false;
    // The first character that is neither digit nor minus is taken as the decimal point; the
    // digits after it are the fraction.
    for (const char* c = buffer; *c; ++c) {
        if (*c == '-')
            negative = true;
        else if (*c >= '0' && *c <= '9')
            (inFraction ? fraction : whole) += *c;
        else
            inFraction = true;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Needs the zeros trimmed first: −0.004 to two places prints as -0.00, and only an empty
    // fraction tells that nothing is left.
    if (whole.find_first_not_of('0') == std::string::npos && fraction.empty())
        negative = false;
    std::string out = negative ? style.minus : std::string();
    out += whole;
    if (!fraction.empty())
        out += style.decimalPoint + fraction;
    return out;
}

std::string Integer(std::int64_t v, const NumberStyle& style)
{
    const std::string digits = std::to_string(v < 0 ? -v : v);
    return v < 0 ? style.minus + digits : digits;
}

int ParameterDecimals(const Curve& curve)
{
    int decimals = 0;
    // Tens are counted until the step is whole: 0.25, 2.5, 25 gives 2. The tolerance takes up
    // rounding in the products, and the 0.5 keeps a tiny step from passing as a whole 0. The step
    // must be above 0, or the loop would not end.
    for (double step = StepOf(curve); step < 0.5 || std::fabs(step - std::round(step)) > 1e-9; step *= 10)
        ++decimals;
    return decimals;
}

int ValueDecimals(const Curve& curve)
{
    int decimals = 0;
    // Scale 100 gives 2, as 1 and 10 are below it; 101 gives 3.
    for (std::int64_t power = 1; power < curve.scale; power *= 10)
        ++decimals;
    return decimals;
}

std::string Fill(const std::string& format, const std::vector<std::string>& args)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A % at the end, or a number with no argument, is copied as it stands. Arguments are not
        // scanned again, so a %1 inside one survives, and those the format does not name are
        // ignored.
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9'
            && std::size_t(format[i + 1] - '1') < args.size()) {
            out += args[std::size_t(format[i + 1] - '1')];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// samples_ is declared before landmarks_ and so is filled first, as LandmarksOf needs. Only the
// curve's address is kept: the curve must outlive the explorer.
Explorer::Explorer(const Curve& curve) : curve_(&curve), samples_(SamplesOf(curve)), landmarks_(LandmarksOf(samples_))
{
}

bool Explorer::OnPicture() const
{
    return OnSurface(Current().pixel);
}

std::string Explorer::Apply(Move move, const Words& words)
{
    // Everything below needs a sample: with none, the last index would wrap round and Current()
    // would read past the end.
    if (Empty())
        return {};
    const std::int64_t n = std::int64_t(samples_.size());
    switch (move) {
    case Move::Forward:
        return Step(CeilDiv(n, 100), words);
    case Move::Back:
        return Step(-CeilDiv(n, 100), words);
    case Move::ForwardMore:
        return Step(CeilDiv(n, 10), words);
    case Move::BackMore:
        return Step(-CeilDiv(n, 10), words);
    case Move::ForwardOne:
        return Step(1, words);
    case Move::BackOne:
        return Step(-1, words);
    case Move::First:
        index_ = 0;
        return Said(words);
    case Move::Last:
        index_ = samples_.size() - 1;
        return Said(words);
    case Move::NextLandmark:
        return ToLandmark(true, words);
    case Move::PreviousLandmark:
        return ToLandmark(false, words);
    case Move::Repeat:
        return SaidInFull(words);
    }
    return {};
}

std::string Explorer::Step(std::int64_t by, const Words& words)
{
    const std::int64_t last = std::int64_t(samples_.size()) - 1;
    const std::int64_t at = std::int64_t(index_);
    // Already at an end, a step further moves nothing and says just that end's name, without the
    // point.
    if (by < 0 && at == 0)
        return words.translate(kMarkNames[std::size_t(Mark::Start)]);
    if (by > 0 && at == last)
        return words.translate(kMarkNames[std::size_t(Mark::End)]);
    // Signed, so that a step back may pass below 0 before the clamp: of 250 samples, 248 + 3 is
    // held at 249.
    index_ = std::size_t(std::clamp(at + by, std::int64_t(0), last));
    return Said(words);
}

std::string Explorer::ToLandmark(bool forward, const Words& words)
{
    // Both searches need the landmarks in order of index. With landmarks at 0, 40 and 90 and the
    // cursor on 40, after is the one at 90 and before the one at 40, so before - 1 is the one at
    // 0: the landmark under the cursor is skipped either way.
    const auto after = std::upper_bound(landmarks_.begin(), landmarks_.end(), index_,
                                        [](std::size_t i, const Landmark& l) { return i < l.index; });
    const auto before = std::lower_bound(landmarks_.begin(), landmarks_.end(), index_,
                                         [](const Landmark& l, std::size_t i) { return l.index < i; });
    if (forward ? after == landmarks_.end() : before == landmarks_.begin())
        return words.translate(kNoMoreLandmarks);
    const auto to = forward ? after : before - 1;
    index_ = to->index;
    return SaidAsLandmark(std::size_t(to - landmarks_.begin()), words);
}

std::int64_t Explorer::SoundFrame() const
{
    // Rounded up so that StopAt, which rounds down, comes back to the same sample while there are
    // no more samples than frames. With 300 samples over 1000 frames, sample 7 gives 24, and 300 ·
    // 24 / 1000 is 7 again; 23 would give 6.
    return CeilDiv(kSoundFrames * std::int64_t(index_), std::int64_t(samples_.size()));
}

std::vector<std::int16_t> Explorer::SoundFromCursor() const
{
    std::vector<Pixel> pixels;
    pixels.reserve(samples_.size());
    for (const CurveSample& s : samples_)
        pixels.push_back(s.pixel);
    return SoundFrom(SoundOf(pixels), SoundFrame());
}

std::string Explorer::StopAt(std::int64_t frame, const Words& words)
{
    if (Empty())
        return {};
    const std::int64_t n = std::int64_t(samples_.size());
    // A frame before the start or past the end counts as the first or the last, which keeps the
    // quotient below n.
    const std::int64_t f = std::clamp(frame, std::int64_t(0), std::int64_t(kSoundFrames) - 1);
    index_ = std::size_t(std::min(n * f / kSoundFrames, n - 1));
    return Said(words);
}

const Landmark* Explorer::LandmarkHere() const
{
    const auto at = std::lower_bound(landmarks_.begin(), landmarks_.end(), index_,
                                     [](const Landmark& l, std::size_t i) { return l.index < i; });
    // The search stops at the first landmark at or after the cursor, so its index must still be
    // compared.
    return at != landmarks_.end() && at->index == index_ ? &*at : nullptr;
}

std::string Explorer::Point(const Words& words, bool withXY) const
{
    const CurveSample& s = Current();
    const int v = ValueDecimals(*curve_);
    const NumberStyle& style = words.numbers;
    const std::string parameter = Decimal(s.parameter, ParameterDecimals(*curve_), style);
    // withXY matters to polar curves only: a Cartesian point is said with x and y either way.
    if (curve_->id.family == Family::Cartesian)
        return Fill(words.translate(kCartesianPoint),
                    {ParameterName(*curve_), parameter, Decimal(s.x, v, style), Decimal(s.y, v, style)});
    if (withXY)
        return Fill(words.translate(kPolarPointInFull), {ParameterName(*curve_), parameter, Decimal(s.r, v, style),
                                                         Decimal(s.x, v, style), Decimal(s.y, v, style)});
    return Fill(words.translate(kPolarPoint), {ParameterName(*curve_), parameter, Decimal(s.r, v, style)});
}

std::string NamesOf(const Landmark& landmark, const Words& words)
{
    std::string names;
    // Names come in the order of Mark's values. The list grows by pairs, "a, b" and then "a, b,
    // c", each joined by the translated pattern.
    for (std::size_t m = 0; m < kMarkCount; ++m) {
        if (!landmark.Is(Mark(m)))
            continue;
        const std::string name = words.translate(kMarkNames[m]);
        names = names.empty() ? name : Fill(words.translate(kList), {names, name});
    }
    return names;
}

std::string Explorer::Names(const Words& words) const
{
    const Landmark* here = LandmarkHere();
    return here ? NamesOf(*here, words) : std::string();
}

std::string Explorer::Said(const Words& words) const
{
    std::string text = Point(words, false);
    if (const std::string names = Names(words); !names.empty())
        text = Fill(words.translate(kList), {text, names});
    if (!OnPicture())
        text = Fill(words.translate(kList), {text, words.translate(kOffPicture)});
    return text;
}

std::string Explorer::SaidInFull(const Words& words) const
{
    const std::string names = Names(words);
    // The names go in as the sixth argument whatever the format; the two formats without %6 ignore
    // them.
    const char* format = OnPicture() ? (names.empty() ? kInFullOn : kInFullOnNamed)
                                     : (names.empty() ? kInFullOff : kInFullOffNamed);
    const NumberStyle& style = words.numbers;
    return Fill(words.translate(format),
                {Integer(std::int64_t(index_) + 1, style), Integer(std::int64_t(samples_.size()), style),
                 Point(words, true), Integer(Current().pixel.x, style), Integer(Current().pixel.y, style), names});
}

// `landmark` counts from 0 and gives only the number said. Names and point are read at the cursor,
// so it must already stand on that landmark.
std::string Explorer::SaidAsLandmark(std::size_t landmark, const Words& words) const
{
    std::string point = Point(words, false);
    if (!OnPicture())
        point = Fill(words.translate(kList), {point, words.translate(kOffPicture)});
    const NumberStyle& style = words.numbers;
    return Fill(words.translate(kLandmark), {Integer(std::int64_t(landmark) + 1, style),
                                             Integer(std::int64_t(landmarks_.size()), style), Names(words), point});
}

} // namespace curves
