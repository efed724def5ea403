// Where the main window opens, as a pure function of the screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace qtlayer::layout {

inline constexpr QSize kClientSize{708, 766};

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

} // namespace qtlayer::layout
