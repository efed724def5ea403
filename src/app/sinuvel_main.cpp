/*
 * Builds the main window, turns button clicks and keys into panel entries, and draws the chosen
 * curve on the canvas of Img1. A click or key goes to RunCommand, which stops the sound and calls
 * PanelClick through app::Dispatch. From there PlotCartesian or PlotPolar looks the curve up and
 * PlotCurve hands it to curves::Draw, with WindowSurface supplying bounds, clearing and pen. The
 * free drawing routines reach the window through WdMain without testing it, so a window must have
 * been constructed before they are called. After the drawing, RunCommand brings shown_, the
 * picture's texts and the spoken announcement into line with it.
 */
#include "sinuvel_main.h"

#include "accessibility.h"
#include "announcer.h"
#include "command_actions.h"
#include "description_dialog.h"
#include "dispatch.h"
#include "drawing.h"
#include "explorer.h"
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

namespace {

// The window's surface as the drawing sees it: its bounds are InitBounds'
// module variables, its clear ClearImage.
struct WindowSurface {
    // Refreshes the module variables before reading them, so the geometry given to curves::Draw
    // and the four globals agree.
    curves::SurfaceGeometry Bounds() const
    {
        InitBounds();
        return {XMax, YMax, XCenter, YCenter};
    }
    void Clear() const { ClearImage(); }
    render::PointBatch Pen() const { return render::PointBatch(WdMain->Img1->Canvas(), clBlack); }
};

// Collects the screens of the virtual desktop that `screen` belongs to and hands the layout the
// index of the primary one. The index is the list's length just before the push: a primary screen
// met second gives 1. If it is not among them, the index stays 0, the first screen.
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

// shown_ is a reference wrapper and cannot be empty, so it starts at polar curve 2, the one
// FormShow draws first. The result of Find is dereferenced untested: the catalogue must keep that
// curve.
TWdMain::TWdMain(QWidget* parent) : QWidget(parent), shown_(*curves::Find({curves::Family::Polar, 2}))
{
    app::accessibility::Install(staticMetaObject);
    setupUi(this);
    buttons_ = app::MakePanelButtons(*this);
    app::SetUpPanel(*this, buttons_);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        connect(buttons_[i], &QToolButton::clicked, this, [this, i] { RunCommand(int(i)); });
    // SetUpActions connects its helpers' signals to the announcer, which therefore has to exist
    // first.
    announcer_ = new app::Announcer(this);
    SetUpActions();
    app::accessibility::LeaveKeypadToReader(Img1);
    // CustomizeWindowHint turns off the default decorations, so what follows is the full list. It
    // has no maximise button, in keeping with the fixed size FormShow sets.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Placed before the first show creates the native window: only then does
    // Qt take the position as the frame's outer corner.
    move(WindowCornerOn(screen()));
    WdMain = this;
}

TWdMain::~TWdMain()
{
    // Clears the pointer only if it is still this window's, so that a window constructed later
    // keeps its own.
    if (WdMain == this)
        WdMain = nullptr;
}

// The old sound stops before the new curve is drawn, and the texts and the announcement come after
// it, since both read Shown().
void TWdMain::RunCommand(int entry)
{
    // Compared as int, so that a negative entry is turned away here, before the conversion to
    // std::size_t would make it a huge index.
    if (entry < 0 || entry >= int(buttons_.size()))
        return;
    sounds_->Stop();
    app::Dispatch([this, entry] { PanelClick(std::size_t(entry)); });
    // The exit entry has no curve in the catalogue, so it leaves shown_ and the texts alone.
    if (entry < int(app::kExitButton)) {
        shown_ = curves::kCatalogue[std::size_t(entry)];
        ShowCurveTexts();
        announcer_->Say(explorer_->Drawn(qtlayer::Title(Shown())));
    }
}

// The description is not set here, because it is worked out on demand (see DescribeWhenAsked
// below); accessibility is only told that it has changed.
void TWdMain::ShowCurveTexts()
{
    const curves::Curve& curve = Shown();
    const QString text = qtlayer::Text(curve);
    Img1->setToolTip(text);
    Img1->setAccessibleName(qtlayer::Title(curve));
    app::accessibility::DescriptionChanged(Img1);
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
    // Steps round the curves and leaves out the exit entry. Adding count keeps the left side of %
    // from going negative: with 21 curves, one back from entry 0 is (0 + 21 - 1) % 21 = 20, and
    // one on from 20 is 42 % 21 = 0.
    const auto step = [this, count](int by) { RunCommand((int(curves::IndexOf(Shown())) + count + by) % count); };
    for (const curves::Command& command : curves::kCommands) {
        switch (command.kind) {
        case Kind::Curve:
            app::AddCommandAction(this, command,
                                  [this, entry = int(curves::IndexOf(*command.curve))] { RunCommand(entry); });
            break;
        case Kind::NextCurve:
            app::AddCommandAction(this, command, [step] { step(+1); });
            break;
        case Kind::PreviousCurve:
            app::AddCommandAction(this, command, [step] { step(-1); });
            break;
        case Kind::Quit:
            app::AddCommandAction(this, command, [this] { RunCommand(int(app::kExitButton)); });
            break;
        // Listed by name instead of under a default, so that a compiler that checks enum switches
        // can point out a kind added later.
        case Kind::Copy:
        case Kind::Save:
        case Kind::Print:
        case Kind::PlaySound:
        case Kind::StopSound:
        case Kind::Describe:
            break;
        }
    }
    // The helpers get a function, not a curve, so they see whichever curve is shown when they ask.
    // The explicit return type matters: without it the lambda would return a copy, and the
    // reference handed on would dangle.
    pictures_ = new app::PictureActions(this, Img1, [this]() -> const curves::Curve& { return Shown(); });
    connect(pictures_, &app::PictureActions::announce, announcer_, &app::Announcer::Say);
    sounds_ = new app::SoundActions(this, Img1, [this]() -> const curves::Curve& { return Shown(); });
    connect(sounds_, &app::SoundActions::announce, announcer_, &app::Announcer::Say);
    // The explorer plays through sounds_, so it is made after it.
    explorer_ = new app::Explorer(Img1, *sounds_, [this]() -> const curves::Curve& { return Shown(); });
    connect(explorer_, &app::Explorer::announce, announcer_, &app::Announcer::Say);
    auto* description = new app::DescriptionDialog(this, Img1, [this]() -> const curves::Curve& { return Shown(); });
    connect(description, &app::DescriptionDialog::announce, announcer_, &app::Announcer::Say);
    // Computed only when a reader reads the picture.
    app::accessibility::DescribeWhenAsked(Img1, [this, description] {
        return sounds_->Described(description->ShortSentence());
    });
}

void TWdMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    // Set before FormShow runs, so that a show event arriving meanwhile, or after the window was
    // hidden, does not draw the first curve again.
    shownOnce_ = true;
    app::Dispatch([this] { FormShow(); });
    ShowCurveTexts();
    // The picture has the focus, so that a screen reader's attention rests
    // on it and names the curve it shows.
    Img1->setFocus(Qt::OtherFocusReason);
}

void TWdMain::FormShow()
{
    // The size is fixed before the drawing, because the canvas keeps the size Img1 has at its
    // first use. The curve drawn next must be the one the constructor put into shown_.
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

// Only draws: shown_, the texts and the announcement are RunCommand's part.
void PlotCurve(const curves::Curve& curve)
{
    WindowSurface surface;
    curves::Draw(surface, curve);
}

// Find gives null for a number outside the family, and the surface then keeps its picture, since
// the clearing belongs to the drawing.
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

void TWdMain::PanelClick(std::size_t entry)
{
    // Any entry past the curves closes the window, not just kExitButton.
    if (entry >= curves::kCurveCount) {
        // Closing the main window ends the program.
        WdMain->close();
        return;
    }
    // The catalogue, not arithmetic on the entry, decides family and number: entry 12, the
    // thirteenth button, is polar curve 1 and goes to PlotPolar(1).
    const curves::CurveId id = curves::kCatalogue[entry].id;
    if (id.family == curves::Family::Cartesian)
        PlotCartesian(id.number);
    else
        PlotPolar(id.number);
}

// Entries count from 0 and the buttons from 1, so SpeedButtonN passes N - 1.
void TWdMain::SpeedButton1Click()
{
    PanelClick(0);
}
void TWdMain::SpeedButton2Click()
{
    PanelClick(1);
}
void TWdMain::SpeedButton3Click()
{
    PanelClick(2);
}
void TWdMain::SpeedButton4Click()
{
    PanelClick(3);
}
void TWdMain::SpeedButton5Click()
{
    PanelClick(4);
}
void TWdMain::SpeedButton6Click()
{
    PanelClick(5);
}
void TWdMain::SpeedButton7Click()
{
    PanelClick(6);
}
void TWdMain::SpeedButton8Click()
{
    PanelClick(7);
}
void TWdMain::SpeedButton9Click()
{
    PanelClick(8);
}
void TWdMain::SpeedButton10Click()
{
    PanelClick(9);
}
void TWdMain::SpeedButton11Click()
{
    PanelClick(10);
}
void TWdMain::SpeedButton12Click()
{
    PanelClick(11);
}
void TWdMain::SpeedButton13Click()
{
    PanelClick(12);
}
void TWdMain::SpeedButton14Click()
{
    PanelClick(13);
}
void TWdMain::SpeedButton15Click()
{
    PanelClick(14);
}
void TWdMain::SpeedButton16Click()
{
    PanelClick(15);
}
void TWdMain::SpeedButton17Click()
{
    PanelClick(16);
}
void TWdMain::SpeedButton18Click()
{
    PanelClick(17);
}
void TWdMain::SpeedButton19Click()
{
    PanelClick(18);
}
void TWdMain::SpeedButton20Click()
{
    PanelClick(19);
}
void TWdMain::SpeedButton21Click()
{
    PanelClick(20);
}
void TWdMain::SpeedButton22Click()
{
    PanelClick(app::kExitButton);
}
