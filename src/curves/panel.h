// Where each control of the command panel goes, as a pure function of the
// sizes its headings take: the curves' buttons in two rows per family, as
// many as the catalogue holds, then the exit button at the right. The window
// and the web page both place their panel with it.
#pragma once

#include "catalogue.h"

#include <array>

namespace curves::panel {

struct Size {
    int width;
    int height;
    friend bool operator==(Size, Size) = default;
};

// In the panel's pixels, its outer corner at 0, 0.
struct Rect {
    int x;
    int y;
    int width;
    int height;
    friend bool operator==(Rect, Rect) = default;
};

// The four headings, in the window's order: "carthésiennes", "Equations"
// over the Cartesian buttons, "Equations" over the polar ones, "polaires".
struct HeadingSizes {
    Size cartesianBottom;
    Size cartesianTop;
    Size polarTop;
    Size polarBottom;
};

inline constexpr Size kButtonSize{26, 22};
inline constexpr Size kExitButtonSize{56, 22};
inline constexpr int kBevel = kBevelWidth; // the panel's double bevel
inline constexpr int kGap = 4;             // between buttons, and above the first row

struct Places {
    std::array<Rect, 4> headings;          // in HeadingSizes' order
    std::array<Rect, kCurveCount> buttons; // in panel order
    Rect exit;
};

// Every control of the panel, from the sizes the headings took for their
// text and the panel's width.
Places Place(const HeadingSizes& headings, int panelWidth);

} // namespace curves::panel
