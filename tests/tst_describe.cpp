// A curve's description: for every curve, whether it is closed, its
// symmetries, its extent and its counts, against the rules evaluated here
// from its sweep on their own (tops, bottoms and tips are its landmarks');
// and the sentences from a table of cases, in English and in French.
#include "curve_description.h"
#include "curve_texts.h"

#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace curves;

namespace {

// A sample as the rules read it: its pixel and its point in the curve's
// units, x = X(t), y = Y(t), or r cos θ, r sin θ.
struct Evaluated {
    Pixel pixel;
    double x;
    double y;
};

// Runs the sweep again and evaluates the curve's own functions beside it, so each pixel is paired
// with the unrounded point it came from. The caller needs both: pixels for shares, symmetries and
// counts, points for the extent and the two ends.
std::vector<Evaluated> Evaluate(const Curve& curve)
{
    std::vector<Evaluated> samples;
    double p = curve.id.family == Family::Cartesian ? 0.0 : kPolarStart;
    const double step = curve.id.family == Family::Cartesian ? kCartesianStep : kPolarStep;
    // Declared outside the callback, like p, so one variable serves the whole sweep instead of
    // starting afresh at each sample.
    std::int32_t k = kPolarInitialK;
    try {
        // A FloatingPointError ends the sweep early, and the samples gathered until then are kept
        // and returned.
        SweepCurve(curve, GeometryFor(curve, 700, 700), [&](Pixel pixel) {
            if (curve.id.family == Family::Cartesian) {
                const CartesianPoint c = curve.point(p);
                samples.push_back({pixel, c.X, c.Y});
            } else {
                const double r = curve.radius(p, k);
                samples.push_back({pixel, r * std::cos(p), r * std::sin(p)});
            }
            // Advances once per pixel handed over, which pairs pixel and point only while
            // SweepCurve calls back once per step, in order. The step is added up, not multiplied
            // by an index, so rounding accumulates along the sweep.
            p += step;
        });
    } catch (const FloatingPointError&) {
    }
    return samples;
}

bool On(Pixel p)
{
    return p.x >= 0 && p.x < 700 && p.y >= 0 && p.y < 700;
}

// The black pixels, as a set to look into.
struct Black {
    // Row by row, a pixel at y * 700 + x. Each black pixel also stands once in the list below,
    // however often the curve passes over it, so that busy places weigh no more in Holds.
    std::vector<bool> at = std::vector<bool>(700 * 700);
    std::vector<Pixel> pixels;
    bool Near(Pixel p) const
    {
        // Looks at the pixel and its eight neighbours. On comes first in the condition because an
        // image may fall outside the picture, where the index would be wrong.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (On({p.x + dx, p.y + dy}) && at[std::size_t((p.y + dy) * 700 + p.x + dx)])
                    return true;
        return false;
    }
    // At least 98 % of the pixels have one near their image.
    template <class Image>
    bool Holds(Image image) const
    {
        std::size_t near = 0;
        for (const Pixel p : pixels)
            near += Near(image(p)) ? 1 : 0;
        // Kept in whole numbers: of 200 pixels 196 must match, since 196 * 100 = 200 * 98, while
        // of 10 all must, 9 giving 900 against 980. With no pixels at all it holds, 0 >= 0.
        return near * 100 >= pixels.size() * 98;
    }
};

} // namespace

Q_DECLARE_METATYPE(curves::Description)

class TestDescribe : public QObject {
    Q_OBJECT

private slots:
    void everyCurveByTheRules_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < int(kCatalogue.size()); ++i)
            QTest::addRow("%s", kCatalogue[std::size_t(i)].name) << i;
    }
    void everyCurveByTheRules()
    {
        QFETCH(int, entry);
        const Curve& curve = kCatalogue[std::size_t(entry)];
        const Description d = Describe(curve);
        const std::vector<Evaluated> samples = Evaluate(curve);
        // The first and last samples are read next, and the share outside is divided by the number
        // of samples.
        QVERIFY(!samples.empty());

        const Pixel first = samples.front().pixel, last = samples.back().pixel;
        // Closed means that the sweep's two ends lie within 3 pixels on each axis: from (349, 100)
        // to (352, 97) is closed, to (353, 100) is not.
        QCOMPARE(d.closed, std::abs(last.x - first.x) <= 3 && std::abs(last.y - first.y) <= 3);

        Black black;
        // Each bound starts beyond any value it can take, so the first sample inside the picture
        // replaces it. Samples outside never reach these.
        double leastX = INFINITY, greatestX = -INFINITY, leastY = INFINITY, greatestY = -INFINITY;
        int left = 700, right = -1, top = 700, bottom = -1;
        int off = 0, leaves = 0, centre = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const Evaluated& s = samples[i];
            const bool near = std::abs(s.pixel.x - 349) <= 1 && std::abs(s.pixel.y - 349) <= 1;
            const bool nearBefore = i > 0 && std::abs(samples[i - 1].pixel.x - 349) <= 1
                                    && std::abs(samples[i - 1].pixel.y - 349) <= 1;
            // Counts entries into the 3 x 3 block around (349, 349), not samples in it: five
            // samples in a row there make one pass. A curve that starts in the block has passed
            // once already.
            if (near && !nearBefore)
                ++centre;
            if (!On(s.pixel)) {
                ++off;
                // Only the step from inside to outside is a departure. For samples in, out, out,
                // in, out, the share counts three outside and this counts two; a curve that starts
                // outside has not left yet.
                if (i > 0 && On(samples[i - 1].pixel))
                    ++leaves;
                continue;
            }
            const std::size_t at = std::size_t(s.pixel.y * 700 + s.pixel.x);
            // Tested before the flag is set, which keeps the list free of duplicates.
            if (!black.at[at])
                black.pixels.push_back(s.pixel);
            black.at[at] = true;
            leastX = std::min(leastX, s.x);
            greatestX = std::max(greatestX, s.x);
            leastY = std::min(leastY, s.y);
            greatestY = std::max(greatestY, s.y);
            left = std::min(left, s.pixel.x);
            right = std::max(right, s.pixel.x);
            top = std::min(top, s.pixel.y);
            bottom = std::max(bottom, s.pixel.y);
        }
        QCOMPARE(d.least.x, leastX);
        QCOMPARE(d.greatest.x, greatestX);
        QCOMPARE(d.least.y, leastY);
        QCOMPARE(d.greatest.y, greatestY);
        // Both end columns count, hence the + 1: from column 63 to column 636 is 574 columns, 82 %
        // of 700.
        QCOMPARE(d.widthShare, int(std::lround((right - left + 1) * 100.0 / 700)));
        QCOMPARE(d.heightShare, int(std::lround((bottom - top + 1) * 100.0 / 700)));
        // A scale of 200 gives log10 2.30, so 3 decimals; 100 gives exactly 2. The 1e-9 keeps a
        // logarithm that rounding leaves just above a whole number from costing one decimal more.
        QCOMPARE(d.decimals, int(std::ceil(std::log10(double(curve.scale)) - 1e-9)));
        // A share of all samples, repeated pixels included, not of the distinct black ones.
        QCOMPARE(d.offShare, int(std::lround(off * 100.0 / double(samples.size()))));
        QCOMPARE(d.leaves, leaves);
        QCOMPARE(d.centrePasses, centre);
        // Tops, bottoms and tips are the landmarks' own, checked by their rule
        // where they are found.
        int tops = 0, bottoms = 0, tips = 0;
        for (const Landmark& landmark : LandmarksOf(SamplesOf(curve))) {
            tops += landmark.Is(Mark::Top);
            bottoms += landmark.Is(Mark::Bottom);
            tips += landmark.Is(Mark::Tip);
        }
        QCOMPARE(d.tops, tops);
        QCOMPARE(d.bottoms, bottoms);
        QCOMPARE(d.tips, tips);
        QCOMPARE(d.start.x, samples.front().x);
        QCOMPARE(d.end.y, samples.back().y);

        Symmetry expected;
        // Mirrors about column 349, which stays in place: 0 goes to 698 and 699 to -1, just
        // outside, where Near can still find column 0.
        expected.vertical = black.Holds([](Pixel p) { return Pixel{698 - p.x, p.y}; });
        expected.horizontal = black.Holds([](Pixel p) { return Pixel{p.x, 698 - p.y}; });
        expected.halfTurn = black.Holds([](Pixel p) { return Pixel{698 - p.x, 698 - p.y}; });
        // Going upwards, a later success overwrites an earlier one, so the finest turn remains: a
        // figure that repeats every 1/12 also passes at 3, 4 and 6, and ends with 12. The half
        // turn has its own flag, so 2 is not tried.
        for (int n = 3; n <= 24; ++n) {
            const double c = std::cos(kTwoPi / n), s = std::sin(kTwoPi / n);
            if (black.Holds([&](Pixel p) {
                    // Turns the pixel by 1/n about (349, 349): with n = 4, (449, 349) goes to
                    // (349, 449). The turned point seldom falls on a whole pixel, which Near's
                    // margin of one pixel allows for.
                    const double dx = p.x - 349, dy = p.y - 349;
                    return Pixel{ToPixel(349 + (dx * c - dy * s)), ToPixel(349 + (dx * s + dy * c))};
                }))
                expected.turn = n;
        }
        QCOMPARE(d.symmetry, expected);
    }

    // Every curve's short sentence stays under 125 characters, in each
    // language.
    void shortSentencesFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("entry");
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr")})
            for (int i = 0; i < int(kCatalogue.size()); ++i)
                QTest::addRow("%s %s", qPrintable(language), kCatalogue[std::size_t(i)].name) << language << i;
    }
    void shortSentencesFit()
    {
        QFETCH(QString, language);
        QFETCH(int, entry);
        // Declared outside the condition, as an installed translator must live as long as its
        // texts are asked for.
        QTranslator french;
        if (language == QLatin1String("fr")) {
            // Without this check a failed load would leave the English sentence to be measured
            // under the French name.
            QVERIFY(french.load(QStringLiteral(":/i18n/sinuvel_fr.qm")));
            QCoreApplication::installTranslator(&french);
        }
        const Curve& curve = kCatalogue[std::size_t(entry)];
        const QString text = qtlayer::ShortDescription(curve, Describe(curve));
        QVERIFY2(text.size() < 125, qPrintable(text));
        QCoreApplication::removeTranslator(&french);
    }

    // The sentences, assembled in each language with its numbers.
    void sentences_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<Description>("description");
        QTest::addColumn<QString>("text");
        // Descriptions here are made up, not computed; the curve lends only its name.
        Description sevenFold;
        sevenFold.closed = true;
        sevenFold.symmetry.horizontal = true;
        sevenFold.symmetry.turn = 7;
        sevenFold.centrePasses = 14;
        sevenFold.least = {-1.1381, -1.22159};
        sevenFold.greatest = {1.25, 1.22159};
        sevenFold.widthShare = 82;
        sevenFold.heightShare = 84;
        sevenFold.decimals = 3;
        sevenFold.tops = 4;
        sevenFold.bottoms = 4;
        sevenFold.tips = 7;
        // These ends test rounding to three decimals: 1.2499999 becomes 1.25 without trailing
        // zeros, and 0.0001 and -0.0003 both become 0, the second without a minus sign.
        sevenFold.start = {1.25, 0.0001};
        sevenFold.end = {1.2499999, -0.0003};
        QTest::newRow("English, long") << "en"
                                       << "polaire-2" << sevenFold
                                       << "Polar curve 2: a closed curve, symmetric about the horizontal line and "
                                          "under a turn of 1/7, through the "
                                          "centre 14 times. It spans x from -1.138 to 1.25 and y from -1.222 to 1.222: "
                                          "82 % of the picture's width "
                                          "and 84 % of its height. Tops: 4, bottoms: 4, tips: 7. It starts at x 1.25, "
                                          "y 0 and ends at x 1.25, y 0.";
        QTest::newRow("French, long")
            << "fr"
            << "polaire-2" << sevenFold
            << "Courbe polaire 2 : une courbe fermée, symétrique selon l’axe horizontal et par 1/7 de tour, passant "
               "14 fois par le centre. Elle s’étend en x de -1,138 à 1,25 et en y de -1,222 à 1,222 : 82 % de la "
               "largeur de l’image et 84 % de sa hauteur. Sommets : 4, creux : 4, pointes : 7. Elle commence en x "
               "1,25, y 0 et finit en x 1,25, y 0.";

        Description open;
        open.decimals = 1;
        open.leaves = 1;
        open.offShare = 8;
        // With one decimal -43.58 reads -43.6 and -0.04 reads 0, while 12345.6 and 10000 show that
        // thousands are not grouped.
        open.least = {-43.58, -0.04};
        open.greatest = {43.8, 12345.6};
        open.start = {10000, 1};
        QTest::newRow("English, open, leaving once")
            << "en"
            << "polaire-9" << open
            << "Polar curve 9: an open curve, with no symmetry, never through the centre. It spans x from -43.6 to "
               "43.8 "
               "and y from 0 to 12345.6: 0 % of the picture's width and 0 % of its height. Tops: 0, bottoms: 0, tips: "
               "0. "
               "It leaves the picture once; 8 % of its points lie outside it. It starts at x 10000, y 1 and ends at "
               "x 0, y 0.";
        // The row above holds its own copy, so changing the description here leaves its expected
        // text valid.
        open.leaves = 3;
        open.centrePasses = 1;
        QTest::newRow("French, leaving 3 times")
            << "fr"
            << "polaire-9" << open
            << "Courbe polaire 9 : une courbe ouverte, sans symétrie, passant une fois par le centre. Elle s’étend en "
               "x "
               "de -43,6 à 43,8 et en y de 0 à 12345,6 : 0 % de la largeur de l’image et 0 % de sa hauteur. Sommets : "
               "0, creux : 0, pointes : 0. Elle sort de l’image 3 fois ; 8 % de ses points sont en dehors. Elle "
               "commence en x 10000, y 1 et finit en x 0, y 0.";

        // The first sentence alone is the short one. A half turn goes unsaid
        // where both mirrors or an even turn make one.
        Description all;
        all.closed = true;
        all.symmetry = {true, true, true, 18};
        QTest::newRow("English, every symmetry")
            << "en"
            << "polaire-8" << all
            << "Polar curve 8: a closed curve, symmetric about both axes and under a turn of 1/18, never through the "
               "centre.";
        QTest::newRow("French, every symmetry")
            << "fr"
            << "polaire-8" << all
            << "Courbe polaire 8 : une courbe fermée, symétrique selon les deux axes et par 1/18 de tour, ne passant "
               "jamais par le centre.";
        Description evenTurn;
        evenTurn.symmetry = {false, false, true, 4};
        QTest::newRow("English, an even turn")
            << "en"
            << "polaire-8" << evenTurn
            << "Polar curve 8: an open curve, symmetric under a turn of 1/4, never through the centre.";
        Description mirror;
        mirror.symmetry.vertical = true;
        // One mirror does not imply a half turn, so here the sentence must name both.
        mirror.symmetry.halfTurn = true;
        QTest::newRow("English, a mirror and a half turn")
            << "en"
            << "parametrique-1" << mirror
            << "Parametric curve 1: an open curve, symmetric about the vertical line and about the centre, never "
               "through the centre.";
    }
    void sentences()
    {
        QFETCH(QString, language);
        QFETCH(QString, curve);
        QFETCH(Description, description);
        QFETCH(QString, text);
        QTranslator french;
        const bool inFrench = language == QLatin1String("fr");
        if (inFrench) {
            QVERIFY(french.load(QStringLiteral(":/i18n/sinuvel_fr.qm")));
            QCoreApplication::installTranslator(&french);
        }
        // The translator supplies the words, the default locale the way numbers are written, 1.25
        // or 1,25, so both are set before a sentence is assembled.
        QLocale::setDefault(QLocale(inFrench ? QLocale::French : QLocale::English));
        // Dereferenced at once, so a row's name must be in the catalogue.
        const Curve& c = *FindByName(curve.toStdString());
        const QString shortText = qtlayer::ShortDescription(c, description);
        QVERIFY2(shortText.size() < 125, qPrintable(shortText));
        // The long text must open with the short one word for word. A row whose text is just the
        // short sentence ends its check here, without asking for the long one.
        QCOMPARE(text.startsWith(shortText), true);
        if (text != shortText)
            QCOMPARE(qtlayer::LongDescription(c, description), text);
        // Translator and default locale belong to the whole process, so both are put back before
        // the next row. Removing a translator that was not installed, as in English, does nothing.
        QCoreApplication::removeTranslator(&french);
        QLocale::setDefault(QLocale::c());
    }
};

// Translators need an application object but no display, which the GUI-less main provides.
QTEST_GUILESS_MAIN(TestDescribe)
#include "tst_describe.moc"
