#include "panel_layout.h"

#include <algorithm>
#include <vector>

namespace qtlayer::layout {

namespace {

constexpr int kBevel = 2;          // the panel's double bevel
constexpr int kLabelIndent = 32;   // headings from the panel's inner left edge
constexpr int kAfterHeading = 8;   // Cartesian buttons after their heading
constexpr int kBetweenGroups = 32; // polar heading after the Cartesian buttons
constexpr int kAfterPolarHeading = 16;
constexpr int kGap = 4;            // between buttons, and above the first row
constexpr int kExitMargin = 8;     // exit button from the panel's inner right edge
constexpr int kLabel1Top = 32;     // the heading's second lines keep their designed rows
constexpr int kLabel4Top = 31;

// Top that centres a control of height h on `on`, as integer halves do.
int CentredTop(const QRect& on, int h)
{
    return on.top() + on.height() / 2 - h / 2;
}

// `count` buttons in a row from `origin`, kGap apart, into `out`.
template <std::size_t N>
void Row(std::array<QRect, N>& out, int first, int count, QPoint origin)
{
    for (int i = 0; i < count; ++i)
        out[first + i] = QRect(origin + QPoint(i * (kButtonSize.width() + kGap), 0), kButtonSize);
}

} // namespace

PanelLayout LayOutPanel(const LabelSizes& sizes, int panelWidth)
{
    PanelLayout out;
    auto& b = out.buttons;
    const int left = kBevel + kLabelIndent;
    const int firstRow = kBevel + kGap;
    const int secondRow = firstRow + kButtonSize.height() + kGap;

    out.labels[0] = QRect(QPoint(left, kLabel1Top), sizes.label1);
    Row(b, 0, 6, {out.labels[0].right() + 1 + kAfterHeading, firstRow});
    Row(b, 6, 6, {b[0].left(), secondRow});
    out.labels[1] = QRect(QPoint(left, CentredTop(b[0], sizes.label2.height())), sizes.label2);

    const int polarHeading = b[5].right() + 1 + kBetweenGroups;
    out.labels[2] = QRect(QPoint(polarHeading, CentredTop(b[0], sizes.label3.height())), sizes.label3);
    out.labels[3] = QRect(QPoint(polarHeading, kLabel4Top), sizes.label4);
    Row(b, 12, 4, {out.labels[2].right() + 1 + kAfterPolarHeading, firstRow});
    Row(b, 16, 4, {b[12].left(), secondRow});

    // Curve 9 stands to the right, centred between the two rows.
    const int between = firstRow + (secondRow - firstRow) / 2;
    b[20] = QRect(QPoint(b[15].right() + 1 + kGap, between), kButtonSize);
    b[21] = QRect(QPoint(panelWidth - kBevel - kExitMargin - kExitButtonSize.width(), between),
                  kExitButtonSize);
    return out;
}

namespace {

// Pixels between two controls: negative when they overlap.
int Gap(const QRect& a, const QRect& b)
{
    return std::max({b.left() - a.right() - 1, a.left() - b.right() - 1, b.top() - a.bottom() - 1,
                     a.top() - b.bottom() - 1});
}

} // namespace

bool Fits(const PanelLayout& panel, QSize panelSize)
{
    const QRect inner = QRect(QPoint(0, 0), panelSize).adjusted(kBevel, kBevel, -kBevel, -kBevel);
    std::vector<QRect> controls(panel.labels.begin(), panel.labels.end());
    controls.insert(controls.end(), panel.buttons.begin(), panel.buttons.end());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!inner.contains(controls[i]))
            return false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (Gap(controls[i], controls[j]) < kGap)
                return false;
    }
    return true;
}

int HeadingPointSize(int desktopPointSize, const std::function<LabelSizes(int pointSize)>& measure, QSize panelSize)
{
    int size = desktopPointSize;
    while (size > 1 && !Fits(LayOutPanel(measure(size), panelSize.width()), panelSize))
        --size;
    return size;
}

} // namespace qtlayer::layout
