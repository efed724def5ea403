/*
 * The widget shows a canvas's picture pixel for pixel and lays the ring over it while painting.
 * The ring never enters the canvas, so Picture() comes without it.
 */
#include "plot_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace app {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {}

render::PlotCanvas& PlotImage::Canvas()
{
    // Made on the first call, with the size the widget has at that moment.
    if (!canvas_) {
        canvas_.emplace(size());
        canvas_->SetChangeCallback([this] { update(); });
        // Qt stops clearing the background from here on, which is right only once paintEvent has a
        // picture to cover it with.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return *canvas_;
}

const QImage& PlotImage::Picture() const
{
    // A static null image, so that the returned reference stays valid before there is a canvas.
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
    if (ring_) {
        // The ring's smoothed edges must blend with the picture; Source would overwrite it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgb(kRingRgb), kRingWidth));
        painter.setBrush(Qt::NoBrush);
        // The pixel's centre is half a pixel into it.
        painter.drawEllipse(QPointF(*ring_) + QPointF(0.5, 0.5), kRingRadius, kRingRadius);
    }
}

void PlotImage::SetRing(std::optional<QPoint> pixel)
{
    // The old ring's area is taken while ring_ still holds it, or the old ring would stay on
    // screen.
    if (ring_)
        update(RingArea());
    ring_ = pixel;
    if (ring_)
        update(RingArea());
}

QRect PlotImage::RingArea() const
{
    // Needs a ring. With a radius of 6 and a width of 2, reach is 8 and the square 17 pixels wide,
    // the centre pixel included.
    const int reach = kRingRadius + kRingWidth;
    return QRect(*ring_ - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

// The focus changes nothing the surface shows: no repaint for it.
void PlotImage::focusInEvent(QFocusEvent*) {}
void PlotImage::focusOutEvent(QFocusEvent*) {}

} // namespace app
