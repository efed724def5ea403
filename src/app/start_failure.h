// Why the window could not start, in the one line the program says then:
// the platform plugin that does not exist, the display that refused the
// connection and why, the system's reason, or no display at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

struct StartAttempt {
    QByteArray platform;       // QT_QPA_PLATFORM as given, empty for Qt's choice
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QStringList messages;      // what Qt said meanwhile, in order
    QString fatal;             // the message Qt ended on
    QByteArray standardError;  // what libraries wrote meanwhile: Xlib writes an X server's refusal there
    int systemError = 0;       // errno where the process could open no descriptor, else 0
};

QString StartFailureMessage(const StartAttempt& attempt);

} // namespace app
