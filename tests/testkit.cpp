#include "testkit.h"

#include "sinuvel_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

constexpr QSize kSurface{700, 700};

curves::SurfaceGeometry GeometryFor(std::int32_t scale)
{
    curves::SurfaceGeometry g = curves::BoundsFor(kSurface.width(), kSurface.height());
    g.Scale = scale;
    return g;
}

auto BlackOn(QImage& image)
{
    return [&image](curves::Pixel p) {
        if (image.valid(p.x, p.y))
            image.setPixel(p.x, p.y, qRgb(0, 0, 0));
    };
}

} // namespace

QImage CreamSurface()
{
    QImage image(kSurface, QImage::Format_RGB32);
    image.fill(qRgb(255, 251, 240));
    return image;
}

QImage ExpectedPolar(int n)
{
    const curves::PolarCurve* curve = curves::FindPolar(n);
    QImage image = CreamSurface();
    curves::SweepPolar(*curve, GeometryFor(curve->scale), BlackOn(image));
    return image;
}

QImage ExpectedCartesian(int n)
{
    const curves::CartesianCurve* curve = curves::FindCartesian(n);
    QImage image = CreamSurface();
    curves::SweepCartesian(*curve, GeometryFor(curve->scale), BlackOn(image));
    return image;
}

int CurveOfButton(int index)
{
    return index < 12 ? index + 1 : index - 11;
}

QImage ExpectedForButton(int index)
{
    return index < 12 ? ExpectedCartesian(CurveOfButton(index)) : ExpectedPolar(CurveOfButton(index));
}

void WindowTest::init()
{
    window_ = std::make_unique<TWdMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::cleanup()
{
    window_.reset();
}

void AnswerNextDialog(QMessageBox::StandardButton button, QString* text)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->deleteLater();
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
    poll->start(10);
}

void PlotFaultingSweep()
{
    InitBounds();
    ClearImage();
    PointBatch points(WdMain->Img1->Canvas(), clBlack);
    volatile double zero = 0.0;
    curves::Sweep(1.0, 1.0, 10.0, [&](double p) {
        const double v = p == kPointsBeforeFault + 1 ? 1.0 / zero : p;
        return curves::Pixel{curves::ToPixel(v), 0};
    }, [&](curves::Pixel p) { points.Add(p.x, p.y); });
}
