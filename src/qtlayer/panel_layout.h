// Where each control of the command panel goes, as the curves library places
// it, in Qt's rectangles; and whether it fits at a heading size.
#pragma once

#include "panel.h"

#include <QRect>
#include <QSize>

#include <array>
#include <functional>

namespace qtlayer::layout {

struct LabelSizes {
    QSize label1; // "carthésiennes"
    QSize label2; // "Equations" over the Cartesian buttons
    QSize label3; // "Equations" over the polar buttons
    QSize label4; // "polaires"
};

// The curves' buttons, then the exit.
inline constexpr int kButtonCount = int(curves::kCurveCount) + 1;

struct PanelLayout {
    std::array<QRect, 4> labels;             // Label1 … Label4
    std::array<QRect, kButtonCount> buttons; // SpeedButton1 … SpeedButton22
};

// Every control of the command panel, in the panel's coordinates, from the
// sizes the labels took for their text and the panel's width.
PanelLayout LayOutPanel(const LabelSizes& labels, int panelWidth);

// Whether every control lies inside the panel's bevel and no two come closer
// than the buttons' own gap.
bool Fits(const PanelLayout& panel, QSize panelSize);

// The headings' point size: the desktop's own while the panel laid out with
// it fits, else one point smaller at a time until it does. `measure` gives
// the headings' sizes at a point size.
int HeadingPointSize(int desktopPointSize, const std::function<LabelSizes(int pointSize)>& measure, QSize panelSize);

} // namespace qtlayer::layout
