// The canvas and the drawing on their own, with no window: pixels, the
// clear, the change callback, every curve's picture, and PNG writing.
#include "surface.h"
#include "render.h"
#include "pictures.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

// Sample i (t = i · 0.0001) lands on pixel (i + 1, 0) until the fourth, whose
// Y no integer holds: the curve's own arithmetic raises nothing, only the
// rounding into a pixel does. That sample's X is `farYAtX`.
volatile double farY = 1e300;
double farYAtX = 0;
curves::CartesianPoint FarY(double t)
{
    if (t > 0.00025)
        return {farYAtX, farY};
    return {t * 10000.0 + 1.0 - 349.0, -349.0};
}
const curves::Curve kFarYCurve = {{curves::Family::Cartesian, 0}, 1, curves::kTwoPi, FarY, nullptr, "test", "", ""};

} // namespace

class TestRender : public QObject {
    Q_OBJECT

    static QImage Cleared(PlotCanvas& canvas)
    {
        render::Clear(canvas);
        return canvas.Picture();
    }

private slots:
    void newCanvasIsBlack()
    {
        const PlotCanvas canvas(curves::kSurfaceSize);
        QImage black(curves::kSurfaceSize, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), black);
        QCOMPARE(render::Bounds(canvas).XCenter, 349);
    }

    // The clear rewrites only what was drawn since the last one: whatever
    // was set, nothing of it may survive.
    void clearRemovesEveryPointSet_data()
    {
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("every pixel") << QRect(0, 0, 700, 700);
        QTest::newRow("first pixel") << QRect(0, 0, 1, 1);
        QTest::newRow("last pixel") << QRect(699, 699, 1, 1);
        QTest::newRow("last column") << QRect(699, 0, 1, 700);
    }
    void clearRemovesEveryPointSet()
    {
        QFETCH(QRect, drawn);
        PlotCanvas canvas(curves::kSurfaceSize);
        render::Clear(canvas);
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                canvas.SetPixel(x, y, clBlack);
        QCOMPARE(Cleared(canvas), CreamSurface());
    }

    void pixelsOutsideAreIgnored_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left") << QPoint(-1, 10);
        QTest::newRow("above") << QPoint(10, -1);
        QTest::newRow("right") << QPoint(700, 10);
        QTest::newRow("below") << QPoint(10, 700);
        QTest::newRow("far negative") << QPoint(INT_MIN, INT_MIN);
        QTest::newRow("far positive") << QPoint(INT_MAX, INT_MAX);
    }
    void pixelsOutsideAreIgnored()
    {
        QFETCH(QPoint, point);
        PlotCanvas canvas(curves::kSurfaceSize);
        render::Clear(canvas);
        canvas.SetPixel(point.x(), point.y(), clBlack);
        QCOMPARE(canvas.Picture(), CreamSurface());
    }

    void pixelSetsExactlyOnePixel()
    {
        PlotCanvas canvas(curves::kSurfaceSize);
        render::Clear(canvas);
        canvas.SetPixel(699, 0, clBlack);
        QImage expected = CreamSurface();
        expected.setPixel(699, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), expected);
    }

    // A copy of the picture keeps what it showed: the next drawing writes
    // into the canvas's own memory, not into the copy's.
    void copyTakenBeforeADrawingKeepsItsPicture()
    {
        PlotCanvas canvas(curves::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(0));
        const QImage copy = canvas.Picture();
        render::Draw(canvas, CurveOfButton(20));
        canvas.SetPixel(0, 0, clBlack);
        QCOMPARE(copy, Expected(CurveOfButton(0)));
    }

    // Whoever shows the picture is told once of a change, and again only
    // after it has shown it.
    void changeIsReportedOnceUntilShown()
    {
        PlotCanvas canvas(curves::kSurfaceSize);
        int calls = 0;
        canvas.SetChangeCallback([&calls] { ++calls; });
        render::Draw(canvas, CurveOfButton(13));
        QCOMPARE(calls, 1);
        canvas.Shown();
        canvas.SetPixel(1, 1, clBlack);
        canvas.SetPixel(2, 2, clBlack);
        QCOMPARE(calls, 2);
    }

    // Each curve drawn by the render unit is the picture its sweep makes.
    void drawEveryCurve_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(curves::kCatalogue.size()); ++i)
            QTest::addRow("entry %d", i) << i;
    }
    void drawEveryCurve()
    {
        QFETCH(int, index);
        PlotCanvas canvas(curves::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(curves::kCatalogue.size() - 1)); // polar 9 scatters everywhere
        const curves::SurfaceGeometry g = render::Draw(canvas, CurveOfButton(index));
        QCOMPARE(g.Scale, CurveOfButton(index).scale);
        QCOMPARE(canvas.Picture(), Expected(CurveOfButton(index)));
    }

    // A fault ends the drawing with the points before it plotted.
    void faultKeepsThePointsBeforeIt()
    {
        PlotCanvas canvas(curves::kSurfaceSize);
        QVERIFY_THROWS_EXCEPTION(curves::FloatingPointError, render::Draw(canvas, kFaultingCurve));
        QImage partial = CreamSurface();
        for (int x = 1; x <= kPointsBeforeFault; ++x)
            partial.setPixel(x, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), partial);
    }

    // A fault in rounding the second coordinate is seen at its own sample,
    // whether the first lies on the surface or not.
    void roundingFaultKeepsThePointsBeforeIt_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("on the surface") << 4.0 - 349.0;
        QTest::newRow("off the surface") << 1e6;
    }
    void roundingFaultKeepsThePointsBeforeIt()
    {
        QFETCH(double, x);
        farYAtX = x;
        PlotCanvas canvas(curves::kSurfaceSize);
        QString raised;
        try {
            render::Draw(canvas, kFarYCurve);
        } catch (const curves::FloatingPointError& e) {
            raised = e.what();
        }
        QCOMPARE(raised, QStringLiteral("Invalid floating point operation"));
        QImage partial = CreamSurface();
        for (int px = 1; px <= 3; ++px)
            partial.setPixel(px, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), partial);
    }

    void enlargedMakesBlocks()
    {
        const QImage picture = render::Picture(CurveOfButton(13));
        const QImage big = render::Enlarged(picture, 3);
        QCOMPARE(big.size(), QSize(2100, 2100));
        for (const QPoint p : {QPoint(0, 0), QPoint(649, 349), QPoint(699, 699), QPoint(350, 120)})
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    QCOMPARE(big.pixel(p.x() * 3 + dx, p.y() * 3 + dy), picture.pixel(p));
        QCOMPARE(render::Enlarged(picture, 1), picture);
    }

    // A plot of two colours goes out as a 1-bit PNG, anything else as it is;
    // read back, each is exactly the picture.
    void pngHoldsExactlyThePicture_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<bool>("oneBit");
        QImage three = CreamSurface();
        three.setPixel(3, 4, qRgb(0, 0, 0));
        three.setPixel(5, 6, qRgb(255, 0, 0));
        QTest::newRow("curve") << render::Picture(CurveOfButton(13)) << true;
        QTest::newRow("enlarged") << render::Enlarged(render::Picture(CurveOfButton(0)), 2) << true;
        QTest::newRow("one colour") << CreamSurface() << true;
        QTest::newRow("three colours") << three << false;
    }
    void pngHoldsExactlyThePicture()
    {
        QFETCH(QImage, picture);
        QFETCH(bool, oneBit);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QString error;
        QVERIFY2(render::WritePng(picture, file, &error), qPrintable(error));
        QImageReader reader(file, "png");
        QImage read = reader.read();
        QCOMPARE(read.format() == QImage::Format_Mono, oneBit);
        read = read.convertToFormat(QImage::Format_RGB32);
        read.setColorSpace(QColorSpace());
        QCOMPARE(read, picture);
    }

    // A path under a regular file cannot be written, even by root: the
    // write fails, says why, and leaves nothing behind.
    void failedWriteLeavesNoFile()
    {
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString file = dir.filePath(QStringLiteral("plain/picture.png"));
        QString error;
        QVERIFY(!render::WritePng(render::Picture(CurveOfButton(0)), file, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain"});
    }
};

QTEST_APPLESS_MAIN(TestRender)
#include "tst_render.moc"
