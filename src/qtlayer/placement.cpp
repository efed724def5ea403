/*
 * Centres the window on the union of all screens, falls back to one screen when that spot is
 * unsuitable, then clamps the corner.
 */
#include "placement.h"

namespace qtlayer::layout {

QPoint DesktopCentre(const QRect& desktop, QSize client)
{
    // A 1920 by 1080 desktop at the origin and a 708 by 766 client give (606, 157).
    return {desktop.left() + (desktop.width() - client.width()) / 2,
            desktop.top() + (desktop.height() - client.height()) / 2};
}

QPoint WindowCorner(const std::vector<Screen>& screens, std::size_t primary, QSize client)
{
    if (screens.empty())
        return {};
    QRect desktop;
    for (const Screen& screen : screens)
        desktop |= screen.geometry;
    QPoint corner = DesktopCentre(desktop, client);

    const Screen* on = nullptr;
    int touched = 0;
    for (const Screen& screen : screens) {
        if (screen.geometry.intersects(QRect(corner, client))) {
            on = &screen;
            ++touched;
        }
    }
    // With exactly one screen touched, `on` already points to it. Otherwise an out-of-range
    // primary index falls back to the first screen.
    if (touched != 1) {
        on = &screens[primary < screens.size() ? primary : 0];
        corner = DesktopCentre(on->geometry, client);
    }
    const QRect& area = on->available;
    // Bounds only the corner, so the window's far edges may still extend past the available area.
    return {qBound(area.left(), corner.x(), area.right()), qBound(area.top(), corner.y(), area.bottom())};
}

} // namespace qtlayer::layout
