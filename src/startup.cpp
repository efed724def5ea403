/*
 * Picks Qt's platform plugin from three environment variables, then gives the application its
 * version, desktop name and icon. The choice travels through the environment, so it has to be
 * written before the QApplication is constructed and reads it.
 */
#include "startup.h"

#include "version.h"

#include <QApplication>
#include <QIcon>

QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display)
{
    return !platformChosen && waylandDisplay && x11Display ? QByteArrayLiteral("xcb") : QByteArray();
}

void PrepareEnvironment()
{
    // A variable that is set but empty still counts, so an empty QT_QPA_PLATFORM prevents the
    // override.
    const QByteArray platform = PreferredPlatform(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                                                  qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                                  qEnvironmentVariableIsSet("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void ConfigureApplication()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SINUVEL_VERSION));
    // Lets Wayland shells match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINUVEL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sinuvel.xpm")));
}
