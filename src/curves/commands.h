// The program's commands in one table: the 21 curves in panel order, then
// stepping through them, the picture's actions and its sound, each with its
// keys and the title a person reads. The window's buttons, actions and keys, the
// command line's --list and the web page all read it.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstddef>
#include <span>

namespace curves {

struct Command {
    enum class Kind { Curve, NextCurve, PreviousCurve, Copy, Save, Print, PlaySound, StopSound, Describe, Quit };
    Kind kind;
    const Curve* curve;        // the curve it draws, for Kind::Curve
    const char* name;          // for scripts and the page: "next", "copy"…; a curve's is its own
    std::span<const Key> keys; // every key it answers to, the one its tooltip shows first
    const char* title;         // in English, translated under "commands"; a curve's is its own
};

// Whether `kind` is one of Kind's: -Wswitch names a kind added to Kind
// without its case here, and the table then wants its row.
constexpr bool IsKind(Command::Kind kind)
{
    using Kind = Command::Kind;
    switch (kind) {
    case Kind::Curve:
    case Kind::NextCurve:
    case Kind::PreviousCurve:
    case Kind::Copy:
    case Kind::Save:
    case Kind::Print:
    case Kind::PlaySound:
    case Kind::StopSound:
    case Kind::Describe:
    case Kind::Quit:
        return true;
    }
    return false;
}

// The commands that are not curves: one of each kind but Kind::Curve.
inline constexpr std::size_t kActionCount = [] {
    std::size_t kinds = 0;
    while (IsKind(Command::Kind(kinds)))
        ++kinds;
    return kinds - 1;
}();
inline constexpr std::size_t kCommandCount = kCurveCount + kActionCount;

// Every curve's command in panel order, then one of each other kind.
extern const std::array<Command, kCommandCount> kCommands;

// The command of that kind, any but Kind::Curve (a curve's is
// CommandOf(curve)); std::invalid_argument for Kind::Curve.
const Command& CommandOf(Command::Kind kind);
// The command that draws the curve.
const Command& CommandOf(const Curve& curve);

const char* NameOf(const Command& command);
// The key its tooltip shows.
Key KeyOf(const Command& command);
// Every key it answers to, that one first.
std::span<const Key> KeysOf(const Command& command);

} // namespace curves
