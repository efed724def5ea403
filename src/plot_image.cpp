#include "plot_image.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdlib>
#include <utility>

void PlotCanvas::Line(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Put(x1, y1, pen_);
        if (x1 == x2 && y1 == y2)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void PlotCanvas::MarkDirty()
{
    dirty_ = true;
    owner_->update();
}

PlotImage::PlotImage(QWidget* parent) : QWidget(parent)
{
    canvas_.owner_ = this;
}

PlotCanvas& PlotImage::Canvas()
{
    if (bitmap_.isNull()) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // bits() detaches the bitmap from any copy taken of Picture() since.
    canvas_.bits_ = reinterpret_cast<QRgb*>(bitmap_.bits());
    canvas_.stride_ = std::size_t(bitmap_.bytesPerLine()) / sizeof(QRgb);
    canvas_.width_ = std::uint32_t(bitmap_.width());
    canvas_.height_ = std::uint32_t(bitmap_.height());
    return canvas_;
}

void PlotImage::paintEvent(QPaintEvent* event)
{
    canvas_.dirty_ = false;
    if (bitmap_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), bitmap_, event->rect());
}
