/*
 * Builds the command table, with the curves first in catalogue order and the six actions after
 * them, and answers lookups on it. A curve's command stores only a pointer to its catalogue entry,
 * so NameOf and KeyOf fetch the name and key from there, while an action carries its own. Lookup
 * by curve relies on the shared order and uses the curve's catalogue position as the index.
 */
#include "commands.h"

#include "texts.h"

namespace curves {

namespace {

using Kind = Command::Kind;

constexpr Command CurveCommand(std::size_t index)
{
    return {Kind::Curve, &kCatalogue[index], nullptr, {}, nullptr};
}

constexpr Key Control(Key::Code code)
{
    return {code, false, true};
}

} // namespace

const std::array<Command, kCommandCount> kCommands = {{
    CurveCommand(0), CurveCommand(1), CurveCommand(2), CurveCommand(3), CurveCommand(4), CurveCommand(5),
    CurveCommand(6), CurveCommand(7), CurveCommand(8), CurveCommand(9), CurveCommand(10), CurveCommand(11),
    CurveCommand(12), CurveCommand(13), CurveCommand(14), CurveCommand(15), CurveCommand(16), CurveCommand(17),
    CurveCommand(18), CurveCommand(19), CurveCommand(20),
    {Kind::NextCurve, nullptr, "next", {Key::Right}, SINUVEL_TRANSLATE_NOOP("commands", "Next curve")},
    {Kind::PreviousCurve, nullptr, "previous", {Key::Left}, SINUVEL_TRANSLATE_NOOP("commands", "Previous curve")},
    {Kind::Copy, nullptr, "copy", Control(Key::C), SINUVEL_TRANSLATE_NOOP("commands", "Copy picture")},
    {Kind::Save, nullptr, "save", Control(Key::S), SINUVEL_TRANSLATE_NOOP("commands", "Save picture…")},
    {Kind::Print, nullptr, "print", Control(Key::P), SINUVEL_TRANSLATE_NOOP("commands", "Print…")},
    {Kind::Quit, nullptr, "quit", Control(Key::Q), SINUVEL_TRANSLATE_NOOP("commands", "Quit")},
}};

const Command& CommandOf(Kind kind)
{
    for (const Command& command : kCommands)
        if (command.kind == kind)
            return command;
    // Reached only for a value outside the seven kinds, since each of those has an entry in the
    // table.
    return kCommands.front();
}

const Command& CommandOf(const Curve& curve)
{
    // The argument must be the catalogue's own element and not a copy, because IndexOf subtracts
    // addresses.
    return kCommands[IndexOf(curve)];
}

const char* NameOf(const Command& command)
{
    return command.curve ? command.curve->name : command.name;
}

Key KeyOf(const Command& command)
{
    return command.curve ? command.curve->key : command.key;
}

} // namespace curves
