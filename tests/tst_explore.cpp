// Exploring a curve: its landmarks against the rules evaluated here on their
// own from the sweep's samples; the peaks of small sequences where no curve
// shows the case; the cursor's steps and its place in the sound; what is
// said, in English and French; and the tone of one sample.
#include "explore.h"
#include "explore_texts.h"
#include "sound.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <map>

using namespace curves;

namespace {

// Coordinates on the surface run from 0 to 699 in both directions.
constexpr int kSide = 700;
// The curve's origin falls on this column and row: a point is the scale times the value, plus 349.
// With a scale of 120, x = 1 lands on column 120 + 349 = 469.
constexpr int kMiddle = 349;

bool On(Pixel p)
{
    return p.x >= 0 && p.x < kSide && p.y >= 0 && p.y < kSide;
}

bool Near(Pixel a, Pixel b, int reach)
{
    // Rows and columns are measured apart, so a diagonal neighbour is within a reach of 1. The
    // subtraction is done in doubles because points may lie far off the surface, where an integer
    // difference could overflow.
    return std::abs(double(a.x) - b.x) <= reach && std::abs(double(a.y) - b.y) <= reach;
}

// The peaks scipy.signal.find_peaks(v, prominence=10) gives, by its
// definitions: a run of equal values higher than the values on both sides of
// it, neither end of v, counts at its middle, rounded down; its prominence
// is its height above the higher of the lowest values on each side between
// it and the nearest higher value (or the end).
std::vector<std::size_t> Peaks(const std::vector<double>& v)
{
    std::vector<std::size_t> peaks;
    std::size_t begin = 0;
    while (begin < v.size()) {
        std::size_t end = begin;
        // Afterwards begin and end are the first and last index of one run of equal values, a
        // single value being a run of one.
        while (end + 1 < v.size() && v[end + 1] == v[begin])
            ++end;
        // The bounds are tested before the neighbours are read. A run touching either end has no
        // neighbour on that side and is dropped here.
        if (begin > 0 && end + 1 < v.size() && v[begin - 1] < v[begin] && v[end + 1] < v[begin]) {
            // For {0, 20, 20, 20, 20, 0} the run is 1 to 4, and (1 + 4) / 2 gives 2.
            const std::size_t peak = (begin + end) / 2;
            const double top = v[peak];
            std::size_t left = peak;
            // Values equal to the top are walked over; the walk stops just inside the first
            // strictly higher value, or at the end of v.
            while (left > 0 && v[left - 1] <= top)
                --left;
            std::size_t right = peak;
            while (right + 1 < v.size() && v[right + 1] <= top)
                ++right;
            // Both ranges include the peak itself, so neither is ever empty and the base is at
            // most the top.
            const double leftBase = *std::min_element(v.begin() + std::ptrdiff_t(left),
                                                      v.begin() + std::ptrdiff_t(peak) + 1);
            const double rightBase = *std::min_element(v.begin() + std::ptrdiff_t(peak),
                                                       v.begin() + std::ptrdiff_t(right) + 1);
            // In {0, 30, 25, 40, 0} the 30 has bases 0 and 25, so it rises by 5 and is dropped;
            // the 40 has bases 0 and 0, rises by 40 and is kept.
            if (top - std::max(leftBase, rightBase) >= 10)
                peaks.push_back(peak);
        }
        // The next run starts past this one, so a plateau is examined once and gives at most one
        // peak.
        begin = end + 1;
    }
    return peaks;
}

using Marks = std::map<std::size_t, std::uint16_t>;

// Each landmark rule, one after the other, over the samples.
Marks Expected(const std::vector<CurveSample>& s)
{
    Marks marks;
    // A sample can hold several marks, one bit for each. A new map entry starts at zero, so a rule
    // adds its bit without disturbing those set before.
    const auto mark = [&marks](std::size_t i, Mark m) { marks[i] |= std::uint16_t(1u << unsigned(m)); };
    const std::size_t n = s.size();
    mark(0, Mark::Start);
    // This needs at least one sample. With exactly one, it would be both start and end.
    mark(n - 1, Mark::End);
    // The first of the least or greatest row or column on the surface.
    const auto extreme = [&](Mark m, auto key) {
        // The value n stands for no sample found yet. The strict comparison below keeps the
        // earliest of equal samples, and samples off the surface don't compete.
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i)
            if (On(s[i].pixel) && (best == n || key(s[i].pixel) < key(s[best].pixel)))
                best = i;
        // A curve with no sample on the surface gets none of the four extremes.
        if (best < n)
            mark(best, m);
    };
    // Row 0 is at the top, so the highest point has the least y. The greatest row or column is
    // found by negating the key.
    extreme(Mark::Highest, [](Pixel p) { return p.y; });
    extreme(Mark::Lowest, [](Pixel p) { return -p.y; });
    extreme(Mark::Leftmost, [](Pixel p) { return p.x; });
    extreme(Mark::Rightmost, [](Pixel p) { return -p.x; });
    const Pixel centre{kMiddle, kMiddle};
    for (std::size_t i = 0; i < n; ++i) {
        // The mark goes on the sample after the change: the first one off the surface for Leaves,
        // the first one back on it for Returns. A curve that begins off the surface gets no Leaves
        // mark for that.
        if (i > 0 && On(s[i - 1].pixel) != On(s[i].pixel))
            mark(i, On(s[i].pixel) ? Mark::Returns : Mark::Leaves);
        // The centre is the 3 by 3 square round (349, 349). It is marked on entry, so a run of
        // samples staying inside counts once, and a later pass through it counts again.
        if (Near(s[i].pixel, centre, 1) && (i == 0 || !Near(s[i - 1].pixel, centre, 1)))
            mark(i, Mark::Centre);
    }
    // The stretches, as lists of indices.
    std::vector<std::vector<std::size_t>> stretches;
    for (std::size_t i = 0; i < n; ++i) {
        if (!On(s[i].pixel))
            continue;
        // A stretch also ends where the curve jumps more than 20 pixels in row or column between
        // two samples on the surface; otherwise a jump could pass for a slope and give false
        // peaks.
        const bool goesOn = i > 0 && On(s[i - 1].pixel) && Near(s[i - 1].pixel, s[i].pixel, 20);
        // Sample 0 never goes on from another, so there is a stretch to append to by the time
        // back() is called.
        if (!goesOn)
            stretches.emplace_back();
        stretches.back().push_back(i);
    }
    // A loop never leaves the surface, never jumps, and ends within 3 pixels of where it began.
    const bool closed = stretches.size() == 1 && stretches[0].size() == n && Near(s[n - 1].pixel, s[0].pixel, 3);
    for (std::vector<std::size_t> stretch : stretches) {
        const auto peaksOf = [&](Mark m, auto value) {
            std::vector<std::size_t> order = stretch;
            // Peaks counts nothing at the ends of its sequence, so a peak where the loop closes
            // would be lost. Starting from the least value moves the ends into a valley; that is
            // how the first sample of polaire-2 can be a tip.
            if (closed) {
                // Round the loop from its first least value.
                std::size_t least = 0;
                for (std::size_t j = 1; j < order.size(); ++j)
                    if (value(s[order[j]]) < value(s[order[least]]))
                        least = j;
                std::rotate(order.begin(), order.begin() + std::ptrdiff_t(least), order.end());
            }
            std::vector<double> v;
            for (const std::size_t i : order)
                v.push_back(value(s[i]));
            // A peak is a place in the rotated sequence, so it goes back through order to the
            // sample's own index.
            for (const std::size_t p : Peaks(v))
                mark(order[p], m);
        };
        // Rows grow downwards, so a top is a peak of -y. The three measures use the unrounded
        // point in pixels, which makes the prominence of 10 a height of 10 pixels.
        peaksOf(Mark::Top, [](const CurveSample& c) { return -c.point.y; });
        peaksOf(Mark::Bottom, [](const CurveSample& c) { return c.point.y; });
        // A tip is a local greatest distance from the middle of the surface.
        peaksOf(Mark::Tip, [](const CurveSample& c) {
            const double dx = c.point.x - kMiddle, dy = c.point.y - kMiddle;
            return std::sqrt(dx * dx + dy * dy);
        });
    }
    return marks;
}

Words English()
{
    // The source text comes back untranslated, with the decimal point and the minus sign that
    // numbers are written with.
    return {[](const char* source) { return std::string(source); }, {".", "-"}};
}

const Curve& Named(const QString& name)
{
    // The name must be in the catalogue, as the result is dereferenced at once.
    return *FindByName(name.toStdString());
}

// The moves as a test row holds them.
QList<int> Moves(std::initializer_list<Move> moves)
{
    // Plain integers go into the test rows; the tests cast them back to Move before applying them.
    QList<int> list;
    for (const Move move : moves)
        list << int(move);
    return list;
}

} // namespace

// Lets a Pixel be a column of test data. The macro specialises a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(curves::Pixel)

class TestExplore : public QObject {
    Q_OBJECT

private slots:
    // The samples are the drawing's: the same pixels, each the rounding of
    // its point, with the equation's own values.
    void samplesAreTheDrawings_data()
    {
        // A row holds a place in the catalogue and bears the curve's name, so a failure says which
        // curve it was.
        QTest::addColumn<int>("entry");
        for (std::size_t i = 0; i < kCatalogue.size(); ++i)
            QTest::newRow(kCatalogue[i].name) << int(i);
    }
    void samplesAreTheDrawings()
    {
        QFETCH(int, entry);
        const Curve& curve = kCatalogue[std::size_t(entry)];
        const std::vector<CurveSample> samples = SamplesOf(curve);
        const std::vector<Pixel> pixels = SweepPixels(curve);
        // A failed comparison leaves the test, so pixels[i] below stays in range.
        QCOMPARE(samples.size(), pixels.size());
        const double scale = curve.scale;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const CurveSample& s = samples[i];
            QCOMPARE(s.pixel, pixels[i]);
            // The outer parentheses keep the macro from taking the comma between the braces as one
            // between its own arguments.
            QCOMPARE(s.pixel, (Pixel{ToPixel(s.point.x), ToPixel(s.point.y)}));
            if (curve.id.family == Family::Cartesian) {
                const CartesianPoint p = curve.point(s.parameter);
                QCOMPARE(s.x, p.X);
                QCOMPARE(s.y, p.Y);
                QCOMPARE(s.point.x, scale * p.X + kMiddle);
            } else {
                // x and y are in the curve's own units, and r may be negative: polaire-3 starts at
                // θ 0 with r -3.5, hence x -3.5.
                QCOMPARE(s.x, s.r * std::cos(s.parameter));
                QCOMPARE(s.y, s.r * std::sin(s.parameter));
                QCOMPARE(s.point.x, std::cos(s.parameter) * (scale * s.r) + kMiddle);
            }
        }
    }

    void landmarks_data() { samplesAreTheDrawings_data(); }
    void landmarks()
    {
        QFETCH(int, entry);
        const std::vector<CurveSample> samples = SamplesOf(kCatalogue[std::size_t(entry)]);
        const Marks expected = Expected(samples);
        Marks found;
        for (const Landmark& l : LandmarksOf(samples))
            found[l.index] = l.marks;
        // The counts are compared first, so that a missing or extra landmark is reported with its
        // numbers.
        QCOMPARE(found.size(), expected.size());
        QCOMPARE(found, expected);
    }

    // The cases no curve shows, on sequences of a few values.
    void peaks_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<std::vector<std::size_t>>("peaks");
        using V = std::vector<double>;
        using P = std::vector<std::size_t>;
        QTest::newRow("flat peak of four: its middle, rounded down") << V{0, 20, 20, 20, 20, 0} << P{2};
        QTest::newRow("flat peak of three") << V{0, 20, 20, 20, 0} << P{2};
        QTest::newRow("prominence of exactly 10") << V{5, 15, 5} << P{1};
        // The value is the double next below 15; its height above 5 is just short of 10, so the
        // threshold admits no rounding.
        QTest::newRow("prominence just under 10") << V{5, 14.999999999999998, 5} << P{};
        QTest::newRow("the higher side's base counts") << V{0, 30, 25, 40, 0} << P{3};
        QTest::newRow("neither end") << V{50, 0, 50} << P{};
        // The run is 1 to 2 and nothing follows it, so it isn't known to come down again.
        QTest::newRow("a plateau that reaches the end") << V{0, 20, 20} << P{};
        QTest::newRow("two values") << V{0, 20} << P{};
    }
    void peaks()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(std::vector<std::size_t>, peaks);
        QCOMPARE(FindPeaks(values, kPeakProminence), peaks);
        // The same rows check the function in this file, since the landmark test relies on it for
        // what it expects.
        QCOMPARE(Peaks(values), peaks);
    }

    // Steps of ⌈N/100⌉, ⌈N/10⌉ and one, held at either end.
    void steps_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("index");
        // polaire-1 has 6284 samples: steps of 63 and 629.
        QTest::newRow("forward") << "polaire-1" << Moves({Move::Forward, Move::Forward}) << 126;
        // 6284 / 10 is 628.4, rounded up to 629.
        QTest::newRow("forward more") << "polaire-1" << Moves({Move::ForwardMore}) << 629;
        QTest::newRow("one") << "polaire-1" << Moves({Move::ForwardMore, Move::BackOne}) << 628;
        // 63 forward and 629 back would be -566, held at 0.
        QTest::newRow("back stops at the first") << "polaire-1" << Moves({Move::Forward, Move::BackMore}) << 0;
        // From 6283 one back is 6282; 629 more would pass the end, so the cursor stays at 6283.
        QTest::newRow("forward stops at the last")
            << "polaire-1" << Moves({Move::Last, Move::BackOne, Move::ForwardMore}) << 6283;
        QTest::newRow("last and first") << "parametrique-1" << Moves({Move::Last, Move::First}) << 0;
        // 62832 / 100 is 628.32, rounded up to 629.
        QTest::newRow("forward, 62832 samples") << "parametrique-1" << Moves({Move::Forward}) << 629;
    }
    void steps()
    {
        QFETCH(QString, curve);
        QFETCH(QList<int>, moves);
        QFETCH(int, index);
        Explorer explorer(Named(curve));
        for (const int move : moves)
            explorer.Apply(Move(move), English());
        QCOMPARE(explorer.Index(), std::size_t(index));
    }

    // Space enters the 6 s sound at 6 s · i/N; a stop at frame f comes back
    // to ⌊N · f / F⌋, the sample then sounding.
    void soundFrames_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("frame");
        QTest::newRow("first") << "polaire-1" << 0 << qint64(0);
        // 288000 / 6284 is 45.83, so sample 1 begins at frame 46: 6284 · 46 / 288000 is 1.004,
        // while frame 45 gives 0.98 and still belongs to sample 0.
        QTest::newRow("one: 288000/6284 frames in") << "polaire-1" << 1 << qint64(46);
        // 288000 · 6283 / 6284 is 287954.17, rounded up to 287955.
        QTest::newRow("last") << "polaire-1" << 6283 << qint64(287955);
        QTest::newRow("middle, 62832 samples") << "parametrique-1" << 31416 << qint64(144000);
    }
    void soundFrames()
    {
        QFETCH(QString, curve);
        QFETCH(int, index);
        QFETCH(qint64, frame);
        Explorer explorer(Named(curve));
        // The cursor is first sent to the end; left at its starting place, the row for sample 0
        // would pass even if StopAt did nothing.
        explorer.Apply(Move::Last, English());
        explorer.StopAt(frame, English());
        QCOMPARE(explorer.Index(), std::size_t(index));
        // The frame given is the first of its sample, so stopping and entering again at that point
        // loses no ground.
        QCOMPARE(explorer.SoundFrame(), frame);
        // One frame before, the sample before still sounds.
        if (frame > 0) {
            explorer.StopAt(frame - 1, English());
            QCOMPARE(explorer.Index(), std::size_t(index - 1));
        }
    }

    // Rounded to the places asked, trailing zeros dropped, -0 said as 0.
    void decimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zeros") << 2.5 << 3 << "."
                                        << "2.5";
        // When every decimal is a zero the point goes as well.
        QTest::newRow("a whole number") << 1.0004 << 3 << "."
                                        << "1";
        // Rounding to three places leaves a negative zero, whose sign must not be said.
        QTest::newRow("-0") << -0.0004 << 3 << "."
                            << "0";
        QTest::newRow("negative") << -0.0006 << 3 << "."
                                  << "-0.001";
        QTest::newRow("the double's own value: 1.0005 is below it") << 1.0005 << 3 << "."
                                                                    << "1";
        QTest::newRow("French") << -3.25 << 2 << ","
                                << "-3,25";
        // Zeros before the point are part of the number and stay.
        QTest::newRow("large") << 10000.0 << 1 << ","
                               << "10000";
    }
    void decimal()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, point);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Decimal(value, decimals, {point.toStdString(), "-"})), text);
    }

    // Places from the step and from the scale: one pixel resolved.
    void places_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("values");
        // At scale 120 a pixel is 1/120, about 0.0083, so two places are too coarse and three are
        // needed. At 100 it is exactly 0.01, and two suffice; at 8 it is 0.125, and one does.
        QTest::newRow("scale 120") << "parametrique-1" << 4 << 3;
        QTest::newRow("scale 100") << "parametrique-12" << 4 << 2;
        QTest::newRow("scale 60") << "parametrique-7" << 4 << 2;
        QTest::newRow("scale 8") << "polaire-9" << 3 << 1;
        QTest::newRow("scale 280") << "polaire-8" << 3 << 3;
    }
    void places()
    {
        QFETCH(QString, curve);
        QFETCH(int, parameter);
        QFETCH(int, values);
        QCOMPARE(ParameterDecimals(Named(curve)), parameter);
        QCOMPARE(ValueDecimals(Named(curve)), values);
    }

    void said_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("text");
        QTest::newRow("first sample") << "parametrique-1" << Moves({Move::First})
                                      << "t 0: x 1, y 1, start of the curve";
        // Each step is 62832 / 10 rounded up, 6284, so the cursor is on sample 12568 and t is
        // 1.2568.
        QTest::newRow("a middle sample") << "parametrique-1" << Moves({Move::ForwardMore, Move::ForwardMore})
                                         << "t 1.2568: x -0.642, y -1.397";
        QTest::newRow("last sample") << "parametrique-1" << Moves({Move::Last})
                                     << "t 6.2831: x 1, y 1, end of the curve";
        // A move that cannot go further says just which end it met, without repeating the values.
        QTest::newRow("past the end") << "parametrique-1" << Moves({Move::Last, Move::ForwardOne})
                                      << "end of the curve";
        QTest::newRow("before the start") << "parametrique-1" << Moves({Move::BackOne}) << "start of the curve";
        QTest::newRow("in full")
            << "parametrique-1" << Moves({Move::Repeat})
            << "Point 1 of 62832. t 0: x 1, y 1; on the picture at column 469, row 469; start of the curve.";
        // Points are counted from 1 though the index starts at 0. One step changes t, but x and y
        // still round to 1.
        QTest::newRow("in full, no landmark")
            << "parametrique-1" << Moves({Move::ForwardOne, Move::Repeat})
            << "Point 2 of 62832. t 0.0001: x 1, y 1; on the picture at column 469, row 469.";
        QTest::newRow("negative r") << "polaire-3" << Moves({Move::First}) << "θ 0: r -3.5, start of the curve";
        // The short form of a polar curve gives r alone; the full one adds x and y. Column 174 is
        // -3.5 · 50 + 349.
        QTest::newRow("polar in full")
            << "polaire-3" << Moves({Move::Repeat})
            << "Point 1 of 6284. θ 0: r -3.5, x -3.5, y 0; on the picture at column 174, row 349; start of the curve.";
        QTest::newRow("off the picture") << "polaire-9" << Moves({Move::First})
                                         << "θ 0: r 10000, start of the curve, off the picture";
        // The place is given even off the surface: at scale 8, 8 · 10000 + 349 is column 80349 and
        // 8 · 1 + 349 is row 357.
        QTest::newRow("off the picture in full") << "polaire-9" << Moves({Move::Repeat})
                                                 << "Point 1 of 31416. θ 0: r 10000, x 10000, y 1; off the picture, at "
                                                    "column 80349, row 357; start of the curve.";
        // The start of the curve is landmark 1, so the first move from there reaches the second. A
        // landmark's name comes before its values.
        QTest::newRow("next landmark") << "polaire-1" << Moves({Move::NextLandmark})
                                       << "Landmark 2 of 23: rightmost point. θ 0.442: r 6.79";
        QTest::newRow("no more landmarks")
            << "polaire-1" << Moves({Move::Last, Move::NextLandmark}) << "no more landmarks";
        QTest::newRow("none before the first") << "polaire-1" << Moves({Move::PreviousLandmark}) << "no more landmarks";
    }
    void said()
    {
        QFETCH(QString, curve);
        QFETCH(QList<int>, moves);
        QFETCH(QString, text);
        Explorer explorer(Named(curve));
        std::string said;
        // The text of the last move is the one compared; the earlier ones just bring the cursor
        // into place.
        for (const int move : moves)
            said = explorer.Apply(Move(move), English());
        QCOMPARE(QString::fromStdString(said), text);
    }

    // In French: the translations and the numbers as French writes them.
    void saidInFrench()
    {
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(":/i18n/sinuvel_fr.qm")));
        // Translations are looked up through the installed translators, so this comes before any
        // words are asked for.
        QCoreApplication::installTranslator(&french);
        // The locale is given outright, so the decimal comma doesn't depend on the machine's
        // settings.
        const Words words = qtlayer::ExploreWords(QLocale(QLocale::French));
        Explorer explorer(Named(QStringLiteral("polaire-3")));
        QCOMPARE(QString::fromStdString(explorer.Apply(Move::Repeat, words)),
                 QStringLiteral(
                     "Point 1 sur 6284. θ 0 : r -3,5, x -3,5, y 0 ; dans l’image à la colonne 174, ligne 349 ; "
                     "début de la courbe."));
        QCOMPARE(QString::fromStdString(explorer.Apply(Move::Back, words)), QStringLiteral("début de la courbe"));
        // Without this the later tests in the same process could meet French text.
        QCoreApplication::removeTranslator(&french);
    }

    // The sound entered midway: the same samples from that frame on, faded
    // in over 10 ms; from the start, all of it as it is.
    void soundFrom()
    {
        const std::vector<std::int16_t> sound = SoundOf(SweepPixels(Named(QStringLiteral("polaire-2"))));
        QCOMPARE(SoundFrom(sound, 0), sound);
        const std::int64_t frame = 144000;
        const std::vector<std::int16_t> rest = SoundFrom(sound, frame);
        // A frame is two values, left then right, so frame f begins at value 2 · f.
        QCOMPARE(rest.size(), sound.size() - std::size_t(2 * frame));
        // Starting from silence avoids the click of entering the wave at full height.
        QCOMPARE(rest[0], std::int16_t(0));
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const std::int16_t was = sound[std::size_t(2 * frame) + i];
            // Past the fade the values must be identical; within it they may only be quieter than
            // they were.
            if (i >= std::size_t(2 * kFadeFrames))
                QCOMPARE(rest[i], was);
            else
                QVERIFY(std::abs(rest[i]) <= std::abs(was));
        }
        // Entering at the very end leaves nothing to play.
        QVERIFY(SoundFrom(sound, kSoundFrames).empty());
        // Space from the cursor: the same, entered at the cursor's sample.
        Explorer explorer(Named(QStringLiteral("polaire-2")));
        // polaire-2 has 12567 samples, so this goes to sample 1257, whose sound begins at frame
        // 28807.
        explorer.Apply(Move::ForwardMore, English());
        QCOMPARE(explorer.SoundFromCursor(), SoundFrom(sound, explorer.SoundFrame()));
    }

    // 150 ms of one sample: its pitch from its row, its place from its
    // column, noise off the surface, silent at both ends.
    void tone_data()
    {
        QTest::addColumn<Pixel>("pixel");
        QTest::addColumn<double>("frequency"); // 0: noise
        QTest::addColumn<double>("leftGain");
        QTest::addColumn<double>("rightGain");
        // The bottom row is the lowest pitch and the top row is three octaves above it, eight
        // times the frequency: 130.8128 · 8 = 1046.5024.
        QTest::newRow("bottom left: C3, left") << Pixel{0, 699} << 130.8128 << 1.0 << 0.0;
        QTest::newRow("top right: C6, right") << Pixel{699, 0} << 1046.5024 << 0.0 << 1.0;
        // Row 349 is 350 of 699 steps up, about 370.5 Hz. The gains are the cosine and sine of one
        // angle, so their squares add up to 1; at column 349 they are about 0.708 and 0.706.
        QTest::newRow("middle row, both alike") << Pixel{349, 349} << 130.8128 * std::pow(8.0, 350.0 / 699)
                                                << std::cos(M_PI / 4 * 349 / 349.5) << std::sin(M_PI / 4 * 349 / 349.5);
        // A frequency of 0 picks the noise checks, which end the test before the gains are read.
        QTest::newRow("off the picture: noise") << Pixel{-5, 20} << 0.0 << 0.0 << 0.0;
    }
    void tone()
    {
        QFETCH(Pixel, pixel);
        QFETCH(double, frequency);
        QFETCH(double, leftGain);
        QFETCH(double, rightGain);
        const std::vector<std::int16_t> s = ToneOf(pixel);
        QCOMPARE(s.size(), std::size_t(2 * kToneFrames));
        const auto left = [&s](int f) { return int(s[std::size_t(2 * f)]); };
        const auto right = [&s](int f) { return int(s[std::size_t(2 * f + 1)]); };
        QCOMPARE(left(0), 0);
        QCOMPARE(right(kToneFrames - 1), 0);
        int crossings = 0, leftPeak = 0, rightPeak = 0;
        // The fades are left out, so that the peaks are those of the full level; the first frame
        // compared with is kFadeFrames.
        for (int f = kFadeFrames + 1; f < kToneFrames - kFadeFrames; ++f) {
            // A change of sign in either channel counts once a frame. Looking at both matters
            // because a tone at one edge leaves the other channel silent.
            crossings += (left(f - 1) < 0) != (left(f) < 0) || (right(f - 1) < 0) != (right(f) < 0);
            leftPeak = std::max(leftPeak, std::abs(left(f)));
            rightPeak = std::max(rightPeak, std::abs(right(f)));
            if (frequency == 0)
                QCOMPARE(left(f), right(f));
        }
        if (frequency == 0) {
            // The noise is much quieter than a tone, a twentieth of full scale at most; the 1
            // allows for rounding to an integer.
            QVERIFY(leftPeak > 0.04 * 32767 && leftPeak <= 0.05 * 32767 + 1);
            return;
        }
        // The span between the first and last frames compared, 6239 / 48000 or about 0.13 s for a
        // tone of 7200 frames with fades of 480.
        const double seconds = (kToneFrames - 2 * kFadeFrames - 1) / 48000.0;
        // A sine changes sign twice a period: 130.8128 Hz over 0.13 s gives about 34 crossings.
        // Where the span cuts the wave may shift the count a little, hence the margin of 2.
        QVERIFY2(std::abs(crossings - 2 * frequency * seconds) <= 2, qPrintable(QString::number(crossings)));
        // A tone reaches half of full scale times its channel's gain, within one hundredth of full
        // scale; a silent channel has to pass the same margin.
        QVERIFY(std::abs(leftPeak - 0.5 * leftGain * 32767) <= 0.01 * 32767);
        QVERIFY(std::abs(rightPeak - 0.5 * rightGain * 32767) <= 0.01 * 32767);
    }
};

// No window is made here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestExplore)
#include "tst_explore.moc"
