// The program's commands as QActions: each with its key from the command
// table, then the platform's own keys for the same command where they
// differ (some platforms have none), and its title in the language
// installed.
#pragma once

#include "commands.h"

#include <QKeySequence>
#include <QList>

#include <functional>

class QAction;
class QWidget;

namespace app {

QList<QKeySequence> KeysOf(const curves::Command& command);

// A new action of `owner`'s, triggered by the command's keys wherever the
// focus is in owner's window, running `run`.
QAction* AddCommandAction(QWidget* owner, const curves::Command& command, const std::function<void()>& run);

} // namespace app
