// Tells the end-to-end test where a window's controls are on the display
// it runs on, whose fonts decide the panel's layout: one line for the
// surface's corner, then one per button with its centre, in the window's
// client coordinates.
#include "sinuvel_main.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TWdMain window;
    const QPoint surface = window.Img1->mapTo(&window, QPoint(0, 0));
    std::printf("%d %d\n", surface.x(), surface.y());
    for (QToolButton* button : window.Buttons()) {
        const QPoint centre = button->mapTo(&window, button->rect().center());
        std::printf("%d %d\n", centre.x(), centre.y());
    }
    return 0;
}
