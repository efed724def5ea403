// What the program sets up around its window, before and after the
// application object exists; shared by its entry point and the start-up
// benchmark so that both start the same program.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QString>

#include <memory>

// The platform plugin to ask Qt for, or an empty array to let Qt choose.
// A Wayland client cannot place its own window, so where XWayland is also
// there and the user made no choice, X11 keeps the window centred.
QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display);

// Before the application object exists: the platform to ask Qt for.
void PrepareEnvironment();

// On the application object: its identity for the desktop, and its icon.
void ConfigureApplication();

// The program's icon at every size the window carries.
QIcon WindowIcon();

// The one line said where no display answers: which variable was tried, for
// the platform asked for ("xcb", "wayland", or empty for Qt's choice).
QString NoDisplayMessage(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay);

// The application object. Where no display can be reached Qt ends the
// process on a fatal message; the program says NoDisplayMessage instead and
// exits 1. Qt's warnings meanwhile are held back, and passed on once the
// application exists, so that a failed start says one line only.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);
