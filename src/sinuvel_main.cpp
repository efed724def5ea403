#include "sinuvel_main.h"

#include "dispatch.h"
#include "layout.h"

#include <QScreen>
#include <QShowEvent>

TWdMain* WdMain = nullptr;

namespace {

curves::SurfaceGeometry geometry;

// Starts a drawing: bounds, a cream surface, the curve's scale; then returns
// what plots its points in black.
PointBatch BeginDrawing(std::int32_t scale)
{
    InitBounds();
    ClearImage();
    geometry.Scale = scale;
    return PointBatch(WdMain->Img1->Canvas(), clBlack);
}

auto Plotting(PointBatch& points)
{
    return [&points](curves::Pixel p) { points.Add(p.x, p.y); };
}

QFont ButtonFont()
{
    QFont font;
    // Caladea is the metric-compatible stand-in that Debian ships for Cambria.
    font.setFamilies({QStringLiteral("Cambria"), QStringLiteral("Caladea")});
    font.setPixelSize(13);
    font.setFixedPitch(false);
    // The captions are digits and "Sortie": no glyph needs another font, and
    // not looking for fallbacks spares a font-sort at start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

using Handler = void (TWdMain::*)();
constexpr std::array<Handler, layout::kButtonCount> kHandlers = {
    &TWdMain::SpeedButton1Click,  &TWdMain::SpeedButton2Click,  &TWdMain::SpeedButton3Click,
    &TWdMain::SpeedButton4Click,  &TWdMain::SpeedButton5Click,  &TWdMain::SpeedButton6Click,
    &TWdMain::SpeedButton7Click,  &TWdMain::SpeedButton8Click,  &TWdMain::SpeedButton9Click,
    &TWdMain::SpeedButton10Click, &TWdMain::SpeedButton11Click, &TWdMain::SpeedButton12Click,
    &TWdMain::SpeedButton13Click, &TWdMain::SpeedButton14Click, &TWdMain::SpeedButton15Click,
    &TWdMain::SpeedButton16Click, &TWdMain::SpeedButton17Click, &TWdMain::SpeedButton18Click,
    &TWdMain::SpeedButton19Click, &TWdMain::SpeedButton20Click, &TWdMain::SpeedButton21Click,
    &TWdMain::SpeedButton22Click,
};

} // namespace

TWdMain::TWdMain(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    SetUpPanel();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    WdMain = this;
}

TWdMain::~TWdMain()
{
    if (WdMain == this)
        WdMain = nullptr;
}

std::array<QToolButton*, layout::kButtonCount> TWdMain::Buttons() const
{
    return {SpeedButton1,  SpeedButton2,  SpeedButton3,  SpeedButton4,  SpeedButton5,  SpeedButton6,
            SpeedButton7,  SpeedButton8,  SpeedButton9,  SpeedButton10, SpeedButton11, SpeedButton12,
            SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton16, SpeedButton17, SpeedButton18,
            SpeedButton19, SpeedButton20, SpeedButton21, SpeedButton22};
}

// What the form cannot say: the labels take the size of their text and the
// buttons are placed after them; the buttons' font; who answers each click.
void TWdMain::SetUpPanel()
{
    const std::array<QLabel*, 4> labels = {Label1, Label2, Label3, Label4};
    for (QLabel* label : labels)
        label->adjustSize();
    const layout::PanelLayout placed = layout::LayOutPanel(
        {Label1->size(), Label2->size(), Label3->size(), Label4->size()}, Pa1->width());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(placed.labels[i]);

    const QString cartesian = Label2->text() + u' ' + Label1->text() + u' ';
    const QString polar = Label3->text() + u' ' + Label4->text() + u' ';
    const QFont font = ButtonFont();
    const std::array<QToolButton*, layout::kButtonCount> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons[i];
        button->setGeometry(placed.buttons[i]);
        button->setFont(font);
        if (button != SpeedButton22)
            button->setAccessibleName((i < 12 ? cartesian : polar) + button->text());
        connect(button, &QToolButton::clicked, this, [this, handler = kHandlers[i]] {
            Dispatch([this, handler] { (this->*handler)(); });
        });
    }
}

void TWdMain::setVisible(bool visible)
{
    // Placed before the first show creates the native window: only then does
    // Qt take the position as the frame's outer corner.
    if (visible && !shownOnce_)
        move(layout::DesktopCentre(screen()->virtualGeometry()));
    QWidget::setVisible(visible);
}

void TWdMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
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
    canvas.Fill();
}

void PlotCartesian(int n)
{
    if (const curves::CartesianCurve* curve = curves::FindCartesian(n)) {
        PointBatch points = BeginDrawing(curve->scale);
        curves::SweepCartesian(*curve, geometry, Plotting(points));
    }
}

void PlotPolar(int n)
{
    if (const curves::PolarCurve* curve = curves::FindPolar(n)) {
        PointBatch points = BeginDrawing(curve->scale);
        curves::SweepPolar(*curve, geometry, Plotting(points));
    }
}

void TWdMain::SpeedButton1Click() { PlotCartesian(1); }
void TWdMain::SpeedButton2Click() { PlotCartesian(2); }
void TWdMain::SpeedButton3Click() { PlotCartesian(3); }
void TWdMain::SpeedButton4Click() { PlotCartesian(4); }
void TWdMain::SpeedButton5Click() { PlotCartesian(5); }
void TWdMain::SpeedButton6Click() { PlotCartesian(6); }
void TWdMain::SpeedButton7Click() { PlotCartesian(7); }
void TWdMain::SpeedButton8Click() { PlotCartesian(8); }
void TWdMain::SpeedButton9Click() { PlotCartesian(9); }
void TWdMain::SpeedButton10Click() { PlotCartesian(10); }
void TWdMain::SpeedButton11Click() { PlotCartesian(11); }
void TWdMain::SpeedButton12Click() { PlotCartesian(12); }
void TWdMain::SpeedButton13Click() { PlotPolar(1); }
void TWdMain::SpeedButton14Click() { PlotPolar(2); }
void TWdMain::SpeedButton15Click() { PlotPolar(3); }
void TWdMain::SpeedButton16Click() { PlotPolar(4); }
void TWdMain::SpeedButton17Click() { PlotPolar(5); }
void TWdMain::SpeedButton18Click() { PlotPolar(6); }
void TWdMain::SpeedButton19Click() { PlotPolar(7); }
void TWdMain::SpeedButton20Click() { PlotPolar(8); }
void TWdMain::SpeedButton21Click() { PlotPolar(9); }

// Closing the main window ends the program.
void TWdMain::SpeedButton22Click() { WdMain->close(); }
