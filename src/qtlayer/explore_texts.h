// What is said while exploring a curve, in the language installed: the
// curves library's English texts translated under "explore", its numbers
// with the decimal point and minus sign of the default locale.
#pragma once

#include "explore.h"

#include <QLocale>

namespace qtlayer {

// The words an Explorer's texts are made of.
curves::Words ExploreWords(const QLocale& locale = QLocale());

} // namespace qtlayer
