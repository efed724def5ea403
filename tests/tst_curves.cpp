// The curve catalogue on its own: every picture pinned by its sample count,
// first pixel, extent and a hash of its whole pixel sequence. The hashes were
// computed by an independent implementation of the same formulas, so a
// product or sum taken in another order shows up here.
#include "commands.h"
#include "curve_texts.h"
#include "key_sequence.h"

#include <QSet>
#include <QTest>

#include <climits>
#include <vector>

using namespace curves;

// Sweeps the catalogue's curves in memory and compares what they plot with recorded values, then
// tests lookups, texts, the command table, pixel rounding and the handling of floating-point
// faults. For a picture, the sweep hands its pixels to a callback that appends them to a Run, and
// Check boils that list down to a few comparable figures. Expected values reach a test through the
// slot of the same name ending in _data, which QTest calls first. Registering Pixel as a metatype
// lets it be a column of those tables.
Q_DECLARE_METATYPE(curves::Pixel)

namespace {

struct Run {
    std::vector<Pixel> pixels;
    // Set from the return value of a polar sweep only; a Cartesian run leaves it at 0.
    std::int32_t finalK = 0;
};

Run RunCurve(Family family, int n)
{
    Run run;
    // The result of Find is dereferenced unchecked, so callers must pass a number that exists: 1
    // to 12 for Cartesian, 1 to 9 for polar.
    const Curve& c = *Find({family, n});
    // The size has to agree with the 700 limits in Extent, and every recorded pixel and hash
    // depends on it.
    const SurfaceGeometry g = GeometryFor(c, 700, 700);
    const auto keep = [&](Pixel p) { run.pixels.push_back(p); };
    if (family == Family::Polar)
        run.finalK = SweepPolar(c, g, keep);
    else
        SweepCurve(c, g, keep);
    return run;
}

Run RunPolar(int n)
{
    return RunCurve(Family::Polar, n);
}

Run RunCartesian(int n)
{
    return RunCurve(Family::Cartesian, n);
}

// FNV-1a over the little-endian bytes of x then y of every pixel in order.
quint64 Hash(const std::vector<Pixel>& pixels)
{
    quint64 h = 0xcbf29ce484222325ULL;
    auto feed = [&h](std::int32_t v) {
        // The unsigned copy gives negative coordinates a defined bit pattern to shift. Taking
        // bytes by shifting, lowest first, makes the hash independent of the host's byte order:
        // 349 is 0x15D and feeds 5D, 01, 00, 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (u >> shift) & 0xFF;
            // The product is meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
            h *= 0x100000001b3ULL;
        }
    };
    for (const Pixel& p : pixels) {
        feed(p.x);
        feed(p.y);
    }
    return h;
}

// Columns and rows covered on the 700 × 700 surface: left, right, top, bottom.
QRect Extent(const std::vector<Pixel>& pixels)
{
    // Starts as a null rectangle, which a union ignores, so the first pixel on the surface sets
    // the extent alone. Pixels outside are skipped here but still count in the hash.
    QRect extent;
    for (const Pixel& p : pixels)
        if (p.x >= 0 && p.x < 700 && p.y >= 0 && p.y < 700)
            extent |= QRect(p.x, p.y, 1, 1);
    return extent;
}

// Call this before any AddRow. The names and types must match the QFETCH lines in Check and in the
// calling test, which reads n itself.
void AddColumns()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("samples");
    QTest::addColumn<Pixel>("first");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<quint64>("hash");
}

void AddRow(const char* family, int n, int samples, Pixel first, int left, int right, int top, int bottom, quint64 hash)
{
    // Values are streamed in the order of AddColumns. Both corners belong to the rectangle, as in
    // Extent: columns 103 to 595 make a width of 493.
    QTest::addRow("%s %d", family, n) << n << samples << first << QRect(QPoint(left, top), QPoint(right, bottom))
                                      << hash;
}

void Check(const Run& run)
{
    QFETCH(int, samples);
    QFETCH(Pixel, first);
    QFETCH(QRect, extent);
    QFETCH(quint64, hash);
    // The count comes first because front() needs a non-empty list: every expected count is
    // positive, so an empty run fails here and returns.
    QCOMPARE(int(run.pixels.size()), samples);
    QCOMPARE(run.pixels.front(), first);
    QCOMPARE(Extent(run.pixels), extent);
    QCOMPARE(Hash(run.pixels), hash);
}

} // namespace

namespace QTest {
template <>
char* toString(const Pixel& p)
{
    // QTest releases the text with delete[], hence a copy from qstrdup and not a pointer into the
    // temporary byte array.
    return qstrdup(QByteArray::number(p.x).append(", ").append(QByteArray::number(p.y)).constData());
}
} // namespace QTest

class TestCurves : public QObject {
    Q_OBJECT
private slots:
    // The counts follow from range and step. Polar 2 runs from 0.0001 to 4π, about 12.5664, by
    // 0.001: 12566 whole steps fit, which with the starting point makes 12567 samples.
    void polar_data()
    {
        AddColumns();
        AddRow("polar", 1, 6284, {349, 349}, 103, 595, 69, 506, 0x40a178d64b48da4aULL);
        AddRow("polar", 2, 12567, {649, 349}, 76, 649, 56, 642, 0x09bc19432695743cULL);
        AddRow("polar", 3, 6284, {174, 349}, 154, 544, 24, 383, 0xec1c5930368233b3ULL);
        AddRow("polar", 4, 31416, {556, 349}, 44, 654, 44, 652, 0xb372b9b57cd763f6ULL);
        AddRow("polar", 5, 25133, {519, 349}, 32, 666, 25, 642, 0xeb6554932f6ca8bcULL);
        AddRow("polar", 6, 31416, {629, 349}, 288, 629, 349, 552, 0xdf03f583a00b1fbcULL);
        AddRow("polar", 7, 31416, {529, 349}, 83, 615, 79, 604, 0x2bae6cf997ace7e1ULL);
        AddRow("polar", 8, 62832, {629, 349}, 69, 629, 71, 627, 0x980545bc227db4f9ULL);
        // The first pixel lies far off the surface: at θ = 0.0001, r = 6 / sin(0.0006) is about
        // 10000, and at scale 8 that is 80000 columns right of centre 349 and 8 rows below it.
        AddRow("polar", 9, 31416, {80349, 357}, 0, 699, 0, 698, 0xf555ec2d0f99fbbaULL);
    }
    void polar()
    {
        QFETCH(int, n);
        Check(RunPolar(n));
    }

    void cartesian_data()
    {
        AddColumns();
        // At t = 0 both x and y are 1, and the first pixel is 120 columns right of and 120 rows
        // below the centre at 349. A positive y therefore goes down the surface.
        AddRow("cartesian", 1, 62832, {469, 469}, 118, 580, 109, 545, 0xfeefd54693ce777eULL);
        AddRow("cartesian", 2, 62832, {349, 349}, 149, 549, 149, 549, 0x693b8ada55caa80eULL);
        AddRow("cartesian", 3, 62832, {549, 349}, 149, 549, 149, 549, 0xdd4f27e414e0a7a1ULL);
        AddRow("cartesian", 4, 62832, {349, 517}, 149, 549, 149, 549, 0x563cf85c5bb5853aULL);
        AddRow("cartesian", 5, 62832, {549, 517}, 149, 549, 149, 549, 0x72dde8bc2ae85516ULL);
        AddRow("cartesian", 6, 62832, {469, 469}, 113, 585, 124, 574, 0x0d409c5ec1572c3bULL);
        AddRow("cartesian", 7, 62832, {409, 409}, 59, 639, 171, 527, 0x8a1cc8b578327b7cULL);
        AddRow("cartesian", 8, 62832, {469, 469}, 138, 560, 109, 569, 0xd91c064a5becb0c2ULL);
        AddRow("cartesian", 9, 62832, {469, 349}, 95, 603, 95, 629, 0x2cf9d460fbd0bc01ULL);
        AddRow("cartesian", 10, 62832, {349, 439}, 35, 663, 222, 476, 0xddb0f3e60a914684ULL);
        AddRow("cartesian", 11, 62832, {559, 599}, 99, 599, 99, 599, 0xd59847d02afc09abULL);
        AddRow("cartesian", 12, 62832, {349, 449}, 49, 649, 208, 490, 0x17d61b56661a45e5ULL);
    }
    void cartesian()
    {
        QFETCH(int, n);
        Check(RunCartesian(n));
    }

    void polarSixStaysOnOrBelowTheCentreRow()
    {
        for (const Pixel& p : RunPolar(6).pixels)
            QVERIFY2(p.y >= 349, qPrintable(QString::number(p.y)));
    }

    // The first turn keeps k at 4 (6284 points); each later point steps it.
    // |r| >= 6 at scale 8 keeps a disc of radius 48 empty, less what
    // rounding to pixels can pull in.
    void polarNineSpraysAroundAnEmptyDisc()
    {
        const Run run = RunPolar(9);
        // 31416 - 6284 = 25132 points step k, which takes it from 4 to 25136.
        QCOMPARE(run.finalK, 4 + 31416 - 6284);
        int nearest = INT_MAX;
        for (const Pixel& p : run.pixels) {
            // Squares need 64 bits: a dx of 80000 gives 6400000000, beyond a 32-bit int. Narrowing
            // the minimum afterwards loses nothing, since it never exceeds the previous nearest.
            const qint64 dx = p.x - 349, dy = p.y - 349;
            nearest = int(qMin<qint64>(nearest, dx * dx + dy * dy));
        }
        QVERIFY(nearest >= 47 * 47);
        // The upper bound proves that points do reach the rim; without it, a picture whose hole
        // was too large would pass as well.
        QVERIFY(nearest < 49 * 49);
    }

    void unknownNumbersHaveNoCurve()
    {
        // Tries the numbers just outside the valid range on both sides, and the extremes of int,
        // where index arithmetic could overflow.
        for (int n : {INT_MIN, -1, 0, 13, INT_MAX})
            QVERIFY(!Find({Family::Cartesian, n}));
        for (int n : {INT_MIN, -1, 0, 10, INT_MAX})
            QVERIFY(!Find({Family::Polar, n}));
    }

    // The panel order: Cartesian 1-12, then polar 1-9, each found by its id.
    void catalogueInPanelOrder()
    {
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            const CurveId id = kCatalogue[i].id;
            // Index 11 is Cartesian 12, index 12 is polar 1 and index 20 is polar 9.
            const CurveId expected = i < 12 ? CurveId{Family::Cartesian, int(i) + 1}
                                            : CurveId{Family::Polar, int(i) - 11};
            QVERIFY(id == expected);
            // Comparing addresses requires Find to return the catalogue entry itself, not an equal
            // copy.
            QCOMPARE(Find(id), &kCatalogue[i]);
            QVERIFY(id.family == Family::Cartesian ? kCatalogue[i].point != nullptr : kCatalogue[i].radius != nullptr);
        }
    }

    // What a person reads of each curve: its range and step as the sweep
    // runs them, and every name, key and text its own.
    void texts_data()
    {
        // A zero-based catalogue index, not the curve's number: polar n sits at n + 11, so polar 2
        // is entry 13.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("cartesian 1")
            << 0 << "Parametric curve 1: x = cos t + sin 4t, y = sin 3t + cos 2t, t from 0 to 2π in steps of 0.0001";
        QTest::newRow("polar 2") << 13 << "Polar curve 2: r = cos(7θ/2) + 1/4, θ from 0.0001 to 4π in steps of 0.001";
        QTest::newRow("polar 8") << 19 << "Polar curve 8: r = cos(9θ/10), θ from 0.0001 to 20π in steps of 0.001";
        QTest::newRow("polar 9") << 20
                                 << "Polar curve 9: r = 6 / sin(mθ), where m is 6 up to 2π, then grows by 2 at "
                                    "every point, θ from 0.0001 to 10π in steps of 0.001";
    }
    void texts()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QCOMPARE(qtlayer::Text(kCatalogue[entry]), text);
    }

    void namesKeysAndTextsAreDistinct()
    {
        // Sets drop duplicates, so a size equal to the curve count proves that no two curves share
        // a value.
        QSet<QString> names, texts;
        QSet<int> keys;
        for (const Curve& curve : kCatalogue) {
            const QString name = QString::fromLatin1(curve.name);
            QVERIFY(!name.isEmpty() && qtlayer::KeyOf(curve.key).key() != Qt::Key_unknown);
            names.insert(name);
            // The combined value holds the modifiers along with the key, so the same key with a
            // different modifier counts as another shortcut.
            keys.insert(qtlayer::KeyOf(curve.key).toCombined());
            texts.insert(qtlayer::Text(curve));
            QCOMPARE(qtlayer::FindByName(name), &curve);
        }
        QCOMPARE(names.size(), int(kCurveCount));
        QCOMPARE(keys.size(), int(kCurveCount));
        QCOMPARE(texts.size(), int(kCurveCount));
        QCOMPARE(qtlayer::FindByName(QStringLiteral("polaire-10")), nullptr);
        QCOMPARE(qtlayer::FindByName(QString()), nullptr);
        // One extra character has to defeat the lookup, even a combining accent that merges with
        // the digit on screen.
        QCOMPARE(qtlayer::FindByName(QStringLiteral("polaire-2\u0301")), nullptr);
    }

    // The command table: each curve's command in panel order, drawing it
    // with its own name and key, then one command of each other kind; no
    // key answers two commands.
    void commandTable()
    {
        for (std::size_t i = 0; i < kCurveCount; ++i) {
            const Command& command = kCommands[i];
            QVERIFY(command.kind == Command::Kind::Curve);
            // Curve commands must occupy the front of the table at the same indices as the
            // catalogue; the loop further down relies on the action commands starting right after
            // them.
            QCOMPARE(command.curve, &kCatalogue[i]);
            QCOMPARE(&CommandOf(kCatalogue[i]), &command);
            QCOMPARE(NameOf(command), kCatalogue[i].name);
            QVERIFY(KeyOf(command) == kCatalogue[i].key && KeysOf(command).size() == 1);
        }
        QSet<int> kinds, keys;
        int keyCount = 0;
        for (std::size_t i = kCurveCount; i < kCommands.size(); ++i) {
            const Command& command = kCommands[i];
            QVERIFY(command.kind != Command::Kind::Curve && !command.curve);
            kinds.insert(int(command.kind));
            // Two entries of one kind could not both pass, because CommandOf yields a single
            // address for a kind.
            QCOMPARE(&CommandOf(command.kind), &command);
            QCOMPARE(KeyOf(command), KeysOf(command).front());
        }
        QCOMPARE(kinds.size(), int(kActionCount));
        for (const Command& command : kCommands) {
            // Goes through all keys of a command, not just the main one, so a clash between
            // secondary keys shows up as a set smaller than keyCount.
            for (const Key key : KeysOf(command)) {
                QVERIFY(qtlayer::KeyOf(key).key() != Qt::Key_unknown);
                keys.insert(qtlayer::KeyOf(key).toCombined());
                ++keyCount;
            }
        }
        QCOMPARE(keys.size(), keyCount);
        // Many commands share the Curve kind, so the kind alone cannot pick one and the lookup
        // must throw.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CommandOf(Command::Kind::Curve));
    }

    void toPixel_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixel");
        QTest::newRow("ties to even, down") << 2.5 << 2;
        QTest::newRow("ties to even, up") << 1.5 << 2;
        QTest::newRow("negative tie") << -0.5 << 0;
        QTest::newRow("negative") << -1.6 << -2;
        // 2^32 + 5 keeps only its low 32 bits, which are 5. In the next row 2^31 sets just the
        // sign bit and so reads as INT_MIN.
        QTest::newRow("low 32 bits") << 4294967296.0 + 5.0 << 5;
        QTest::newRow("wraps to negative") << 2147483648.0 << INT_MIN;
    }
    void toPixel()
    {
        QFETCH(double, value);
        QFETCH(int, pixel);
        QCOMPARE(ToPixel(value), pixel);
    }

    void bounds_data()
    {
        QTest::addColumn<QSize>("size");
        // The rectangle merely carries four numbers: x and y hold the last column and row, width
        // and height the centre.
        QTest::addColumn<QRect>("maxAndCentre");
        QTest::newRow("surface") << QSize(700, 700) << QRect(699, 699, 349, 349);
        // The centre is half the last index, rounded down: 4 / 2 = 2 and 3 / 2 = 1.
        QTest::newRow("odd") << QSize(5, 4) << QRect(4, 3, 2, 1);
        QTest::newRow("one pixel") << QSize(1, 1) << QRect(0, 0, 0, 0);
    }
    void bounds()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, maxAndCentre);
        const SurfaceGeometry g = BoundsFor(size.width(), size.height());
        QCOMPARE(QRect(g.XMax, g.YMax, g.XCenter, g.YCenter), maxAndCentre);
    }

    // A point function that faults at its fourth sample: the earlier points
    // are plotted, the faulting one is not, and the error names the fault.
    // The check by values, the one of a platform without floating-point
    // flags (WebAssembly), stops at the same sample; it cannot tell which
    // operation made the value, and names the rounding's invalid operation.
    void faults_data()
    {
        // Selects the case in the switch of faults(), so the two must be changed together. A row
        // without messages expects the sweep to finish.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("byFlags");
        QTest::addColumn<QString>("byValues");
        const QString invalid = QStringLiteral("Invalid floating point operation");
        QTest::newRow("0/0") << 0 << invalid << invalid;
        QTest::newRow("1/0") << 1 << "Division by zero" << invalid;
        QTest::newRow("overflow") << 2 << "Floating point overflow" << invalid;
        QTest::newRow("NaN to pixel") << 3 << invalid << invalid;
        QTest::newRow("beyond 64 bits") << 5 << invalid << invalid;
        QTest::newRow("underflow is no fault") << 4 << QString() << QString();
    }
    void faults()
    {
        QFETCH(int, operation);
        QFETCH(QString, byFlags);
        QFETCH(QString, byValues);
        // Volatile makes the operations happen at run time; folded by the compiler, they would
        // raise no floating-point flags.
        volatile double zero = 0.0, huge = 1e308, tiny = 1e-308, notANumber = std::nan("");
        auto faulting = [&](double p) {
            double v = p;
            // Exact comparison works because the parameter goes from 1 in steps of 1, all exactly
            // representable.
            if (p == 4.0) {
                switch (operation) {
                case 0:
                    v = zero / zero;
                    break;
                case 1:
                    v = 1.0 / zero;
                    break;
                case 2:
                    v = huge * 10.0;
                    break;
                case 3:
                    v = notANumber;
                    break;
                case 4:
                    v = tiny * tiny;
                    break;
                case 5:
                    // The value is finite and valid as a double; the fault arises only when it is
                    // rounded to an integer pixel.
                    v = huge;
                    break;
                }
            }
            return Point{v, 0.0};
        };
        // The check arrives as an integral_constant so that its type carries the value, which
        // Sweep needs as a template argument.
        const auto sweep = [&](auto check, const QString& message) {
            // Declared outside the try block so that the points plotted before the exception can
            // still be counted.
            std::vector<Pixel> plotted;
            QString raised;
            try {
                Sweep<decltype(check)::value>(1.0, 1.0, 6.0, faulting, [&](Pixel p) { plotted.push_back(p); });
            } catch (const FloatingPointError& e) {
                raised = e.what();
            }
            QCOMPARE(raised, message);
            // A fault at the fourth sample leaves three points; an undisturbed sweep from 1 to 6
            // plots six.
            QCOMPARE(int(plotted.size()), message.isEmpty() ? 6 : 3);
        };
        sweep(std::integral_constant<FaultCheck, FaultCheck::Flags>(), byFlags);
        sweep(std::integral_constant<FaultCheck, FaultCheck::Values>(), byValues);
    }
};

// Runs the tests without creating an application object, so code tested here must not depend on
// one.
QTEST_APPLESS_MAIN(TestCurves)
#include "tst_curves.moc"
