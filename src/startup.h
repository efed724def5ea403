// What the program sets up around its window, before and after the
// application object exists; shared by its entry point and the start-up
// benchmark so that both start the same program.
#pragma once

#include <QByteArray>

// The platform plugin to ask Qt for, or an empty array to let Qt choose.
// A Wayland client cannot place its own window, so where XWayland is also
// there and the user made no choice, X11 keeps the window centred.
QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display);

// Before the application object exists: the platform to ask Qt for.
void PrepareEnvironment();

// On the application object: its identity for the desktop, and its icon.
void ConfigureApplication();
