// A panel framed by a 1-pixel raised outer bevel and a 1-pixel lowered inner
// bevel: its content starts 2 pixels in on every side.
#pragma once

#include "surface.h"

#include <QFrame>

namespace app {

class BevelPanel : public QFrame {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

    static constexpr int kBevelWidth = curves::kBevelWidth;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
