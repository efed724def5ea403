/*
 * Runs a private sound server, PulseAudio or PipeWire, as child processes in a folder of its own,
 * with a null sink named "sinuvel" for programs to play into. A stream of silence keeps that sink
 * awake, and the stream count leaves it out. Clients reach the server through the environment the
 * session hands out, which the recorder also uses to write the sink's monitor to a raw file in the
 * same folder. The session therefore has to be started before a recorder, and the recorder's frame
 * numbers index the samples it later reads back.
 */
#include "sound_session.h"

#include "x_session.h"

#include <QDir>
#include <QFile>

#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/prctl.h>

// A false return leaves whatever was already launched in the members, where Stop() finds it.
bool SoundSession::Start(Server server, QString* error)
{
    clientConfig_ = folder_.filePath(QStringLiteral("client.conf"));
    QFile config(clientConfig_);
    // With autospawn off, a client that finds no server fails instead of starting one of its own.
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0) {
        *error = config.errorString();
        return false;
    }
    config.close();
    // Its state, configuration and runtime files in its own folder, none of
    // the machine's, and no session bus.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "HOME"})
        env.insert(QString::fromLatin1(name), folder_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder_.filePath(QStringLiteral("state")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig_);
    QString log = folder_.filePath(QStringLiteral("server.log"));
    const QString sinkOptions = QStringLiteral("sink_name=sinuvel rate=48000 format=s16le channels=2");
    if (server == Server::PulseAudio) {
        // The two modules it needs, anyone on the socket let in.
        const QString socket = folder_.filePath(QStringLiteral("native"));
        server_ = QByteArray("unix:") + QFile::encodeName(socket);
        daemons_.push_back(XSession::Launch(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
             QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
             QStringLiteral("--load=module-null-sink ") + sinkOptions},
            env, log));
    } else {
        // PipeWire, its session manager and its PulseAudio service, which
        // listens in PULSE_RUNTIME_PATH, on a session bus of their own; the
        // null sink made the default.
        server_ = QByteArray("unix:") + QFile::encodeName(folder_.filePath(QStringLiteral("native")));
        const QString bus = folder_.filePath(QStringLiteral("bus"));
        bus_ = XSession::Launch(QStringLiteral("dbus-daemon"),
                                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                 QStringLiteral("--address=unix:path=") + bus},
                                env, log + QStringLiteral(".dbus"));
        // The bus address is handed to the three programs below, so its socket must exist before
        // they start.
        if (!XSession::WaitFor([&bus] { return QFileInfo::exists(bus); })) {
            *error = QStringLiteral("no session bus for PipeWire");
            return false;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
        for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse"})
            daemons_.push_back(XSession::Launch(QString::fromLatin1(program), {}, env,
                                                log + QLatin1Char('.') + QLatin1String(program)));
        // From here on, a failure message quotes the log of pipewire itself, not those of the two
        // programs beside it.
        log += QStringLiteral(".pipewire");
    }
    // Fills in the error with the server's log and returns false, so that a caller can return its
    // result directly.
    const auto failed = [&](const QString& what) {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(file.readAll()));
        return false;
    };
    // The count is -1 for as long as pactl cannot reach the server, so zero or more means that it
    // answers. This relies on silence_ still being null: were it set, a server with no streams
    // would give 0 - 1 = -1 and look dead.
    if (!XSession::WaitFor([this] { return PlayingStreams() >= 0; }))
        return failed(QStringLiteral("the sound server did not start"));
    // PulseAudio loaded its sink from the command line; PipeWire gets it through pactl once it
    // answers, and the request to make it the default is repeated until it is accepted.
    if (server == Server::PipeWire
        && (!Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), sinkOptions})
            || !XSession::WaitFor([this] {
                   return Pactl({QStringLiteral("set-default-sink"), QStringLiteral("sinuvel")});
               })))
        return failed(QStringLiteral("no null sink"));
    // An idle sink's monitor records nothing, and wakes only some way into
    // a sound that starts: silence played all along keeps it awake.
    silence_ = XSession::Launch(QStringLiteral("pacat"),
                                {QStringLiteral("--playback"), QStringLiteral("--raw"),
                                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                                 QStringLiteral("--channels=2"), QStringLiteral("--stream-name=silence"),
                                 QStringLiteral("--latency-msec=20"), QStringLiteral("--device=sinuvel"),
                                 QStringLiteral("/dev/zero")},
                                ClientEnvironment(QProcessEnvironment::systemEnvironment()));
    // Now that silence_ is set, the count is -1 until pacat's stream appears and 0 once it is the
    // only one.
    if (!XSession::WaitFor([this] { return PlayingStreams() == 0; })) {
        *error = QStringLiteral("the sink does not play silence");
        return false;
    }
    return true;
}

void SoundSession::Stop()
{
    // A stopped process does not act on a polite request to end until it is continued, so any
    // freeze is lifted first.
    Freeze(false);
    XSession::End(silence_);
    // Last started, first ended; the bus they were given goes after them all.
    while (!daemons_.empty()) {
        XSession::End(daemons_.back());
        daemons_.pop_back();
    }
    XSession::End(bus_);
}

void SoundSession::Freeze(bool frozen) const
{
    // processId() is 0 for a process that is not running, and kill() with 0 would signal the
    // test's own process group.
    for (const std::unique_ptr<QProcess>& daemon : daemons_)
        if (daemon && daemon->processId() > 0)
            ::kill(pid_t(daemon->processId()), frozen ? SIGSTOP : SIGCONT);
}

// Blocks the calling thread for the whole length, so nothing else on that thread runs while the
// server stands still.
void SoundSession::Hiccup(std::chrono::milliseconds length) const
{
    Freeze(true);
    std::this_thread::sleep_for(length);
    Freeze(false);
}

// True only if pactl ran and exited with 0 within five seconds; the limit keeps a frozen server
// from holding the caller for good.
bool SoundSession::Pactl(const QStringList& args) const
{
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment(QProcessEnvironment::systemEnvironment()));
    pactl.start(QStringLiteral("pactl"), args);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

QProcessEnvironment SoundSession::ClientEnvironment(QProcessEnvironment env) const
{
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server_));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig_);
    return env;
}

// Streams playing now apart from the silence, or -1 if pactl fails.
int SoundSession::PlayingStreams() const
{
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment(QProcessEnvironment::systemEnvironment()));
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return -1;
    // Each stream a line; the silence that keeps the sink awake aside.
    const QList<QByteArray> lines = pactl.readAllStandardOutput().split('\n');
    // The output's last newline leaves an empty piece after the split, which is not counted: two
    // lines give three pieces, a count of 2, and 1 once the silence is taken off.
    return int(std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return !line.isEmpty(); }))
           - (silence_ ? 1 : 0);
}

bool SinkRecorder::Start(const SoundSession& session, QString* error)
{
    file_ = QDir(session.Folder()).filePath(QStringLiteral("monitor.raw"));
    QFile::remove(file_);
    parec_ = std::make_unique<QProcess>();
    parec_->setProcessEnvironment(session.ClientEnvironment(QProcessEnvironment::systemEnvironment()));
    parec_->setStandardOutputFile(file_);
    parec_->setStandardErrorFile(file_ + QStringLiteral(".log"));
    // Runs in the child before parec replaces it, and the setting outlasts that: the kernel kills
    // parec when the thread that started it ends, even if Stop() was never reached.
    parec_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    parec_->start(QStringLiteral("parec"),
                  {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                   QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=5"),
                   QStringLiteral("--device=sinuvel.monitor")});
    // Recording once silence arrives.
    if (!XSession::WaitFor([this] { return QFileInfo(file_).size() > 0; })) {
        *error = QStringLiteral("the sink's monitor records nothing");
        return false;
    }
    return true;
}

std::int64_t SinkRecorder::Frames() const
{
    // A frame is two channels of two bytes, so 192000 bytes are 48000 frames, one second. A frame
    // only partly written is not counted.
    return QFileInfo(file_).size() / 4;
}

void SinkRecorder::Stop()
{
    XSession::End(parec_);
}

// Takes a frame number, such as an earlier Frames(), and returns the samples from there to the
// file's present end, left and right alternating. Empty if the file cannot be read.
std::vector<std::int16_t> SinkRecorder::Samples(std::int64_t from) const
{
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from * 4))
        return {};
    const QByteArray bytes = file.readAll();
    // Whole frames only, since the file may end in the middle of one while parec writes: 10 bytes
    // make 2 frames, 4 samples, and the last 2 bytes are dropped.
    std::vector<std::int16_t> samples(std::size_t(bytes.size() / 4) * 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}
