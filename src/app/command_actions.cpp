#include "command_actions.h"

#include "command_texts.h"
#include "key_sequence.h"

#include <QAction>
#include <QWidget>

#include <array>
#include <utility>

namespace app {

namespace {

using Kind = curves::Command::Kind;

constexpr std::array<std::pair<Kind, QKeySequence::StandardKey>, 4> kStandardKeys = {{
    {Kind::Copy, QKeySequence::Copy},
    {Kind::Save, QKeySequence::Save},
    {Kind::Print, QKeySequence::Print},
    {Kind::Quit, QKeySequence::Quit},
}};

} // namespace

QList<QKeySequence> KeysOf(const curves::Command& command)
{
    QList<QKeySequence> keys{QKeySequence(qtlayer::KeyOf(curves::KeyOf(command)))};
    for (const auto& [kind, standard] : kStandardKeys) {
        if (kind != command.kind)
            continue;
        for (const QKeySequence& other : QKeySequence::keyBindings(standard))
            if (!other.isEmpty() && !keys.contains(other))
                keys.append(other);
    }
    return keys;
}

QAction* AddCommandAction(QWidget* owner, const curves::Command& command, const std::function<void()>& run)
{
    auto* action = new QAction(qtlayer::Title(command), owner);
    action->setShortcuts(KeysOf(command));
    QObject::connect(action, &QAction::triggered, owner, run);
    owner->addAction(action);
    return action;
}

} // namespace app
