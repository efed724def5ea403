// What the program sets up around its window, before and after the
// application object exists; shared by its entry point and the start-up
// benchmark so that both start the same program.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QString>

#include <memory>

namespace app {

// The platform plugin to ask Qt for, or an empty array to let Qt choose.
// A Wayland client cannot place its own window, so where XWayland is also
// there and the user made no choice, X11 keeps the window centred.
QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display);

// The scale factors of the monitors there are. Qt takes any factor as it
// stands: 0 or a negative one makes a window that cannot be seen, 100 one
// of 32767 × 32767 pixels and gigabytes of memory.
inline constexpr double kMinScaleFactor = 0.1;
inline constexpr double kMaxScaleFactor = 8;

// A scale factor Qt can use: a number from 0.1 to 8.
bool IsScaleFactor(const QByteArray& value);

// QT_SCREEN_SCALE_FACTORS ("factor;…" or "screen=factor;…") without the
// entries whose factor is no scale factor; those go into `dropped`.
QByteArray SaneScreenScaleFactors(const QByteArray& value, QByteArrayList* dropped);

// Before the application object exists: the platform to ask Qt for, and
// scale factors that make no sense dropped, each with a one-line warning,
// so that the desktop's own scale applies. The warnings are said by
// CreateApplication.
void PrepareEnvironment();

// On the application object: its identity for the desktop, its icon, and
// the user's language (qtlayer::language::Install), before any widget exists.
void ConfigureApplication();

// The program's icon at every size the window carries.
QIcon WindowIcon();

// The application object. Where it cannot be made Qt ends the process on a
// fatal message; the program says instead why, in one line
// (StartFailureMessage), and exits 1, as it does where the platform offers
// no screen. Qt's warnings, PrepareEnvironment's and whatever libraries
// write to standard error meanwhile are held back, and passed on once the
// application exists or should anything else end the process meanwhile, so
// that a failed start says one line only, with PrepareEnvironment's
// warnings folded into it.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

} // namespace app
