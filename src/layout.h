// Placement rules of the main window and its command panel, as pure
// functions of the sizes they depend on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

namespace layout {

inline constexpr QSize kClientSize{708, 766};
// The drawing surface inside the plot panel.
inline constexpr QSize kSurfaceSize{700, 700};

// Where the window's outer corner goes so that its client area is centred on
// the desktop (the bounding rectangle of all screens). Halves truncate toward
// zero, so a desktop smaller than the window still gives a defined corner.
QPoint DesktopCentre(const QRect& desktop, QSize client = kClientSize);

// One screen of the desktop: all of it, and what panels, docks and
// taskbars leave of it.
struct Screen {
    QRect geometry;
    QRect available;
};

// Where the window's outer corner goes: centred on the desktop, unless the
// window would then straddle screens or touch none, when it is centred on
// the primary screen instead; then moved right or down just enough for the
// corner to be inside the available area of its screen, so that the title
// bar can always be reached.
QPoint WindowCorner(const std::vector<Screen>& screens, std::size_t primary, QSize client = kClientSize);

struct LabelSizes {
    QSize label1;  // "carthésiennes"
    QSize label2;  // "Equations" over the Cartesian buttons
    QSize label3;  // "Equations" over the polar buttons
    QSize label4;  // "polaires"
};

inline constexpr int kButtonCount = 22;
inline constexpr QSize kButtonSize{26, 22};
inline constexpr QSize kExitButtonSize{56, 22};

struct PanelLayout {
    std::array<QRect, 4> labels;               // Label1 … Label4
    std::array<QRect, kButtonCount> buttons;   // SpeedButton1 … SpeedButton22
};

// Every control of the command panel, in the panel's coordinates, from the
// sizes the labels took for their text and the panel's width.
PanelLayout LayOutPanel(const LabelSizes& labels, int panelWidth);

} // namespace layout
