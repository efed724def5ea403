// The program's commands as QActions: each with its keys from the command
// table, and its title in the language installed.
#pragma once

#include "commands.h"

#include <functional>

class QAction;
class QWidget;

namespace app {

// A new action of `owner`'s, triggered by the command's keys wherever the
// focus is in owner's window, running `run`.
QAction* AddCommandAction(QWidget* owner, const curves::Command& command, const std::function<void()>& run);

} // namespace app
