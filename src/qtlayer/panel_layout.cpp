/*
 * Converts label sizes to the curves library's types, lets it place the controls, and converts the
 * rectangles back. Fits judges such a layout, and HeadingPointSize repeats measuring, placing and
 * judging until one passes.
 */
#include "panel_layout.h"

#include <algorithm>
#include <vector>

namespace qtlayer::layout {

namespace {

curves::panel::Size SizeOf(QSize size)
{
    return {size.width(), size.height()};
}

QRect RectOf(const curves::panel::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace

PanelLayout LayOutPanel(const LabelSizes& sizes, int panelWidth)
{
    const curves::panel::Places places = curves::panel::Place({SizeOf(sizes.label1), SizeOf(sizes.label2),
                                                               SizeOf(sizes.label3), SizeOf(sizes.label4)},
                                                              panelWidth);
    PanelLayout out;
    std::transform(places.headings.begin(), places.headings.end(), out.labels.begin(), RectOf);
    std::transform(places.buttons.begin(), places.buttons.end(), out.buttons.begin(), RectOf);
    // The exit has no entry among the curves' buttons; it takes the last element, which
    // kButtonCount reserves for it.
    out.buttons.back() = RectOf(places.exit);
    return out;
}

namespace {

// Pixels between two controls: negative when they overlap.
int Gap(const QRect& a, const QRect& b)
{
    // QRect's right and bottom are the last pixels inside, hence the -1: a control ending at 25
    // and one starting at 30 are 4 apart. Taking the largest of the four means that separation
    // along one axis is enough.
    return std::max(
        {b.left() - a.right() - 1, a.left() - b.right() - 1, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
}

} // namespace

bool Fits(const PanelLayout& panel, QSize panelSize)
{
    using curves::panel::kBevel;
    const QRect inner = QRect(QPoint(0, 0), panelSize).adjusted(kBevel, kBevel, -kBevel, -kBevel);
    std::vector<QRect> controls(panel.labels.begin(), panel.labels.end());
    controls.insert(controls.end(), panel.buttons.begin(), panel.buttons.end());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!inner.contains(controls[i]))
            return false;
        // Starts after i, so each pair is measured once and no control is compared with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (Gap(controls[i], controls[j]) < curves::panel::kGap)
                return false;
    }
    return true;
}

int HeadingPointSize(int desktopPointSize, const std::function<LabelSizes(int pointSize)>& measure, QSize panelSize)
{
    int size = desktopPointSize;
    // Stops at 1 even if that does not fit either. A desktop size of 1 or less is returned
    // unchanged, without measuring.
    while (size > 1 && !Fits(LayOutPanel(measure(size), panelSize.width()), panelSize))
        --size;
    return size;
}

} // namespace qtlayer::layout
