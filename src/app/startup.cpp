#include "startup.h"

#include "escape.h"
#include "held_error.h"
#include "language.h"
#include "start_failure.h"
#include "startup_messages.h"
#include "version.h"
#include "window_icon_pixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace app {

QByteArray PreferredPlatform(bool platformChosen, bool waylandDisplay, bool x11Display)
{
    return !platformChosen && waylandDisplay && x11Display ? QByteArrayLiteral("xcb") : QByteArray();
}

bool IsScaleFactor(const QByteArray& value)
{
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    return ok && factor >= kMinScaleFactor && factor <= kMaxScaleFactor;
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

// The program's own warnings, said once the application exists, or folded
// into the one line that says why it cannot.
std::vector<QString> warnings;

void Warn(const QString& text)
{
    warnings.push_back(text);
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
            Warn(StartupText(QT_TRANSLATE_NOOP("Startup",
                                               "QT_SCALE_FACTOR=%1 ignored: a scale factor is a number from 0.1 to 8"))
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
            Warn(StartupText(
                     QT_TRANSLATE_NOOP("Startup",
                                       "QT_SCREEN_SCALE_FACTORS: %1 ignored: a scale factor is a number from 0.1 to 8"))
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
    qtlayer::language::Install();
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

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

// Ends the program with one line: the reason, and the warnings that came
// before it folded in.
[[noreturn]] void EndWith(const QString& line)
{
    held_error::End(false);
    QStringList parts{line};
    for (const QString& warning : warnings)
        parts << warning;
    qtlayer::SayLine(parts.join(QLatin1String("; ")));
    // Qt would abort; nothing of the program exists yet to end cleanly.
    std::_Exit(1);
}

// Whether the process can open the few descriptors a platform plugin needs
// (its display's socket, its event loop's, the plugins' files), and the
// system's reason where it cannot. Qt may have closed some again by the
// time it gives up, so a single one free proves nothing.
int DescriptorError()
{
    constexpr int kNeeded = 32;
    std::vector<int> opened;
    int error = 0;
    while (opened.size() < kNeeded) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            error = errno;
            break;
        }
        opened.push_back(descriptor);
    }
    for (const int descriptor : opened)
        ::close(descriptor);
    return error;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        held_error::HoldLine(qFormatLogMessage(type, context, text).toLocal8Bit());
        return;
    }
    StartAttempt attempt{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), {}, text,
                         held_error::Written(),      DescriptorError()};
    for (const HeldMessage& message : held)
        attempt.messages << message.text;
    EndWith(StartFailureMessage(attempt));
}

} // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv)
{
    held_error::Begin();
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // A platform without a screen (linuxfb without a framebuffer) gives a
    // window nowhere to be, and Qt's widgets do not expect that.
    if (!QGuiApplication::primaryScreen())
        EndWith(
            Prefixed(StartupText(QT_TRANSLATE_NOOP("Startup", "the platform %1 offers no screen to show the window on"))
                         .arg(QGuiApplication::platformName())));
    held_error::End(true);
    for (const QString& warning : warnings)
        qtlayer::SayLine(Prefixed(warning));
    warnings.clear();
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    held.clear();
    return app;
}

} // namespace app
