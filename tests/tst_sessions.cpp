// The private sessions the end-to-end tests run in: the X session's own
// bus, which ends with it together with every service it started.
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

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "dbus-daemon", "dbus-send"})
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
};

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
