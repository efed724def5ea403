// A command's key, named the same on any keyboard layout and free of any
// toolkit: the window and the page each map it to their own.
#pragma once

#include <cstdint>

namespace curves {

struct Key {
    // F1 is 1, so a function key's code is its number up to F12. F16 is
    // the Copy key of Sun keyboards.
    enum Code : std::uint8_t {
        F1 = 1,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        Right,
        Left,
        Space,
        Escape,
        Insert,
        F16,
        C,
        D,
        P,
        Q,
        S,
        Home,
        End,
        PageUp,
        PageDown,
        Enter,
    };
    Code code;
    bool shift = false;
    bool control = false;
    friend bool operator==(Key, Key) = default;
};

constexpr Key FunctionKey(int number, bool shift = false)
{
    return {static_cast<Key::Code>(Key::F1 + (number - 1)), shift, false};
}

} // namespace curves
