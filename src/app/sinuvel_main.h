// The main window and the routines that draw on its surface.
#pragma once

#include "curve_texts.h"
#include "panel_setup.h"
#include "ui_sinuvel_main.h"

#include <QKeySequence>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>

namespace app {
class Announcer;
class Explorer;
class PictureActions;
class SoundActions;
} // namespace app

class TWdMain : public QWidget, public Ui::TWdMain {
    Q_OBJECT
public:
    explicit TWdMain(QWidget* parent = nullptr);
    ~TWdMain() override;

    // Runs once, when the window is first shown, before its first paint.
    void FormShow();

    // The panel's one handler: entry i below kCurveCount draws the
    // catalogue's curve i (PlotCartesian or PlotPolar by its family), the
    // last closes the window.
    void PanelClick(std::size_t entry);
    // Each button's click by the panel's names: Cartesian curves 1-12,
    // polar curves 1-9, exit.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void SpeedButton22Click();

    // The panel's buttons in order, SpeedButton1 first.
    const app::PanelButtons& Buttons() const { return buttons_; }

    // Runs panel entry `entry` (0 is SpeedButton1) as its button's click
    // does, through the error dialog; an index without a button does nothing.
    void RunCommand(int entry);

    // The curve on the surface.
    const curves::Curve& Shown() const { return shown_; }

    // Copy, save and print, on the surface's context menu and the window's keys.
    app::PictureActions& Pictures() const { return *pictures_; }
    // The curve's sound: Space, Escape, and the context menu's entry.
    app::SoundActions& Sounds() const { return *sounds_; }
    // Exploring the curve: Enter on the picture, and its keys meanwhile.
    app::Explorer& Exploring() const { return *explorer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpActions();
    // The surface's tooltip and accessible texts name the curve shown.
    void ShowCurveTexts();

    app::PanelButtons buttons_{};
    bool shownOnce_ = false;
    std::reference_wrapper<const curves::Curve> shown_;
    app::PictureActions* pictures_ = nullptr;
    app::SoundActions* sounds_ = nullptr;
    app::Explorer* explorer_ = nullptr;
    app::Announcer* announcer_ = nullptr;
};

// The one main window, set while it exists; the drawing routines act on it.
extern TWdMain* WdMain;

// The surface's extents and origin, which the drawing reads: rewritten at
// the start of every drawing.
extern std::int32_t XMax;
extern std::int32_t YMax;
extern std::int32_t XCenter;
extern std::int32_t YCenter;

// Takes the surface geometry from the size of WdMain's image control.
void InitBounds();
// Paints the whole surface cream.
void ClearImage();
// Clear the surface and draw Cartesian curve n (1-12) or polar curve n
// (1-9); any other n does nothing.
void PlotCartesian(int n);
void PlotPolar(int n);
// The drawing (curves::Draw) on the window's surface: the bounds, the
// clear, the curve's Scale, then its sweep, each pixel on the surface.
void PlotCurve(const curves::Curve& curve);
