// What start-up says, in one place: its texts, translated on their own
// since they come before the program's translator is installed, or instead
// of it; the "sinuvel: " that starts each line; which display a start
// tried; and the line said where no display answers.
#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// A start-up text (context "Startup") in the user's language.
QString StartupText(const char* source);

// The text as one line of the program's: "sinuvel: text".
QString Prefixed(const QString& text);

// Whether the platform tried ("xcb", "wayland", or empty for Qt's choice)
// reads WAYLAND_DISPLAY rather than DISPLAY: Qt's choice is Wayland where
// only WAYLAND_DISPLAY is set.
bool TriesWayland(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay);

// The one line said where no display answers: which variable was tried, for
// the platform asked for ("xcb", "wayland", or empty for Qt's choice).
QString NoDisplayMessage(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay);

} // namespace app
