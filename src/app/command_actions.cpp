/*
 * Converts a command's keys to Qt shortcuts and sets them on a new QAction parented to the owner
 * widget.
 */
#include "command_actions.h"

#include "command_texts.h"
#include "key_sequence.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace app {

namespace {

QList<QKeySequence> QtKeysOf(const curves::Command& command)
{
    QList<QKeySequence> keys;
    for (const curves::Key key : curves::KeysOf(command))
        keys.append(QKeySequence(qtlayer::KeyOf(key)));
    return keys;
}

} // namespace

QAction* AddCommandAction(QWidget* owner, const curves::Command& command, const std::function<void()>& run)
{
    auto* action = new QAction(qtlayer::Title(command), owner);
    action->setShortcuts(QtKeysOf(command));
    // As the context object, owner ends the connection when destroyed.
    QObject::connect(action, &QAction::triggered, owner, run);
    // Being its parent is not enough: shortcuts work only once the action is added to a widget.
    owner->addAction(action);
    return action;
}

} // namespace app
