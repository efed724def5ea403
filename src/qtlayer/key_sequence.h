// A command's neutral key as Qt's key combination.
#pragma once

#include "key.h"

#include <QKeyCombination>

namespace qtlayer {

QKeyCombination KeyOf(curves::Key key);

} // namespace qtlayer
