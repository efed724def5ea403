// The canvas and the drawing on their own, with no window: pixels, the
// clear, the change callback, every curve's picture and a fault's.
#include "curve_texts.h"
#include "pictures.h"
#include "render.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// One point as a drawing sets it.
void SetPixel(render::PlotCanvas& canvas, std::int32_t x, std::int32_t y, TColor colour)
{
    render::PointBatch(canvas, colour).Add(x, y);
}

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
const curves::Curve kFarYCurve = {{curves::Family::Cartesian, 0}, 1, curves::kTwoPi, FarY, nullptr, "test", {}, ""};

} // namespace

class TestRender : public QObject {
    Q_OBJECT

    static QImage Cleared(render::PlotCanvas& canvas)
    {
        render::Clear(canvas);
        return canvas.Picture();
    }

private slots:
    void newCanvasIsBlack()
    {
        const render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        QImage black(qtlayer::kSurfaceSize, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), black);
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
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Clear(canvas);
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                SetPixel(canvas, x, y, clBlack);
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
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Clear(canvas);
        SetPixel(canvas, point.x(), point.y(), clBlack);
        QCOMPARE(canvas.Picture(), CreamSurface());
    }

    void pixelSetsExactlyOnePixel()
    {
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Clear(canvas);
        SetPixel(canvas, 699, 0, clBlack);
        QImage expected = CreamSurface();
        expected.setPixel(699, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), expected);
    }

    // A copy of the picture keeps what it showed: the next drawing writes
    // into the canvas's own memory, not into the copy's.
    void copyTakenBeforeADrawingKeepsItsPicture()
    {
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(0));
        const QImage copy = canvas.Picture();
        render::Draw(canvas, CurveOfButton(20));
        SetPixel(canvas, 0, 0, clBlack);
        QCOMPARE(copy, Expected(CurveOfButton(0)));
    }

    // A copy taken when a change is reported, in the middle of a drawing,
    // keeps the picture it was given while the drawing goes on.
    void copyTakenFromTheChangeCallbackKeepsItsPicture()
    {
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(0));
        render::Clear(canvas);
        QImage copy;
        QImage atCopy;
        canvas.SetChangeCallback([&] {
            if (copy.isNull()) {
                copy = canvas.Picture();
                atCopy = copy.copy();
            }
        });
        render::Plot(canvas, CurveOfButton(20), curves::GeometryFor(CurveOfButton(20), 700, 700));
        QVERIFY(!copy.isNull());
        QCOMPARE(copy, atCopy);
        QCOMPARE(canvas.Picture(), Expected(CurveOfButton(20)));
    }

    // Whoever shows the picture is told once of a change, and again only
    // after it has shown it.
    void changeIsReportedOnceUntilShown()
    {
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        int calls = 0;
        canvas.SetChangeCallback([&calls] { ++calls; });
        render::Draw(canvas, CurveOfButton(13));
        QCOMPARE(calls, 1);
        canvas.Shown();
        SetPixel(canvas, 1, 1, clBlack);
        SetPixel(canvas, 2, 2, clBlack);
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
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(curves::kCatalogue.size() - 1)); // polar 9 scatters everywhere
        const curves::SurfaceGeometry g = render::Draw(canvas, CurveOfButton(index));
        QCOMPARE(g.Scale, CurveOfButton(index).scale);
        QCOMPARE(canvas.Picture(), Expected(CurveOfButton(index)));
    }

    // A fault ends the drawing with the points before it plotted.
    void faultKeepsThePointsBeforeIt()
    {
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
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
        render::PlotCanvas canvas(qtlayer::kSurfaceSize);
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

    // The page draws the panel's face and the bevels' greys in its CSS, a
    // bevel raised outside and lowered inside: the program's own colours.
    void pageColours()
    {
        QFile file(QStringLiteral(PAGE_CSS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString css = QString::fromUtf8(file.readAll()).toLower();
        // #rgb as #rrggbb, so that either spelling compares.
        static const QRegularExpression shortHex(QStringLiteral("#([0-9a-f])([0-9a-f])([0-9a-f])\\b"));
        css.replace(shortHex, QStringLiteral("#\\1\\1\\2\\2\\3\\3"));
        const auto hex = [](curves::Colour c) {
            return QStringLiteral("#%1").arg(curves::Rgb(c), 6, 16, QLatin1Char('0'));
        };
        const QString light = hex(curves::kBevelLight), shadow = hex(curves::kBevelShadow);
        QVERIFY2(css.contains(QStringLiteral("background: %1;").arg(hex(curves::kPanelFace))), "the panel's face");
        QVERIFY2(css.contains(QStringLiteral("border-color: %1 %2 %2 %1;").arg(light, shadow)), "a raised bevel");
        QVERIFY2(css.contains(QStringLiteral("border-color: %2 %1 %1 %2;").arg(light, shadow)), "a lowered bevel");
    }
};

QTEST_APPLESS_MAIN(TestRender)
#include "tst_render.moc"
