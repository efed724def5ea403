// A private X session: an Xvfb server on a free display, a D-Bus session bus
// of its own and, if asked, the openbox window manager on it, all ended with
// the object (or with the process that made it, should that die first),
// together with every service the bus started for its clients.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class XSession {
public:
    struct Options {
        QSize screen{1920, 1080};
        bool windowManager = true;
        // HOME and the XDG data, configuration, cache and state folders in
        // the session's own folder, so that what its programs save (a
        // screen reader's settings, the desktop's settings database) stays
        // there.
        bool privateHome = false;
    };

    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession() { Stop(); }

    // Starts the server, the bus and the window manager and waits until
    // they are ready. On failure says why in `error`.
    bool Start(const Options& options, QString* error);
    // Ends every process started in the session: those started with its
    // environment, the services its bus started (an accessibility bus, a
    // speech server, a settings service) and what they started in turn,
    // whether still its children or not; then the window manager and the
    // server.
    void Stop();

    // The caller's environment pointed at this session alone: its DISPLAY,
    // its session bus, a private runtime folder, scale 1, no Wayland or
    // platform choice, and the mark that finds its processes.
    const QProcessEnvironment& Environment() const { return env_; }

    // The session's own folder, its XDG_RUNTIME_DIR.
    QString RuntimeFolder() const { return runtime_.path(); }

    // The processes now running with the session's mark, this one aside.
    QList<qint64> Processes() const;

    // Starts a program in the session, ended with the caller if it dies;
    // what it prints goes to the file `output` if one is named (a program
    // that talks much would otherwise fill its pipes while nobody reads).
    static std::unique_ptr<QProcess> Launch(const QString& program, const QStringList& args,
                                            const QProcessEnvironment& env, const QString& output = {});
    // Ends a program, politely first.
    static void End(std::unique_ptr<QProcess>& process);
    // Says why in `error`, where one is asked for; false, for a start that
    // returns it.
    static bool Fail(QString* error, const QString& why);

    // Polls `done` every 20 ms until it holds (true) or `ms` have passed.
    template <class Pred>
    static bool WaitFor(Pred done, int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

private:
    bool Marked(qint64 pid) const;
    void EndMarked(const QList<qint64>& spared);

    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QByteArray mark_; // NAME=VALUE, as it appears in /proc/PID/environ
    std::unique_ptr<QProcess> server_, bus_, windowManager_;
};
