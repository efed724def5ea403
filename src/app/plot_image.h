// The image control that carries the plot surface: a canvas the size the
// control had when it was first used, shown 1:1 at its top-left corner.
#pragma once

#include "plot_canvas.h"

#include <QImage>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<render::PlotCanvas> canvas_;
};

} // namespace app
