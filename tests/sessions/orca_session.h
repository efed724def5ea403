// A real Orca screen reader in a private X session, for tests that assert on
// what a blind user hears: Xvfb, openbox, the session's own D-Bus and the
// AT-SPI bus it starts, speech-dispatcher with its dummy output, and Orca
// with a home of its own (desktop keyboard layout, no braille, no sounds)
// writing its debug log line by line.
//
// What Orca speaks is read from that log, where each utterance is one entry
//   HH:MM:SS.ffffff - SPEECH OUTPUT: 'TEXT'VOICE
// VOICE being the voice's settings ({'established': False}, or a list of
// them for flat review's words; a key echo has a space before it, a voice
// other than the default one " voice=NAME" after the quote). An utterance
// holding line breaks goes on in lines indented by 18 spaces. What its
// reading of a whole page speaks is logged apart, one "SAY ALL" entry an
// utterance (see orca_session.cpp), and is spoken too.
//
//   OrcaSession orca;
//   QVERIFY2(orca.Start({}, &error), qPrintable(error));     // Orca ready
//   auto program = orca.Launch(PROGRAM, {});                  // after Orca
//   QVERIFY(orca.WaitForSpoken(QRegularExpression("^Title\\.$")) >= 0);
//   const qsizetype from = orca.SpokenCount();
//   QVERIFY2(orca.Keys({"KP_Enter"}, &error), qPrintable(error));
//   QVERIFY(orca.WaitForSpoken(QRegularExpression("push button"), from) >= 0);
#pragma once

#include "x_session.h"

#include <QRegularExpression>
#include <QStringList>

class OrcaSession {
public:
    struct Options {
        QSize screen{1920, 1080};
        // NAME=VALUE settings for Orca's environment alone, applied after
        // the C.UTF-8 locale it otherwise runs under (LANGUAGE=fr, say).
        QStringList orcaEnvironment;
        // How long Orca may take to be ready, on a slow machine too.
        int readyMs = 90000;
    };

    OrcaSession() = default;
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;
    ~OrcaSession() { Stop(); }

    // Starts the session, the speech server and Orca, and waits until Orca
    // has said it is on and listens. On failure says why in `error`.
    bool Start(const Options& options, QString* error);
    // Ends Orca, the speech server and the whole session.
    void Stop();

    // For the program under test, started after Orca: the session's
    // environment, without QT_LINUX_ACCESSIBILITY_ALWAYS_ON, so that the
    // program turns accessibility on because a screen reader runs.
    const QProcessEnvironment& Environment() const { return programEnv_; }
    std::unique_ptr<QProcess> Launch(const QString& program, const QStringList& args) const
    {
        return XSession::Launch(program, args, programEnv_);
    }
    XSession& Session() { return session_; }

    // Types each key (an xdotool key name or chord: "KP_Enter",
    // "Insert+KP_Enter", "shift+F3") in turn, and waits until Orca has
    // handled them all. Send only KP_Left, KP_Right, KP_Subtract and
    // KP_Enter of the keypad: a keypad digit turns NumLock on.
    bool Keys(const QStringList& keys, QString* error = nullptr, int ms = 30000);

    // Everything Orca has spoken so far, one utterance a line, in order,
    // without the spaces around it.
    QStringList Spoken();
    qsizetype SpokenCount() { return Spoken().size(); }
    // Waits until Orca speaks an utterance matching `pattern`, at or after
    // utterance `from`; its index, or -1 after `ms`.
    qsizetype WaitForSpoken(const QRegularExpression& pattern, qsizetype from = 0, int ms = 30000);

    // Orca's whole debug log, one entry (a line and its continuation
    // lines) each, and a wait on any entry of it, as for WaitForSpoken.
    QStringList Log();
    qsizetype WaitForLog(const QRegularExpression& pattern, qsizetype from = 0, int ms = 30000);
    QString LogPath() const { return logPath_; }
    // The entries of Orca's log that tell where its focus went and why:
    // the focus and load events it handled, its moves of the focus, its
    // choices of mode and its readings of whole pages. What a failure of a
    // test on a screen reader's focus is read with.
    QStringList FocusTrail();
    // Waits until Orca has logged nothing for `quietMs`: it has handled
    // every event sent to it so far. False when it has not after `ms`.
    bool WaitForQuiet(int quietMs, int ms = 30000);

private:
    void ReadLog();
    void Close(const QString& entry);

    XSession session_;
    QProcessEnvironment programEnv_;
    QString logPath_;
    std::unique_ptr<QProcess> speech_, orca_;
    qint64 logRead_ = 0;
    QByteArray partial_; // a line not yet ended
    QString open_;       // an entry that more lines may continue
    QStringList log_, spoken_;
    qsizetype released_ = 0; // keys whose release Orca has handled
};
