// What a person reads of a curve, in the language installed: its title and
// the sentence of its equation and sweep, its numbers as the default locale
// writes them; and its command-line name looked up from Qt's strings.
#pragma once

#include "catalogue.h"
#include "fault.h"

#include <QSize>
#include <QString>

namespace qtlayer {

// The drawing surface inside the plot panel.
inline constexpr QSize kSurfaceSize{curves::kSurfaceWidth, curves::kSurfaceHeight};

// "Polar curve 2".
QString Title(const curves::Curve& curve);
// "Polar curve 2: r = cos(7θ/2) + 1/4, θ from 0.0001 to 4π in steps of
// 0.001".
QString Text(const curves::Curve& curve);
// The curve of that command-line name, or nullptr.
const curves::Curve* FindByName(const QString& name);
// A fault's message in the language installed.
QString Message(const curves::FloatingPointError& fault);

} // namespace qtlayer
