// A curve's description in the language installed: the short sentence a
// screen reader hears first and the long one that follows it, assembled
// from the curves library's rules and texts, numbers as the language writes
// them.
#pragma once

#include "describe.h"

#include <QString>
#include <QStringList>

namespace qtlayer {

// "Polar curve 2: a closed curve, symmetric about the horizontal line and
// under a turn of 1/7, through the centre 14 times." A half turn goes
// unsaid where both mirrors or an even turn already make one.
QString ShortDescription(const curves::Curve& curve, const curves::Description& description);

// The short sentence, then the extent, the landmarks counted, where it
// leaves the picture, and its start and end points.
QString LongDescription(const curves::Curve& curve, const curves::Description& description);

// A value to `decimals` decimals as the cursor says it, trailing zeros
// dropped and −0 written 0.
QString Value(double value, int decimals);

// The curve's landmarks, one line each, numbered as exploring says them:
// "Landmark 3 of 17: highest point. t 1.5708: x 0, y -1".
QStringList LandmarkLines(const curves::Curve& curve);

} // namespace qtlayer
