#include "startup.h"

#include "language.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display)
{
    return !platformChosen && waylandDisplay && x11Display ? QByteArrayLiteral("xcb") : QByteArray();
}

bool IsScaleFactor(const QByteArray& value)
{
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

QByteArray SaneScreenScaleFactors(const QByteArray& value, QByteArrayList* dropped)
{
    QByteArrayList kept;
    for (const QByteArray& entry : value.split(';')) {
        if (entry.isEmpty())
            continue;
        const qsizetype equals = entry.lastIndexOf('=');
        if (IsScaleFactor(equals < 0 ? entry : entry.mid(equals + 1)))
            kept << entry;
        else if (dropped)
            *dropped << entry;
    }
    return kept.join(';');
}

namespace {

void Warn(const QString& line)
{
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
}

// What start-up says before its application object exists, or when it
// cannot make one, has no translator of Qt's to go through yet.
QString Say(const char* source)
{
    return language::Translate("Startup", source);
}

} // namespace

void PrepareEnvironment()
{
    const QByteArray platform = PreferredPlatform(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                                                  qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                                  qEnvironmentVariableIsSet("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!IsScaleFactor(factor)) {
            qunsetenv("QT_SCALE_FACTOR");
            Warn(Say(QT_TRANSLATE_NOOP("Startup", "sinuvel: QT_SCALE_FACTOR=%1 ignored: a scale factor is a positive number"))
                     .arg(QString::fromLocal8Bit(factor)));
        }
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        QByteArrayList dropped;
        const QByteArray kept = SaneScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS"), &dropped);
        if (!dropped.isEmpty()) {
            if (kept.isEmpty())
                qunsetenv("QT_SCREEN_SCALE_FACTORS");
            else
                qputenv("QT_SCREEN_SCALE_FACTORS", kept);
            Warn(Say(QT_TRANSLATE_NOOP("Startup",
                                       "sinuvel: QT_SCREEN_SCALE_FACTORS: %1 ignored: a scale factor is a positive number"))
                     .arg(QString::fromLocal8Bit(dropped.join(';'))));
        }
    }
}

void ConfigureApplication()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SINUVEL_VERSION));
    // Lets Wayland shells match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SINUVEL_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    // Before any widget makes its first text.
    language::Install();
}

QIcon WindowIcon()
{
    // Read as PNG by name: a reader left to detect the format, QPixmap(path)
    // and QIcon::addFile all load every image plugin first, at start-up.
    QIcon icon;
    for (const int size : {SINUVEL_WINDOW_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/icons/%1/" SINUVEL_APP_ID ".png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QString NoDisplayMessage(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    const bool wayland = platform.startsWith("wayland") || (!platform.startsWith("xcb") && display.isEmpty()
                                                            && !waylandDisplay.isEmpty());
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QByteArray& value = wayland ? waylandDisplay : display;
    if (!platform.isEmpty() || !value.isEmpty()) {
        if (value.isEmpty())
            return Say(QT_TRANSLATE_NOOP("Startup", "sinuvel: a graphical display is needed, and %1 is not set"))
                .arg(QLatin1String(variable));
        return Say(QT_TRANSLATE_NOOP("Startup", "sinuvel: a graphical display is needed, and none answers at %1=%2"))
            .arg(QLatin1String(variable), QString::fromLocal8Bit(value));
    }
    return Say(QT_TRANSLATE_NOOP("Startup",
                                 "sinuvel: a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    const QString line = NoDisplayMessage(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
    // Qt would abort; nothing of the program exists yet to end cleanly.
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
    return app;
}
