// Placement rules of the main window and its command panel, as pure
// functions of the sizes they depend on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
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

// Whether every control lies inside the panel's bevel and no two come closer
// than the buttons' own gap.
bool Fits(const PanelLayout& panel, QSize panelSize);

// The headings' point size: the desktop's own while the panel laid out with
// it fits, else one point smaller at a time until it does. `measure` gives
// the headings' sizes at a point size.
int HeadingPointSize(int desktopPointSize, const std::function<LabelSizes(int pointSize)>& measure, QSize panelSize);

// The contrast of two sRGB colours (0xRRGGBB; higher bits are ignored) as
// WCAG defines it, 1 to 21.
double ContrastRatio(std::uint32_t a, std::uint32_t b);
// WCAG AA for text.
inline constexpr double kReadableContrast = 4.5;

} // namespace layout
