// The program's command line: help, version, the list of curves, and a curve
// rendered to a file or to standard output with no window and no display.
// Links no widgets.
#pragma once

#include <optional>

namespace cli {

// Handles argv when it holds anything beyond the program's name, and then
// returns the exit code: 0 done, 2 bad usage, 1 the file or standard output
// could not be written. Every message is one line on standard error.
// Without options returns nothing: the window is to start.
std::optional<int> RunCommandLine(int argc, char* argv[]);

} // namespace cli
