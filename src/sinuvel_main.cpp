#include "sinuvel_main.h"

#include "dispatch.h"
#include "layout.h"
#include "render.h"

#include <QScreen>
#include <QShowEvent>

TWdMain* WdMain = nullptr;

namespace {

curves::SurfaceGeometry geometry;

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

// Each button of the panel with the handler its click runs, in panel order.
struct PanelEntry {
    QToolButton* Ui::TWdMain::*button;
    void (TWdMain::*handler)();
};
constexpr std::array<PanelEntry, layout::kButtonCount> kPanel = {{
    {&TWdMain::SpeedButton1, &TWdMain::SpeedButton1Click},   {&TWdMain::SpeedButton2, &TWdMain::SpeedButton2Click},
    {&TWdMain::SpeedButton3, &TWdMain::SpeedButton3Click},   {&TWdMain::SpeedButton4, &TWdMain::SpeedButton4Click},
    {&TWdMain::SpeedButton5, &TWdMain::SpeedButton5Click},   {&TWdMain::SpeedButton6, &TWdMain::SpeedButton6Click},
    {&TWdMain::SpeedButton7, &TWdMain::SpeedButton7Click},   {&TWdMain::SpeedButton8, &TWdMain::SpeedButton8Click},
    {&TWdMain::SpeedButton9, &TWdMain::SpeedButton9Click},   {&TWdMain::SpeedButton10, &TWdMain::SpeedButton10Click},
    {&TWdMain::SpeedButton11, &TWdMain::SpeedButton11Click}, {&TWdMain::SpeedButton12, &TWdMain::SpeedButton12Click},
    {&TWdMain::SpeedButton13, &TWdMain::SpeedButton13Click}, {&TWdMain::SpeedButton14, &TWdMain::SpeedButton14Click},
    {&TWdMain::SpeedButton15, &TWdMain::SpeedButton15Click}, {&TWdMain::SpeedButton16, &TWdMain::SpeedButton16Click},
    {&TWdMain::SpeedButton17, &TWdMain::SpeedButton17Click}, {&TWdMain::SpeedButton18, &TWdMain::SpeedButton18Click},
    {&TWdMain::SpeedButton19, &TWdMain::SpeedButton19Click}, {&TWdMain::SpeedButton20, &TWdMain::SpeedButton20Click},
    {&TWdMain::SpeedButton21, &TWdMain::SpeedButton21Click}, {&TWdMain::SpeedButton22, &TWdMain::SpeedButton22Click},
}};
static_assert(curves::kCurveCount + 1 == kPanel.size(), "a button for every curve, then the exit");

} // namespace

TWdMain::TWdMain(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    SetUpPanel();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Placed before the first show creates the native window: only then does
    // Qt take the position as the frame's outer corner.
    move(layout::DesktopCentre(screen()->virtualGeometry()));
    WdMain = this;
}

TWdMain::~TWdMain()
{
    if (WdMain == this)
        WdMain = nullptr;
}

std::array<QToolButton*, layout::kButtonCount> TWdMain::Buttons() const
{
    std::array<QToolButton*, layout::kButtonCount> buttons;
    for (std::size_t i = 0; i < kPanel.size(); ++i)
        buttons[i] = this->*kPanel[i].button;
    return buttons;
}

void TWdMain::RunCommand(int entry)
{
    if (entry < 0 || entry >= int(kPanel.size()))
        return;
    Dispatch([this, handler = kPanel[entry].handler] { (this->*handler)(); });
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
        if (i < curves::kCurveCount)
            button->setAccessibleName(
                (curves::kCatalogue[i].id.family == curves::Family::Cartesian ? cartesian : polar) + button->text());
        connect(button, &QToolButton::clicked, this, [this, i] { RunCommand(int(i)); });
    }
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
    render::Clear(WdMain->Img1->Canvas());
}

void PlotCurve(const curves::Curve& curve)
{
    InitBounds();
    ClearImage();
    geometry.Scale = curve.scale;
    render::Plot(WdMain->Img1->Canvas(), curve, geometry);
}

void PlotCartesian(int n)
{
    if (const curves::Curve* curve = curves::Find({curves::Family::Cartesian, n}))
        PlotCurve(*curve);
}

void PlotPolar(int n)
{
    if (const curves::Curve* curve = curves::Find({curves::Family::Polar, n}))
        PlotCurve(*curve);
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
