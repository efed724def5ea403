#include "sinuvel_main.h"

#include "dispatch.h"
#include "layout.h"

#include <QScreen>
#include <QShowEvent>

TWdMain* WdMain = nullptr;

namespace {

curves::SurfaceGeometry geometry;

void PlotOnSurface(curves::Pixel p, PlotCanvas& canvas)
{
    canvas.SetPixel(p.x, p.y, clBlack);
}

} // namespace

TWdMain::TWdMain(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    WdMain = this;
}

TWdMain::~TWdMain()
{
    if (WdMain == this)
        WdMain = nullptr;
}

void TWdMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    move(layout::DesktopCentre(screen()->virtualGeometry()));
    Dispatch([this] { FormShow(); });
}

void TWdMain::FormShow()
{
    WdMain->setFixedSize(layout::kClientSize);
    PlotPolar(2);
}

const curves::SurfaceGeometry& Surface()
{
    return geometry;
}

void InitBounds()
{
    geometry = curves::BoundsFor(WdMain->Img1->width(), WdMain->Img1->height());
}

void ClearImage()
{
    PlotCanvas& canvas = WdMain->Img1->Canvas();
    canvas.SetPenColor(clCream);
    for (int x = 0; x <= geometry.XMax; ++x)
        canvas.Line(x, 0, x, geometry.YMax);
}

void PlotPolar(int n)
{
    const curves::PolarCurve* curve = curves::FindPolar(n);
    if (!curve)
        return;
    InitBounds();
    ClearImage();
    geometry.Scale = curve->scale;
    PlotCanvas& canvas = WdMain->Img1->Canvas();
    curves::SweepPolar(*curve, geometry, [&canvas](curves::Pixel p) { PlotOnSurface(p, canvas); });
}
