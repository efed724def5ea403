// The program's own event dispatch: every handler runs inside Dispatch, which
// stops anything it throws before it can reach Qt's signal and event code.
#pragma once

#include <QString>

#include <functional>

namespace app {

// Runs the handler; if it throws, shows the error dialog with the error's
// message. OK returns to the event loop, Cancel ends the program with exit
// code 0.
void Dispatch(const std::function<void()>& handler) noexcept;

// The error dialog on its own.
void ShowErrorDialog(const QString& message);

} // namespace app
