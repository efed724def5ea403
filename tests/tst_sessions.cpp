// The private sessions the end-to-end tests run in: the X session's own
// bus, which ends with it together with every service it started, and a
// real Orca in it whose speech the tests read.
#include "orca_session.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// The processes whose environment holds `mark`, with their names.
QMap<qint64, QString> Marked(const QByteArray& mark)
{
    QMap<qint64, QString> found;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile environ("/proc/" + entry + "/environ");
        QFile comm("/proc/" + entry + "/comm");
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark)
            && comm.open(QIODevice::ReadOnly))
            found.insert(entry.toLongLong(), QString::fromLocal8Bit(comm.readAll().trimmed()));
    }
    return found;
}

// Whether a process is still there and not a zombie.
bool Running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

QString Names(const QMap<qint64, QString>& processes)
{
    QStringList names;
    for (auto it = processes.begin(); it != processes.end(); ++it)
        names << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return names.join(QStringLiteral(", "));
}

} // namespace

class TestSessions : public QObject {
    Q_OBJECT

    OrcaSession orca_;
    std::unique_ptr<QProcess> probe_;

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "openbox", "dbus-daemon", "dbus-send", "xdotool", "orca", "speech-dispatcher"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    }

    // A script's command gets the session's bus; a service that the bus
    // starts, and a daemon that leaves its parent, end with the session.
    void xSessionLeavesNothingBehind()
    {
        QProcess session;
        session.start(QStringLiteral(X_SESSION),
                      {"--no-wm", "--", "sh", "-c",
                       "echo \"$SINUVEL_X_SESSION\" &&"
                       " dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress &&"
                       " (setsid sleep 300 >/dev/null 2>&1 &)"});
        QVERIFY(session.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(session.readAllStandardOutput());
        QVERIFY2(session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0,
                 qPrintable(out + session.readAllStandardError()));
        const QString folder = out.section(u'\n', 0, 0);
        QVERIFY2(!folder.isEmpty() && out.contains("unix:path=" + folder), qPrintable(out));
        const QMap<qint64, QString> left = Marked(("SINUVEL_X_SESSION=" + folder).toLocal8Bit());
        QVERIFY2(left.isEmpty(), qPrintable(Names(left)));
    }

    // Orca speaks the window that opens after it, its focus, and the focus
    // that a key moves.
    void orcaSpeaks()
    {
        QString error;
        QVERIFY2(orca_.Start({}, &error), qPrintable(error));
        QVERIFY(orca_.Spoken().contains("Screen reader on."));
        QVERIFY(!orca_.Environment().contains("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        probe_ = orca_.Launch(QStringLiteral(ORCA_PROBE), {});

        const qsizetype title = orca_.WaitForSpoken(QRegularExpression("^Orca probe\\.$"));
        QVERIFY2(title >= 0, qPrintable(orca_.Spoken().join(u'\n')));
        QVERIFY2(orca_.WaitForSpoken(QRegularExpression("^First push button\\.$"), title) >= 0,
                 qPrintable(orca_.Spoken().join(u'\n')));

        qsizetype from = orca_.SpokenCount();
        QVERIFY2(orca_.Keys({"Tab"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForSpoken(QRegularExpression("^Second push button\\.$"), from) >= 0,
                 qPrintable(orca_.Spoken().mid(from).join(u'\n')));

        // Where am I, one of Orca's own keypad keys, reaches Orca.
        from = orca_.SpokenCount();
        QVERIFY2(orca_.Keys({"KP_Enter"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForSpoken(QRegularExpression("^Second push button"), from) >= 0,
                 qPrintable(orca_.Spoken().mid(from).join(u'\n')));
    }

    // Stopped, the session leaves none of its processes: neither the
    // program, nor Orca, the speech server and its output module, the
    // accessibility bus and registry, the settings service or the bus.
    void orcaSessionEndsEverything()
    {
        QString error;
        if (!probe_) {
            QVERIFY2(orca_.Start({}, &error), qPrintable(error));
            probe_ = orca_.Launch(QStringLiteral(ORCA_PROBE), {});
            QVERIFY(orca_.WaitForSpoken(QRegularExpression("^Orca probe\\.$")) >= 0);
        }
        QMap<qint64, QString> running;
        for (qint64 pid : orca_.Session().Processes()) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly))
                running.insert(pid, QString::fromLocal8Bit(comm.readAll().trimmed()));
        }
        const QStringList names = running.values();
        for (const char* name : {"speech-dispatch", "sd_dummy", "at-spi-bus-laun", "at-spi2-registr", "dbus-daemon",
                                 "python3", "orca_probe"})
            QVERIFY2(names.contains(name), qPrintable(name + (" not in " + Names(running))));

        orca_.Stop();
        QVERIFY(probe_->waitForFinished(10000));
        QMap<qint64, QString> left;
        for (auto it = running.begin(); it != running.end(); ++it)
            if (Running(it.key()))
                left.insert(it.key(), it.value());
        QVERIFY2(left.isEmpty(), qPrintable(Names(left)));
    }

    void cleanupTestCase()
    {
        orca_.Stop();
        probe_.reset();
    }
};

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
