// Text from outside the program (an argument, an environment variable) made
// safe to echo in a one-line message, and the one way such a message is
// said.
#pragma once

#include <QString>

namespace qtlayer {

// The text with every character that would break the line or drive a
// terminal written as an escape instead: \n, \r, \t, \x1b for the other
// control characters, \u2028 for line and paragraph separators and the
// controls that reorder text.
QString EscapeControls(const QString& text);

// Says the line on standard error, escaped, as one line, at once.
void SayLine(const QString& line);

} // namespace qtlayer
