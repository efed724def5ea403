#include "x_session.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool WindowManagerReady(const QProcessEnvironment& env)
{
    QProcess xprop;
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

// A session bus like a desktop's, listening only in the session's folder,
// where D-Bus and GLib clients look for it when no address is given.
QByteArray BusConfig(const QString& folder)
{
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=%1/bus</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(folder.toHtmlEscaped())
        .toUtf8();
}

qint64 Pid(const std::unique_ptr<QProcess>& process)
{
    return process ? process->processId() : 0;
}

} // namespace

std::unique_ptr<QProcess> XSession::Launch(const QString& program, const QStringList& args,
                                           const QProcessEnvironment& env, const QString& output)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    if (!output.isEmpty()) {
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(output);
    }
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
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

bool XSession::Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool XSession::Start(const Options& options, QString* error)
{
    Stop();
    if (!runtime_.isValid())
        return Fail(error, QStringLiteral("no temporary folder for the session"));
    // A session started again in the same folder finds none of the last
    // one's sockets or settings.
    const QDir folder(runtime_.path());
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }

    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "QT_SCREEN_SCALE_FACTORS",
                             "DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID", "DBUS_STARTER_ADDRESS",
                             "DBUS_STARTER_BUS_TYPE", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"})
        env_.remove(QString::fromLatin1(name));
    env_.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // Every process of the session inherits this, the services that the
    // bus starts and the daemons that leave their parent included, which
    // is how Stop() finds them all.
    const QString markName = QStringLiteral("SINUVEL_X_SESSION");
    env_.insert(markName, runtime_.path());
    mark_ = (markName + u'=' + runtime_.path()).toLocal8Bit();
    if (options.privateHome) {
        const QString home = folder.filePath(QStringLiteral("home"));
        const struct {
            const char* name;
            const char* path;
        } folders[] = {{"HOME", ""},
                       {"XDG_CONFIG_HOME", ".config"},
                       {"XDG_DATA_HOME", ".local/share"},
                       {"XDG_CACHE_HOME", ".cache"},
                       {"XDG_STATE_HOME", ".local/state"}};
        for (const auto& f : folders) {
            const QString path = QDir(home).filePath(QString::fromLatin1(f.path));
            if (!QDir().mkpath(path))
                return Fail(error, QStringLiteral("cannot make the session's home folder %1").arg(path));
            env_.insert(QString::fromLatin1(f.name), QDir::cleanPath(path));
        }
    }

    // The server reports its display number once it listens.
    const QString screen = QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    server_ = Launch(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-dpi"),
                      QStringLiteral("96")},
                     env_);
    if (!WaitFor([this] { return server_->canReadLine() || server_->waitForReadyRead(50); }))
        return Fail(error, QStringLiteral("Xvfb did not start"));
    env_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server_->readLine().trimmed()));

    // The bus comes after the display: the services it starts, such as the
    // accessibility bus, publish themselves on it. It reports its address
    // once it listens.
    QFile config(folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write(BusConfig(runtime_.path())) < 0 || !config.flush())
        return Fail(error, QStringLiteral("cannot write the session bus's configuration in %1").arg(runtime_.path()));
    config.close();
    bus_ = Launch(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                   QStringLiteral("--config-file=") + config.fileName()},
                  env_);
    if (!WaitFor([this] { return bus_->canReadLine() || bus_->waitForReadyRead(50); }))
        return Fail(error, QStringLiteral("the session bus (dbus-daemon) did not start"));
    env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(bus_->readLine().trimmed()));

    if (options.windowManager) {
        const QString output = folder.filePath(QStringLiteral("openbox.out"));
        windowManager_ = Launch(QStringLiteral("openbox"), {}, env_, output);
        // Longer than the other starts: under the parallel tests openbox
        // has been seen to take more than 10 s.
        const auto ended = [this] {
            return windowManager_->state() == QProcess::NotRunning || windowManager_->waitForFinished(0);
        };
        if (!WaitFor([&] { return WindowManagerReady(env_) || ended(); }, 30000) || ended()) {
            QFile said(output);
            const QString why = said.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(said.readAll()).trimmed()
                                                               : QString();
            return Fail(error, (ended() ? QStringLiteral("openbox ended as it started")
                                        : QStringLiteral("openbox did not start within 30 s"))
                                   + (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
        }
    }
    return true;
}

bool XSession::Marked(qint64 pid) const
{
    // A process that has ended, a zombie included, shows no environment;
    // a number taken again by another process shows another one.
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    return environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(mark_);
}

QList<qint64> XSession::Processes() const
{
    QList<qint64> found;
    if (mark_.isEmpty())
        return found;
    const qint64 self = ::getpid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && pid != self && Marked(pid))
            found << pid;
    }
    return found;
}

void XSession::EndMarked(const QList<qint64>& spared)
{
    // Ending a service can start another (a screen reader restoring the
    // keyboard map, say): a few rounds take those too.
    for (int round = 0; round < 3; ++round) {
        QList<qint64> pids = Processes();
        pids.removeIf([&](qint64 pid) { return spared.contains(pid); });
        if (pids.isEmpty())
            return;
        const auto gone = [&] {
            return std::none_of(pids.begin(), pids.end(), [this](qint64 pid) { return Marked(pid); });
        };
        for (qint64 pid : pids)
            ::kill(pid_t(pid), SIGTERM);
        if (!WaitFor(gone, 5000)) {
            for (qint64 pid : pids)
                if (Marked(pid))
                    ::kill(pid_t(pid), SIGKILL);
            WaitFor(gone, 3000);
        }
    }
}

void XSession::Stop()
{
    // The clients and the bus's services first, while the display they
    // may still talk to as they end is there; the bus with them.
    EndMarked({Pid(server_), Pid(windowManager_)});
    End(bus_);
    End(windowManager_);
    End(server_);
    EndMarked({});
    mark_.clear();
}
