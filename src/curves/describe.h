// A curve's shape in words, computed by fixed rules from its sweep's
// samples and the black pixels they leave on the surface, and its sentences
// made of English source texts in the listener's words, so that the window,
// the command line and the web page say and write the same. Computed only when
// something asks: a screen reader, a file written, --describe.
#pragma once

#include "catalogue.h"
#include "explore.h"
#include "landmarks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace curves {

// The symmetries that hold: a mirror or turn holds when at least 98 % of the
// black pixels have a black pixel within 1 px of their image.
struct Symmetry {
    bool vertical = false;   // x → 2·XCenter − x
    bool horizontal = false; // y → 2·YCenter − y
    bool halfTurn = false;   // both at once
    int turn = 0;            // the largest n from 3 to 24 of a turn of 1/n that holds; 0 for none
    friend bool operator==(const Symmetry&, const Symmetry&) = default;
};

// A point in the curve's own units: x = X(t), y = Y(t), or r cos θ, r sin θ.
struct UnitPoint {
    double x = 0;
    double y = 0;
};

struct Description {
    bool closed = false;
    Symmetry symmetry;
    // The least and greatest x and y over the samples on the surface, in the
    // curve's units, and the share of the picture's width and height the
    // curve spans, in whole per cent; all 0 where no sample is on it.
    UnitPoint least;
    UnitPoint greatest;
    int widthShare = 0;
    int heightShare = 0;
    int decimals = 0; // of the units' values, ValueDecimals: enough to resolve one pixel
    int centrePasses = 0;
    int tops = 0;
    int bottoms = 0;
    int tips = 0;
    int leaves = 0;   // times the curve leaves the picture
    int offShare = 0; // per cent of its samples off the picture
    UnitPoint start;
    UnitPoint end;
};

// The description of the curve from its sweep's samples and their
// landmarks, as drawn on the surface.
Description Describe(const Curve& curve, const std::vector<CurveSample>& samples,
                     const std::vector<Landmark>& landmarks);
// The same from nothing: the sweep, its landmarks, the description.
Description Describe(const Curve& curve);

// The short sentence, under 125 characters: the title, open or closed, its
// symmetries, its passes through the centre. "Polar curve 2: a closed curve,
// symmetric about the horizontal line and under a turn of 1/7, through the
// centre 14 times." A half turn goes unsaid where both mirrors or an even
// turn already make one. `words` translate under "describe".
std::string ShortSentence(const std::string& title, const Description& description, const Words& words);
// The short sentence, then the extent, the landmarks counted, where it leaves
// the picture, and its start and end points.
std::string LongSentence(const std::string& title, const Description& description, const Words& words);
// What the surface showing the curve is described as, to a screen reader:
// its short sentence, then that the key `playKey` names (Space) plays its
// sound and Enter explores it, each key named in the listener's words.
std::string SurfaceSentence(const std::string& shortSentence, const std::string& playKey, const Words& words);

// English source texts, translated under "describe": the short sentence's
// parts, the long one's and the surface's.
namespace texts {
extern const char* const kShort;       // "%1: %2, %3, %4." title, shape, symmetry, centre
extern const char* const kClosed;      // "a closed curve"
extern const char* const kOpen;        // "an open curve"
extern const char* const kSymmetric;   // "symmetric %1" with the list of what holds
extern const char* const kNoSymmetry;  // "with no symmetry"
extern const char* const kVertical;    // "about the vertical line"
extern const char* const kHorizontal;  // "about the horizontal line"
extern const char* const kBothAxes;    // "about both axes": the vertical and the horizontal line
extern const char* const kHalfTurn;    // "about the centre"
extern const char* const kTurn;        // "under a turn of 1/%1"
extern const char* const kListMore;    // "%1, %2": a list's items but the last
extern const char* const kListLast;    // "%1 and %2": its last
extern const char* const kCentreNever; // "never through the centre"
extern const char* const kCentreOnce;  // "through the centre once"
extern const char* const kCentreTimes; // "through the centre %1 times"
extern const char* const kExtent;      // x from, to, y from, to, width share, height share
extern const char* const kPeaks;       // tops, bottoms, tips
extern const char* const kLeavesOnce;  // share off
extern const char* const kLeavesTimes; // times, share off
extern const char* const kEnds;        // start x, y, end x, y
extern const char* const kSurface;     // short sentence, play key, explore key
extern const char* const kEnter;       // "Enter", the key that explores
} // namespace texts

} // namespace curves
