/*
 * Makes the plot canvas on demand and copies its picture to the screen. A change to the canvas
 * only asks for an update; paintEvent copies the pixels later, for the exposed rectangle alone.
 */
#include "plot_image.h"

#include <QPaintEvent>
#include <QPainter>

namespace app {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {}

render::PlotCanvas& PlotImage::Canvas()
{
    if (!canvas_) {
        canvas_.emplace(size());
        canvas_->SetChangeCallback([this] { update(); });
        // Set only now: without a canvas paintEvent draws nothing, and Qt must still fill the
        // background.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return *canvas_;
}

const QImage& PlotImage::Picture() const
{
    static const QImage none;
    return canvas_ ? canvas_->Picture() : none;
}

void PlotImage::paintEvent(QPaintEvent* event)
{
    if (!canvas_)
        return;
    canvas_->Shown();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), canvas_->Picture(), event->rect());
}

// The focus changes nothing the surface shows: no repaint for it.
void PlotImage::focusInEvent(QFocusEvent*) {}
void PlotImage::focusOutEvent(QFocusEvent*) {}

} // namespace app
