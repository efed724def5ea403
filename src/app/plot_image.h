// The image control that carries the plot surface: a canvas the size the
// control had when it was first used, shown 1:1 at its top-left corner.
#pragma once

#include "colours.h"
#include "plot_canvas.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace app {

class PlotImage : public QWidget {
    Q_OBJECT
public:
    explicit PlotImage(QWidget* parent = nullptr);

    // The canvas; the first call creates it, black, at the control's
    // current size. Its changes are repainted at the next paint.
    render::PlotCanvas& Canvas();

    // The picture as it stands (null before the canvas was first used).
    const QImage& Picture() const;

    // A ring drawn over the picture around that pixel, or none; never part
    // of the picture itself, so never of a copy, a file or a print.
    void SetRing(std::optional<QPoint> pixel);
    static constexpr int kRingRadius = curves::kRingRadius;
    static constexpr int kRingWidth = curves::kRingWidth;
    static constexpr std::uint32_t kRingRgb = curves::Rgb(curves::kRing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect RingArea() const;

    std::optional<render::PlotCanvas> canvas_;
    std::optional<QPoint> ring_;
};

} // namespace app
