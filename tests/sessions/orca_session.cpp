#include "orca_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <csignal>

namespace {

// Orca's settings: its desktop keyboard layout (the keypad keys and Insert
// as its modifier), the speech server's default voice, no braille display
// to look for and no sounds to play.
constexpr char kOrcaSettings[] = R"({
    "general": {"keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"],
                "enableBraille": false, "enableSound": false, "firstStart": false},
    "profiles": {"default": {"profile": ["Default", "default"], "keyboardLayout": 1,
                             "orcaModifierKeys": ["Insert", "KP_Insert"],
                             "enableBraille": false, "enableSound": false}},
    "pronunciations": {},
    "keybindings": {}
}
)";

bool Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
           && file.flush();
}

// One utterance of Orca's log (see the header), its text caught.
const QRegularExpression& SpeechEntry()
{
    static const QRegularExpression entry(
        QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\}|\[.*\])?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    return entry;
}

// What Orca's reading of a whole document hands the speech server, one
// utterance each: "WEB SAY ALL: [ROLE | NAME] 'TEXT' (START-END, current: N)",
// DEFAULT in place of WEB outside web content.
const QRegularExpression& SayAllEntry()
{
    static const QRegularExpression entry(
        QStringLiteral(
            R"(^\d\d:\d\d:\d\d\.\d+ - (?:WEB|DEFAULT) SAY ALL: \[.*?\] '(.*)' \(\d+-\d+, current: -?\d+\)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    return entry;
}

// The end of what a file says, for a message.
QString Tail(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    file.seek(std::max<qint64>(0, size - 2000));
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

// Whether a process has ended; with no event loop running, its state is
// only brought up to date when asked.
bool Ended(QProcess& process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

qsizetype Find(const QStringList& lines, const QRegularExpression& pattern, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (pattern.match(lines[i]).hasMatch())
            return i;
    return -1;
}

} // namespace

bool OrcaSession::Start(const Options& options, QString* error)
{
    Stop();
    if (!session_.Start({options.screen, true, true}, error))
        return false;
    const QProcessEnvironment& env = session_.Environment();
    const QDir runtime(session_.RuntimeFolder());

    // Speech-dispatcher, before Orca so that Orca finds it rather than
    // spawning one of its own that would leave its parent. It refuses to
    // start under a locale that the C library lacks; it never ends for
    // want of clients (-t 0), Stop() ends it.
    const QString speechFolder = runtime.filePath(QStringLiteral("speech-dispatcher"));
    const QString speechConfig = QStringLiteral("LogLevel 3\nLogDir \"%1/log\"\nAudioOutputMethod \"libao\"\n"
                                                "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n")
                                     .arg(speechFolder);
    const QString configFolder = runtime.filePath(QStringLiteral("speech-dispatcher-config"));
    if (!Write(QDir(configFolder).filePath(QStringLiteral("speechd.conf")), speechConfig.toUtf8())
        || !QDir().mkpath(QDir(speechFolder).filePath(QStringLiteral("pid")))
        || !QDir().mkpath(QDir(speechFolder).filePath(QStringLiteral("log"))))
        return XSession::Fail(
            error, QStringLiteral("cannot write speech-dispatcher's configuration in %1").arg(runtime.path()));
    QProcessEnvironment speechEnv = env;
    speechEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    speechEnv.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    const QString speechOutput = runtime.filePath(QStringLiteral("speech-dispatcher.out"));
    speech_ = XSession::Launch(QStringLiteral("speech-dispatcher"),
                               {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                                QStringLiteral("--config-dir"), configFolder, QStringLiteral("--pid-file"),
                                QDir(speechFolder).filePath(QStringLiteral("pid/speech-dispatcher.pid"))},
                               speechEnv, speechOutput);
    const QString socket = QDir(speechFolder).filePath(QStringLiteral("speechd.sock"));
    if (!XSession::WaitFor([&] { return QFile::exists(socket) || Ended(*speech_); }, 30000) || Ended(*speech_))
        return XSession::Fail(error, QStringLiteral("speech-dispatcher did not start: %1").arg(Tail(speechOutput)));

    // Orca, with its settings in the session's home.
    if (!Write(QDir(env.value(QStringLiteral("XDG_DATA_HOME"))).filePath(QStringLiteral("orca/user-settings.conf")),
               kOrcaSettings))
        return XSession::Fail(
            error, QStringLiteral("cannot write Orca's settings in %1").arg(env.value(QStringLiteral("HOME"))));
    logPath_ = runtime.filePath(QStringLiteral("orca.log"));
    QProcessEnvironment orcaEnv = env;
    orcaEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    orcaEnv.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const QString& pair : options.orcaEnvironment)
        orcaEnv.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    // Debian's own interpreter, which has Orca's modules.
    const QString orcaOutput = runtime.filePath(QStringLiteral("orca.out"));
    orca_ = XSession::Launch(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORCA_RUN), logPath_}, orcaEnv,
                             orcaOutput);
    // "Starting registry" comes last, once Orca listens to the desktop's
    // events and keys; "Screen reader on." has been spoken by then.
    const QRegularExpression ready(QStringLiteral(" - ORCA: Starting registry$"));
    if (!XSession::WaitFor([&] { return Find(Log(), ready, 0) >= 0 || Ended(*orca_); }, options.readyMs)
        || Ended(*orca_))
        return XSession::Fail(error,
                              QStringLiteral("Orca did not start (its log: %1): %2").arg(logPath_, Tail(orcaOutput)));

    programEnv_ = env;
    programEnv_.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    return true;
}

void OrcaSession::Stop()
{
    // Orca restores the keyboard map as it ends, so before the display.
    XSession::End(orca_);
    XSession::End(speech_);
    // One that Orca may have spawned itself has left it, and is known by
    // its pidfile; the session's own sweep would find it too.
    QFile pidFile(
        QDir(session_.RuntimeFolder()).filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
    if (pidFile.open(QIODevice::ReadOnly)) {
        const qint64 pid = pidFile.readAll().trimmed().toLongLong();
        if (pid > 0 && session_.Processes().contains(pid))
            ::kill(pid_t(pid), SIGTERM);
    }
    session_.Stop();
    logRead_ = 0;
    partial_.clear();
    open_.clear();
    log_.clear();
    spoken_.clear();
    released_ = 0;
}

void OrcaSession::Close(const QString& entry)
{
    log_ << entry;
    // Orca logs the end of its handling of each key's release.
    if (entry.startsWith(QLatin1String("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT:")))
        ++released_;
    for (const QRegularExpression* pattern : {&SpeechEntry(), &SayAllEntry()}) {
        const QRegularExpressionMatch speech = pattern->match(entry);
        if (speech.hasMatch())
            spoken_ << speech.captured(1).trimmed();
    }
}

void OrcaSession::ReadLog()
{
    QFile file(logPath_);
    if (logPath_.isEmpty() || !file.open(QIODevice::ReadOnly) || !file.seek(logRead_))
        return;
    const QByteArray more = file.readAll();
    logRead_ += more.size();
    partial_ += more;
    const qsizetype end = partial_.lastIndexOf('\n');
    if (end < 0)
        return;
    const QStringList lines = QString::fromUtf8(partial_.left(end)).split(u'\n');
    partial_.remove(0, end + 1);

    // Orca indents the lines that go on with an entry by 18 spaces.
    const QString indent(18, u' ');
    for (const QString& line : lines) {
        if (line.startsWith(indent) && !open_.isNull()) {
            open_ += u'\n' + line.mid(indent.size());
            continue;
        }
        if (!open_.isNull())
            Close(open_);
        open_ = line;
    }
    // An utterance whose voice has been logged is whole: no need to wait
    // for the next entry.
    if (SpeechEntry().match(open_).hasMatch()) {
        Close(open_);
        open_ = QString();
    }
}

QStringList OrcaSession::Spoken()
{
    ReadLog();
    return spoken_;
}

QStringList OrcaSession::Log()
{
    ReadLog();
    return log_;
}

qsizetype OrcaSession::WaitForSpoken(const QRegularExpression& pattern, qsizetype from, int ms)
{
    qsizetype at = -1;
    XSession::WaitFor([&] { return (at = Find(Spoken(), pattern, from)) >= 0; }, ms);
    return at;
}

qsizetype OrcaSession::WaitForLog(const QRegularExpression& pattern, qsizetype from, int ms)
{
    qsizetype at = -1;
    XSession::WaitFor([&] { return (at = Find(Log(), pattern, from)) >= 0; }, ms);
    return at;
}

QStringList OrcaSession::FocusTrail()
{
    static const QRegularExpression kTrail(QStringLiteral(
        R"( - (EVENT MANAGER: Dequeued (object:state-changed:(focused|busy)|document:load-complete) |)"
        R"(ORCA: Changing locusOfFocus |WEB: (Doing SayAll|Setting locus|Using focus mode|Not using focus mode)))"));
    QStringList trail;
    for (const QString& entry : Log())
        if (kTrail.match(entry).hasMatch())
            trail << entry.section(u'\n', 0, 0);
    return trail;
}

bool OrcaSession::WaitForQuiet(int quietMs, int ms)
{
    QElapsedTimer quiet;
    quiet.start();
    qint64 read = -1;
    return XSession::WaitFor(
        [&] {
            ReadLog();
            if (logRead_ != read) {
                read = logRead_;
                quiet.restart();
            }
            return quiet.elapsed() >= quietMs;
        },
        ms);
}

bool OrcaSession::Keys(const QStringList& keys, QString* error, int ms)
{
    const auto count = [this] {
        ReadLog();
        return released_;
    };
    const qsizetype before = count();
    qsizetype pressed = 0;
    for (const QString& key : keys)
        pressed += key.split(u'+').size();

    QProcess xdotool;
    xdotool.setProcessEnvironment(programEnv_);
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0)
        return XSession::Fail(error, QStringLiteral("xdotool key %1 failed: %2")
                                         .arg(keys.join(u' '),
                                              QString::fromLocal8Bit(xdotool.readAllStandardError()).trimmed()));
    if (!XSession::WaitFor([&] { return count() >= before + pressed; }, ms))
        return XSession::Fail(error, QStringLiteral("Orca did not see the keys %1 within %2 ms (its log: %3)")
                                         .arg(keys.join(u' '))
                                         .arg(ms)
                                         .arg(logPath_));
    return true;
}
