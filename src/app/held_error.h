// Standard error held aside while the application object is made: a failed
// start then says one line of the program's own instead of a library's
// noise. What was held is passed on when the program goes on, and also
// when anything ends the process meanwhile (a fatal signal, an abort,
// exit() from a library, a sanitizer's report), so that a crash there is
// never silent.
#pragma once

#include <QByteArray>

namespace app::held_error {

// Sends standard error into memory until End().
void Begin();

// A message of Qt's held by the program itself, formatted as it would be
// printed: passed on with the rest should the process end before End().
void HoldLine(const QByteArray& line);

// What libraries wrote to standard error since Begin().
QByteArray Written();

// Puts standard error back, passing on what libraries wrote meanwhile when
// asked (the program's held messages are its own to pass on).
void End(bool passOn);

} // namespace app::held_error
