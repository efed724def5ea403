/*
 * Translates the library's key codes and modifier flags into a Qt key combination.
 */
#include "key_sequence.h"

namespace qtlayer {

namespace {

Qt::Key QtKey(curves::Key::Code code)
{
    using Key = curves::Key;
    switch (code) {
    case Key::F1:
    case Key::F2:
    case Key::F3:
    case Key::F4:
    case Key::F5:
    case Key::F6:
    case Key::F7:
    case Key::F8:
    case Key::F9:
    case Key::F10:
    case Key::F11:
    case Key::F12:
        // Maps by distance from F1, so both enumerations must keep F1 to F12 consecutive: F5 is 4
        // past F1 and gives Qt::Key_F5.
        return Qt::Key(Qt::Key_F1 + (code - Key::F1));
    case Key::Right:
        return Qt::Key_Right;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Space:
        return Qt::Key_Space;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Insert:
        return Qt::Key_Insert;
    // Has its own case because the offset above covers just the run from F1 to F12.
    case Key::F16:
        return Qt::Key_F16;
    case Key::C:
        return Qt::Key_C;
    case Key::D:
        return Qt::Key_D;
    case Key::P:
        return Qt::Key_P;
    case Key::Q:
        return Qt::Key_Q;
    case Key::S:
        return Qt::Key_S;
    case Key::Home:
        return Qt::Key_Home;
    case Key::End:
        return Qt::Key_End;
    case Key::PageUp:
        return Qt::Key_PageUp;
    case Key::PageDown:
        return Qt::Key_PageDown;
    case Key::Enter:
        // This is the main Enter key; Qt reports the keypad's as Qt::Key_Enter.
        return Qt::Key_Return;
    }
    // Reached for a value that matches no case. Without a default label, compilers can warn when a
    // new code is left out of the switch.
    return Qt::Key_unknown;
}

} // namespace

QKeyCombination KeyOf(curves::Key key)
{
    Qt::KeyboardModifiers modifiers;
    if (key.shift)
        modifiers |= Qt::ShiftModifier;
    if (key.control)
        modifiers |= Qt::ControlModifier;
    return QKeyCombination(modifiers, QtKey(key.code));
}

} // namespace qtlayer
