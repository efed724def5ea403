#include "layout.h"
#include "sinuvel_main.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    const QByteArray platform = layout::PreferredPlatform(
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
        qEnvironmentVariableIsSet("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication app(argc, argv);
    // Lets Wayland shells match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINUVEL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sinuvel.xpm")));
    TWdMain window;
    window.show();
    return QApplication::exec();
}
