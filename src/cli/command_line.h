// The program's command line: help, version, the list of curves, and a curve
// rendered to PNG with no window and no display. Links no widgets.
#pragma once

#include <optional>

// Handles argv when it holds anything beyond the program's name, and then
// returns the exit code: 0 done, 2 bad usage, 1 the file could not be
// written. Without arguments returns nothing: the window is to start.
std::optional<int> RunCommandLine(int argc, char* argv[]);
