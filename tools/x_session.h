// A private X session: an Xvfb server on a free display and, if asked, the
// openbox window manager on it, both ended with the object (or with the
// process that made it, should that die first).
#pragma once

#include <QElapsedTimer>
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
    };

    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession() { Stop(); }

    // Starts the server and waits until it, and the window manager, are
    // ready. On failure says why in `error`.
    bool Start(const Options& options, QString* error);
    void Stop();

    // The caller's environment pointed at this session alone: its DISPLAY,
    // a private runtime folder, scale 1, and no Wayland or platform choice.
    const QProcessEnvironment& Environment() const { return env_; }

    // Starts a program in the session, ended with the caller if it dies.
    static std::unique_ptr<QProcess> Launch(const QString& program, const QStringList& args,
                                            const QProcessEnvironment& env);
    // Ends a program, politely first.
    static void End(std::unique_ptr<QProcess>& process);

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
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    std::unique_ptr<QProcess> server_, windowManager_;
};
