#include "application.h"

#include "layout.h"

#include <QApplication>
#include <QIcon>

void PrepareEnvironment()
{
    const QByteArray platform = layout::PreferredPlatform(
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
        qEnvironmentVariableIsSet("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void ConfigureApplication()
{
    // Lets Wayland shells match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINUVEL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sinuvel.xpm")));
}
