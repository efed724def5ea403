#include "key_sequence.h"

#include <array>

namespace qtlayer {

QKeyCombination KeyOf(curves::Key key)
{
    static constexpr std::array<std::pair<curves::Key::Code, Qt::Key>, 8> kOthers = {{
        {curves::Key::Right, Qt::Key_Right},
        {curves::Key::Left, Qt::Key_Left},
        {curves::Key::Space, Qt::Key_Space},
        {curves::Key::Escape, Qt::Key_Escape},
        {curves::Key::C, Qt::Key_C},
        {curves::Key::P, Qt::Key_P},
        {curves::Key::Q, Qt::Key_Q},
        {curves::Key::S, Qt::Key_S},
    }};
    Qt::Key qtKey = Qt::Key_unknown;
    if (key.code >= curves::Key::F1 && key.code <= curves::Key::F12)
        qtKey = Qt::Key(Qt::Key_F1 + (key.code - curves::Key::F1));
    for (const auto& [code, other] : kOthers)
        if (code == key.code)
            qtKey = other;
    Qt::KeyboardModifiers modifiers;
    if (key.shift)
        modifiers |= Qt::ShiftModifier;
    if (key.control)
        modifiers |= Qt::ControlModifier;
    return QKeyCombination(modifiers, qtKey);
}

} // namespace qtlayer
