/*
 * Runs a private X server and, if asked, a window manager on it. Start builds env_ in two steps,
 * because DISPLAY is known only once the server has reported its number, and whatever is launched
 * into the session needs it. Both programs are held as members, which Stop ends and empties.
 */
#include "x_session.h"

#include <csignal>
#include <sys/prctl.h>

namespace {

// Asks for the root window property that a running window manager sets; xprop prints "window id"
// only when it is there. An xprop that fails to start counts as not ready.
bool WindowManagerReady(const QProcessEnvironment& env)
{
    QProcess xprop;
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

} // namespace

std::unique_ptr<QProcess> XSession::Launch(const QString& program, const QStringList& args,
                                           const QProcessEnvironment& env)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    // Runs in the child before the program is loaded, and the setting outlives that. Linux ties it
    // to the thread that launched the child, so that thread must live as long as the session.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start(program, args);
    return process;
}

void XSession::End(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        // Three seconds to end by itself, then it is killed.
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

bool XSession::Start(const Options& options, QString* error)
{
    // Lets Start be called again on the same object.
    Stop();
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!runtime_.isValid())
        return fail(QStringLiteral("no temporary folder for the session"));

    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "QT_SCREEN_SCALE_FACTORS"})
        env_.remove(QString::fromLatin1(name));
    env_.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());

    // The server reports its display number once it listens.
    const QString screen = QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    server_ = Launch(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-dpi"),
                      QStringLiteral("96")},
                     env_);
    // No event loop runs here, so waitForReadyRead is what takes in the server's output.
    if (!WaitFor([this] { return server_->canReadLine() || server_->waitForReadyRead(50); }))
        return fail(QStringLiteral("Xvfb did not start"));
    // A reported "99" becomes ":99".
    env_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server_->readLine().trimmed()));

    if (options.windowManager) {
        windowManager_ = Launch(QStringLiteral("openbox"), {}, env_);
        if (!WaitFor([this] { return WindowManagerReady(env_); }))
            return fail(QStringLiteral("openbox did not start"));
    }
    return true;
}

void XSession::Stop()
{
    // The window manager goes first, while its display still exists.
    End(windowManager_);
    End(server_);
}
