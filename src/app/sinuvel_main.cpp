#include "sinuvel_main.h"

#include "accessibility.h"
#include "announcer.h"
#include "dispatch.h"
#include "explorer.h"
#include "command_actions.h"
#include "panel_setup.h"
#include "picture_actions.h"
#include "placement.h"
#include "render.h"
#include "sound_actions.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TWdMain* WdMain = nullptr;

std::int32_t XMax = 0;
std::int32_t YMax = 0;
std::int32_t XCenter = 0;
std::int32_t YCenter = 0;
std::int32_t Scale = 0;

namespace {

// Each button of the panel with the handler its click runs, in panel order.
struct PanelEntry {
    QToolButton* Ui::TWdMain::*button;
    void (TWdMain::*handler)();
};
constexpr std::array<PanelEntry, qtlayer::layout::kButtonCount> kPanel = {{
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
constexpr int kExitEntry = int(curves::kCurveCount);

QPoint WindowCornerOn(const QScreen* screen)
{
    std::vector<qtlayer::layout::Screen> screens;
    std::size_t primary = 0;
    for (const QScreen* sibling : screen->virtualSiblings()) {
        if (sibling == QGuiApplication::primaryScreen())
            primary = screens.size();
        screens.push_back({sibling->geometry(), sibling->availableGeometry()});
    }
    return qtlayer::layout::WindowCorner(screens, primary);
}

} // namespace

TWdMain::TWdMain(QWidget* parent)
    : QWidget(parent), shown_(*curves::Find({curves::Family::Polar, 2}))
{
    app::accessibility::Install();
    setupUi(this);
    app::SetUpPanel(*this, Buttons());
    for (std::size_t i = 0; i < kPanel.size(); ++i)
        connect(this->*kPanel[i].button, &QToolButton::clicked, this, [this, i] { RunCommand(int(i)); });
    announcer_ = new app::Announcer(this);
    SetUpActions();
    app::accessibility::LeaveKeypadToReader(Img1);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Placed before the first show creates the native window: only then does
    // Qt take the position as the frame's outer corner.
    move(WindowCornerOn(screen()));
    WdMain = this;
}

TWdMain::~TWdMain()
{
    if (WdMain == this)
        WdMain = nullptr;
}

std::array<QToolButton*, qtlayer::layout::kButtonCount> TWdMain::Buttons() const
{
    std::array<QToolButton*, qtlayer::layout::kButtonCount> buttons;
    for (std::size_t i = 0; i < kPanel.size(); ++i)
        buttons[i] = this->*kPanel[i].button;
    return buttons;
}

void TWdMain::RunCommand(int entry)
{
    if (entry < 0 || entry >= int(kPanel.size()))
        return;
    sounds_->Stop();
    app::Dispatch([this, handler = kPanel[entry].handler] { (this->*handler)(); });
    if (entry < kExitEntry) {
        shown_ = curves::kCatalogue[std::size_t(entry)];
        ShowCurveTexts();
        announcer_->Say(explorer_->Drawn(qtlayer::Title(Shown())));
    }
}

void TWdMain::ShowCurveTexts()
{
    const curves::Curve& curve = Shown();
    const QString text = qtlayer::Text(curve);
    Img1->setToolTip(text);
    Img1->setAccessibleName(qtlayer::Title(curve));
    Img1->setAccessibleDescription(sounds_->Described(text));
}

// Every command from the keyboard, with keys that mean the same on any
// layout: F1-F12 for the Cartesian curves, Shift with F1-F9 for the polar
// ones, the arrows to step through the panel. The buttons keep never taking
// the focus, so these are the window's own. The picture's own commands and
// its sound's are their actions'.
void TWdMain::SetUpActions()
{
    using Kind = curves::Command::Kind;
    const int count = int(curves::kCurveCount);
    const auto step = [this, count](int by) { RunCommand((int(curves::IndexOf(Shown())) + count + by) % count); };
    for (const curves::Command& command : curves::kCommands) {
        switch (command.kind) {
        case Kind::Curve:
            app::AddCommandAction(this, command, [this, entry = int(curves::IndexOf(*command.curve))] { RunCommand(entry); });
            break;
        case Kind::NextCurve:
            app::AddCommandAction(this, command, [step] { step(+1); });
            break;
        case Kind::PreviousCurve:
            app::AddCommandAction(this, command, [step] { step(-1); });
            break;
        case Kind::Quit:
            app::AddCommandAction(this, command, [this] { RunCommand(kExitEntry); });
            break;
        case Kind::Copy:
        case Kind::Save:
        case Kind::Print:
        case Kind::PlaySound:
        case Kind::StopSound:
            break;
        }
    }
    pictures_ = new app::PictureActions(this, Img1, [this]() -> const curves::Curve& { return Shown(); });
    connect(pictures_, &app::PictureActions::announce, announcer_, &app::Announcer::Say);
    sounds_ = new app::SoundActions(this, Img1, [this]() -> const curves::Curve& { return Shown(); });
    connect(sounds_, &app::SoundActions::announce, announcer_, &app::Announcer::Say);
    explorer_ = new app::Explorer(Img1, *sounds_, [this]() -> const curves::Curve& { return Shown(); });
    connect(explorer_, &app::Explorer::announce, announcer_, &app::Announcer::Say);
}

void TWdMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    app::Dispatch([this] { FormShow(); });
    ShowCurveTexts();
    // The picture has the focus, so that a screen reader's attention rests
    // on it and names the curve it shows.
    Img1->setFocus(Qt::OtherFocusReason);
}

void TWdMain::FormShow()
{
    WdMain->setFixedSize(qtlayer::layout::kClientSize);
    PlotPolar(2);
}

void InitBounds()
{
    const curves::SurfaceGeometry g = curves::BoundsFor(WdMain->Img1->width(), WdMain->Img1->height());
    XMax = g.XMax;
    YMax = g.YMax;
    XCenter = g.XCenter;
    YCenter = g.YCenter;
}

void ClearImage()
{
    render::Clear(WdMain->Img1->Canvas());
}

void PlotCurve(const curves::Curve& curve)
{
    InitBounds();
    ClearImage();
    Scale = curve.scale;
    render::Plot(WdMain->Img1->Canvas(), curve, {XMax, YMax, XCenter, YCenter, Scale});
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
