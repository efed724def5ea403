// The program's commands in one table: the 21 curves in panel order, then
// stepping through them and the picture's actions, each with its key and
// the title a person reads. The window's buttons, actions and keys, the
// command line's --list and the web page all read it.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstddef>

namespace curves {

struct Command {
    enum class Kind { Curve, NextCurve, PreviousCurve, Copy, Save, Print, Quit };
    Kind kind;
    const Curve* curve; // the curve it draws, for Kind::Curve
    const char* name;   // for scripts and the page: "next", "copy"…; a curve's is its own
    Key key;            // a curve's is its own
    const char* title;  // in English, translated under "commands"; a curve's is its own
};

inline constexpr std::size_t kActionCount = 6;
inline constexpr std::size_t kCommandCount = kCurveCount + kActionCount;

extern const std::array<Command, kCommandCount> kCommands;

// The command of that kind (for a curve, the first).
const Command& CommandOf(Command::Kind kind);
// The command that draws the curve.
const Command& CommandOf(const Curve& curve);

const char* NameOf(const Command& command);
Key KeyOf(const Command& command);

} // namespace curves
