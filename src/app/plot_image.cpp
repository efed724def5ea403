#include "plot_image.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// To assistive technology the surface is an image, named by the window after
// the curve it shows.
QAccessibleInterface* SurfaceAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("PlotImage") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PlotImage::PlotImage(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(SurfaceAccessible), true);
    Q_UNUSED(installed);
}

PlotCanvas& PlotImage::Canvas()
{
    if (!canvas_) {
        canvas_.emplace(size());
        canvas_->SetChangeCallback([this] { update(); });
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
