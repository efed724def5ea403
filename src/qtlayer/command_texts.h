// What a person reads of a command, in the language installed.
#pragma once

#include "commands.h"

#include <QString>

namespace qtlayer {

// "Polar curve 2", "Copy picture".
QString Title(const curves::Command& command);
// A curve's sentence (qtlayer::Text), an action's title.
QString Text(const curves::Command& command);

} // namespace qtlayer
