/*
 * Builds one constant table, the curves' rows first and the other commands after them, and answers
 * lookups in it. A curve's row only points into the catalogue, so its name is fetched through that
 * pointer when asked for. The lookups rely on the order: a curve has the same position here as in
 * the catalogue, and the search for any other command begins after the last curve.
 */
#include "commands.h"

#include "texts.h"

#include <stdexcept>
#include <utility>

namespace curves {

namespace {

using Kind = Command::Kind;

constexpr Key Control(Key::Code code)
{
    return {code, false, true};
}

// Command keeps its keys as a span, which owns nothing, so these lists are named arrays that last
// as long as the program. The first key in each is the one KeyOf returns.
constexpr Key kNextKeys[] = {{Key::Right}};
constexpr Key kPreviousKeys[] = {{Key::Left}};
// The desktop's own keys for the same commands after the program's: Ctrl+Insert
// and the Copy key of Sun keyboards (F16) copy as well.
constexpr Key kCopyKeys[] = {Control(Key::C), Control(Key::Insert), {Key::F16}};
constexpr Key kSaveKeys[] = {Control(Key::S)};
constexpr Key kPrintKeys[] = {Control(Key::P)};
// Space plays the sound, and again stops it; Escape stops it.
constexpr Key kPlayKeys[] = {{Key::Space}};
constexpr Key kStopKeys[] = {{Key::Escape}};
constexpr Key kDescribeKeys[] = {{Key::D}};
constexpr Key kQuitKeys[] = {Control(Key::Q)};

constexpr auto kActions = std::to_array<Command>({
    {Kind::NextCurve, nullptr, "next", kNextKeys, SINUVEL_TRANSLATE_NOOP("commands", "Next curve")},
    {Kind::PreviousCurve, nullptr, "previous", kPreviousKeys, SINUVEL_TRANSLATE_NOOP("commands", "Previous curve")},
    {Kind::Copy, nullptr, "copy", kCopyKeys, SINUVEL_TRANSLATE_NOOP("commands", "Copy picture")},
    {Kind::Save, nullptr, "save", kSaveKeys, SINUVEL_TRANSLATE_NOOP("commands", "Save picture…")},
    {Kind::Print, nullptr, "print", kPrintKeys, SINUVEL_TRANSLATE_NOOP("commands", "Print…")},
    {Kind::PlaySound, nullptr, "play", kPlayKeys, SINUVEL_TRANSLATE_NOOP("commands", "Play the sound")},
    {Kind::StopSound, nullptr, "stop", kStopKeys, SINUVEL_TRANSLATE_NOOP("commands", "Stop the sound")},
    {Kind::Describe, nullptr, "describe", kDescribeKeys, SINUVEL_TRANSLATE_NOOP("commands", "Say the description")},
    {Kind::Quit, nullptr, "quit", kQuitKeys, SINUVEL_TRANSLATE_NOOP("commands", "Quit")},
});

constexpr bool EachKindOnceButCurve()
{
    if (kActions.size() != kActionCount)
        return false;
    // Starts at 1 because Kind::Curve is 0. The size test alone would accept nine rows with Save
    // twice and Print missing; counting each kind does not.
    for (std::size_t kind = 1; kind <= kActionCount; ++kind) {
        std::size_t rows = 0;
        for (const Command& action : kActions)
            rows += std::size_t(action.kind) == kind;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EachKindOnceButCurve(), "one row of each kind but Curve, the curves' rows coming from the catalogue");

constexpr bool ActionsHaveKeysAndNoCurve()
{
    for (const Command& action : kActions)
        if (action.curve || action.keys.empty() || !action.name || !action.title)
            return false;
    return true;
}
static_assert(ActionsHaveKeysAndNoCurve());

// A curve's row: its name, key and title are the curve's own.
constexpr Command CurveCommand(const Curve& curve)
{
    // Takes addresses only and reads no value from the catalogue, which lets the table be a
    // compile-time constant although kCatalogue is defined in another source file.
    return {Kind::Curve, &curve, nullptr, {&curve.key, 1}, nullptr};
}

template <std::size_t... curve, std::size_t... action>
constexpr std::array<Command, kCommandCount> Table(std::index_sequence<curve...>, std::index_sequence<action...>)
{
    // Expands both index packs side by side: curves at 0 to 20, actions at 21 to 29.
    return {{CurveCommand(kCatalogue[curve])..., kActions[action]...}};
}

} // namespace

constinit const std::array<Command, kCommandCount> kCommands = Table(std::make_index_sequence<kCurveCount>{},
                                                                     std::make_index_sequence<kActionCount>{});

const Command& CommandOf(Kind kind)
{
    // Skipping the curves' rows means Kind::Curve matches nothing and reaches the throw.
    for (std::size_t i = kCurveCount; i < kCommands.size(); ++i)
        if (kCommands[i].kind == kind)
            return kCommands[i];
    throw std::invalid_argument("a curve's command is found by its curve");
}

const Command& CommandOf(const Curve& curve)
{
    // The argument must be an element of kCatalogue, as IndexOf subtracts addresses.
    return kCommands[IndexOf(curve)];
}

const char* NameOf(const Command& command)
{
    return command.curve ? command.curve->name : command.name;
}

Key KeyOf(const Command& command)
{
    // Calling front on an empty span is undefined; the assertion above rules that out for actions,
    // and a curve's row has exactly one key.
    return command.keys.front();
}

std::span<const Key> KeysOf(const Command& command)
{
    return command.keys;
}

} // namespace curves
