#include "panel.h"

namespace curves::panel {

namespace {

constexpr int kHeadingIndent = 32; // headings from the panel's inner left edge
constexpr int kAfterHeading = 8;   // Cartesian buttons after their heading
constexpr int kBetweenGroups = 32; // polar heading after the Cartesian buttons
constexpr int kAfterPolarHeading = 16;
constexpr int kExitMargin = 8;          // exit button from the panel's inner right edge
constexpr int kCartesianBottomTop = 32; // the headings' second lines keep their designed rows
constexpr int kPolarBottomTop = 31;

constexpr int kFirstRow = kBevel + kGap;
constexpr int kSecondRow = kFirstRow + kButtonSize.height + kGap;
// Between the rows, where a family's odd last button stands.
constexpr int kBetweenRows = kFirstRow + (kSecondRow - kFirstRow) / 2;

// Each family fills its first row with the larger half, its second with the
// rest; an odd polar count leaves its last button to the right, between the
// rows.
constexpr int kCartesianFirstRow = (kCartesianCount + 1) / 2;
constexpr int kPolarRow = kPolarCount / 2;

// Top that centres a control of height h on the first row, as integer halves
// do.
constexpr int CentredOnFirstRow(int h)
{
    return kFirstRow + kButtonSize.height / 2 - h / 2;
}

constexpr int Right(const Rect& r)
{
    return r.x + r.width;
}

// `count` buttons in a row from x, y, kGap apart, from buttons[first].
void Row(std::array<Rect, kCurveCount>& buttons, int first, int count, int x, int y)
{
    for (int i = 0; i < count; ++i)
        buttons[std::size_t(first + i)] = {x + i * (kButtonSize.width + kGap), y, kButtonSize.width,
                                           kButtonSize.height};
}

} // namespace

Places Place(const HeadingSizes& sizes, int panelWidth)
{
    Places out{};
    auto& b = out.buttons;
    const int left = kBevel + kHeadingIndent;

    const Rect cartesianBottom{left, kCartesianBottomTop, sizes.cartesianBottom.width, sizes.cartesianBottom.height};
    Row(b, 0, kCartesianFirstRow, Right(cartesianBottom) + kAfterHeading, kFirstRow);
    Row(b, kCartesianFirstRow, kCartesianCount - kCartesianFirstRow, b[0].x, kSecondRow);
    const Rect cartesianTop{left, CentredOnFirstRow(sizes.cartesianTop.height), sizes.cartesianTop.width,
                            sizes.cartesianTop.height};

    const int polarLeft = Right(b[kCartesianFirstRow - 1]) + kBetweenGroups;
    const Rect polarTop{polarLeft, CentredOnFirstRow(sizes.polarTop.height), sizes.polarTop.width,
                        sizes.polarTop.height};
    const Rect polarBottom{polarLeft, kPolarBottomTop, sizes.polarBottom.width, sizes.polarBottom.height};
    const int polar = kCartesianCount;
    Row(b, polar, kPolarRow, Right(polarTop) + kAfterPolarHeading, kFirstRow);
    Row(b, polar + kPolarRow, kPolarRow, b[polar].x, kSecondRow);
    if (kPolarCount % 2 != 0)
        b[kCurveCount - 1] = {Right(b[polar + kPolarRow - 1]) + kGap, kBetweenRows, kButtonSize.width,
                              kButtonSize.height};

    out.headings = {cartesianBottom, cartesianTop, polarTop, polarBottom};
    out.exit = {panelWidth - kBevel - kExitMargin - kExitButtonSize.width, kBetweenRows, kExitButtonSize.width,
                kExitButtonSize.height};
    return out;
}

} // namespace curves::panel
