#include "bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace app {

namespace {

// A 1-pixel bevel, `topLeft` along the top and left edges and `bottomRight`
// along the bottom and right: the pixels qDrawShadePanel draws at line
// width 1, the corner pixel painted once even in a translucent colour, in
// four rectangle fills instead of a dozen strokes.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter.fillRect(x, y, w - 1, 1, topLeft);
    painter.fillRect(x, y + 1, 1, h - 2, topLeft);
    painter.fillRect(x, y + h - 1, w, 1, bottomRight);
    painter.fillRect(x + w - 1, y, 1, h - 1, bottomRight);
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect(), inner = outer.adjusted(1, 1, -1, -1);
    if (painter.device()->devicePixelRatio() != 1.0) {
        // Scaled, the shade panels draw their lines on whole device pixels,
        // which rectangles in the widget's pixels would not match.
        qDrawShadePanel(&painter, outer, palette(), false, 1);
        qDrawShadePanel(&painter, inner, palette(), true, 1);
        return;
    }
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    DrawBevel(painter, outer, light, dark); // raised
    DrawBevel(painter, inner, dark, light); // lowered
}

} // namespace app
