#include "startup.h"

#include "version.h"
#include "window_icon_pixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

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
            Warn(QStringLiteral("sinuvel : QT_SCALE_FACTOR=%1 ignoré : un facteur d’échelle est un nombre positif")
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
            Warn(QStringLiteral("sinuvel : QT_SCREEN_SCALE_FACTORS : %1 ignoré : un facteur d’échelle est un nombre positif")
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

    // Qt's own texts (the standard buttons, dialogs and menus) in the
    // user's language; the program's captions are French already.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QIcon WindowIcon()
{
    // Decoded at build time: each size's pixels are in the program, and only
    // become a pixmap here.
    QIcon icon;
    for (const window_icon::Image& image : window_icon::kImages)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.width,
                                                 image.height, image.width * 4, image.format)));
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
            return QStringLiteral("sinuvel : il faut un affichage graphique, et %1 n’est pas défini").arg(QLatin1String(variable));
        return QStringLiteral("sinuvel : il faut un affichage graphique, et aucun ne répond à %1=%2")
            .arg(QLatin1String(variable), QString::fromLocal8Bit(value));
    }
    return QStringLiteral("sinuvel : il faut un affichage graphique, et ni DISPLAY ni WAYLAND_DISPLAY n’est défini");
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
