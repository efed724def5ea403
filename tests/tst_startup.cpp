// What the program decides before its application object exists.
#include "scoped_environment.h"
#include "start_failure.h"
#include "startup.h"
#include "startup_messages.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// What Qt 6.4 says when no platform plugin starts.
const QString kNoPlugin = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: wayland-egl, minimal, xcb, eglfs.\n");
// Qt says this of a plugin that is there but fails to start. Rows that hold it are judged by their
// display, unlike those whose only warnings say "Could not find".
const QString kXcbFailed = QStringLiteral(
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");

} // namespace

// Each test slot here runs once per row of the slot named after it with _data, which fetches its
// columns by name and type. A new column therefore has to be added in both, with the same type, or
// QFETCH fails.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // A platform is named in one case alone: both displays are there and the user chose nothing.
    // The other rows expect an empty array.
    void preferredPlatform_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("Wayland with XWayland") << false << true << true << QByteArray("xcb");
        QTest::newRow("Wayland alone") << false << true << false << QByteArray();
        QTest::newRow("X11 alone") << false << false << true << QByteArray();
        // Differs from the first row only in `chosen`, so it shows that the user's choice outranks
        // the preference for xcb.
        QTest::newRow("user's choice") << true << true << true << QByteArray();
    }
    void preferredPlatform()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, wayland);
        QFETCH(bool, x11);
        QFETCH(QByteArray, platform);
        QCOMPARE(app::PreferredPlatform(chosen, wayland, x11), platform);
    }

    // Every entry of the list ends up either in `kept` or in `dropped`, in its old order and with
    // its text unchanged: "0;-1;abc;1.25" gives "1.25" and "0;-1;abc".
    void scaleFactors_data()
    {
        QTest::addColumn<QByteArray>("screens");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QByteArray>("dropped");
        QTest::newRow("all good") << QByteArray("1.5;2") << QByteArray("1.5;2") << QByteArray();
        // The number after the equals sign decides, and the screen's name goes with it to either
        // side: DP-1=0 is dropped whole because of its 0.
        QTest::newRow("named") << QByteArray("HDMI-1=2;DP-1=0") << QByteArray("HDMI-1=2") << QByteArray("DP-1=0");
        QTest::newRow("zero, negative, text")
            << QByteArray("0;-1;abc;1.25") << QByteArray("1.25") << QByteArray("0;-1;abc");
        // Infinity is greater than zero, so a check for a positive number alone would keep it.
        QTest::newRow("infinity") << QByteArray("inf") << QByteArray() << QByteArray("inf");
        // The monitors there are: no window invisible, none larger than a
        // screen could show at 8×.
        QTest::newRow("the range's ends") << QByteArray("0.1;8") << QByteArray("0.1;8") << QByteArray();
        // Both ends of the range belong to it: 0.1 and 8 stay in the row above, while 0.09 and
        // 8.01 go.
        QTest::newRow("just outside") << QByteArray("0.09;8.01") << QByteArray() << QByteArray("0.09;8.01");
        // 1e308 and 1e-300 are finite, positive doubles, so only the range can turn them away.
        QTest::newRow("huge and tiny") << QByteArray("100;1e308;0.0001;1e-300;2") << QByteArray("2")
                                       << QByteArray("100;1e308;0.0001;1e-300");
        // Every ordered comparison with NaN is false. A check that drops what is below 0.1 or
        // above 8 would let it through; one that keeps what lies between them does not.
        QTest::newRow("not a number") << QByteArray("nan") << QByteArray() << QByteArray("nan");
    }
    void scaleFactors()
    {
        QFETCH(QByteArray, screens);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, dropped);
        QByteArrayList out;
        QCOMPARE(app::SaneScreenScaleFactors(screens, &out), kept);
        // With nothing dropped the list stays empty and joins to an empty array, which is what the
        // rows of good factors expect.
        QCOMPARE(out.join(';'), dropped);
    }

    // A factor that makes no sense is dropped before Qt reads it; a good
    // one stays.
    void environmentScaleFactor_data()
    {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<bool>("kept");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("-1") << QByteArray("-1") << false;
        QTest::newRow("abc") << QByteArray("abc") << false;
        QTest::newRow("100") << QByteArray("100") << false;
        QTest::newRow("1e-300") << QByteArray("1e-300") << false;
        QTest::newRow("1.5") << QByteArray("1.5") << true;
        QTest::newRow("8") << QByteArray("8") << true;
    }
    void environmentScaleFactor()
    {
        QFETCH(QByteArray, factor);
        QFETCH(bool, kept);
        ScopedEnvironment environment;
        environment.Set("QT_SCALE_FACTOR", factor);
        // One factor without a semicolon is also a list of one entry, so the same text tests both
        // variables in a single call.
        environment.Set("QT_SCREEN_SCALE_FACTORS", factor);
        app::PrepareEnvironment();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), kept ? factor : QByteArray());
        // The comparison above cannot tell an unset variable from an empty one, since both read as
        // an empty array. This one can: a list of which nothing is kept has to be unset, not left
        // empty.
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"), kept);
    }

    // The variable named is the one the platform asked for reads.
    void noDisplayMessage_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("says");
        QTest::newRow("Wayland asked for, stale")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("w-1") << "none answers at WAYLAND_DISPLAY=w-1";
        // DISPLAY is set here and still goes unmentioned, because the platform asked for is
        // Wayland.
        QTest::newRow("Wayland asked for, unset")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray() << "WAYLAND_DISPLAY is not set";
        QTest::newRow("X asked for") << QByteArray("xcb") << QByteArray(":3") << QByteArray("w-1")
                                     << "none answers at DISPLAY=:3";
        // With no platform asked for, DISPLAY is named before WAYLAND_DISPLAY; the next row shows
        // the second named once the first is empty.
        QTest::newRow("Qt's choice, both set")
            << QByteArray() << QByteArray(":3") << QByteArray("w-1") << "none answers at DISPLAY=:3";
        QTest::newRow("Qt's choice, Wayland only")
            << QByteArray() << QByteArray() << QByteArray("w-1") << "none answers at WAYLAND_DISPLAY=w-1";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray()
                                     << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    void noDisplayMessage()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, says);
        QCOMPARE(app::NoDisplayMessage(platform, display, wayland),
                 QStringLiteral("sinuvel: a graphical display is needed, and ") + says);
    }

    // The one line says what went wrong; "no display" only where there is
    // none.
    void startFailure_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("fatal");
        QTest::addColumn<QByteArray>("standardError");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("says");
        const QStringList xcbFailed{"could not connect to display :0", kXcbFailed};
        // The names come from the fatal text's list, which runs wayland-egl, minimal, xcb, eglfs
        // and ends in a full stop. The message sorts them and leaves the stop out.
        QTest::newRow("no such plugin")
            << QByteArray("foo") << QByteArray(":0")
            << QStringList{"Could not find the Qt platform plugin \"foo\" in \"\""} << kNoPlugin << QByteArray() << 0
            << "there is no platform plugin \"foo\"; the ones there are: eglfs, minimal, wayland-egl, xcb";
        // What follows the colon in "bar:x=1" is an option, not part of the name, and does not
        // show in the message.
        QTest::newRow("none of those asked for")
            << QByteArray("foo;bar:x=1") << QByteArray()
            << QStringList{"Could not find the Qt platform plugin \"foo\" in \"\"",
                           "Could not find the Qt platform plugin \"bar\" in \"\""}
            << kNoPlugin << QByteArray() << 0
            << "there is no platform plugin \"foo\", \"bar\"; the ones there are: eglfs, minimal, wayland-egl, xcb";
        // One plugin of the two was found, so the message is about the display and not about the
        // missing foo. It takes :7 from `display`, not from a warning's text.
        QTest::newRow("an unknown one, then X that fails")
            << QByteArray("foo;xcb") << QByteArray(":7")
            << QStringList{"Could not find the Qt platform plugin \"foo\" in \"\"", kXcbFailed} << kNoPlugin
            << QByteArray() << 0 << "a graphical display is needed, and none answers at DISPLAY=:7";
        // A fatal text other than the general one is passed on as the plugin's reason.
        QTest::newRow("a plugin's own reason")
            << QByteArray("eglfs") << QByteArray() << QStringList{} << "Could not find DRM device!" << QByteArray() << 0
            << "the platform plugin eglfs cannot start: Could not find DRM device!";
        // The warnings and the fatal text are those of "no X server" below; only the words on
        // standard error turn "none answers" into a refusal. Their trailing line breaks are
        // trimmed.
        QTest::newRow("X refuses the authorization")
            << QByteArray() << QByteArray(":0") << xcbFailed << kNoPlugin
            << QByteArray("Authorization required, but no authorization protocol specified\n\n") << 0
            << "the display DISPLAY=:0 refused the connection: Authorization required, but no authorization protocol "
               "specified";
        QTest::newRow("X refuses the cookie")
            << QByteArray("xcb") << QByteArray(":0") << xcbFailed << kNoPlugin
            << QByteArray("Invalid MIT-MAGIC-COOKIE-1 key") << 0
            << "the display DISPLAY=:0 refused the connection: Invalid MIT-MAGIC-COOKIE-1 key";
        // The warning alone would read as a missing plugin, although the fatal text lists xcb. The
        // system's error takes precedence and gives the real cause.
        QTest::newRow("out of descriptors")
            << QByteArray() << QByteArray(":0") << QStringList{"Could not find the Qt platform plugin \"xcb\" in \"\""}
            << kNoPlugin << QByteArray() << EMFILE << "the window cannot start: Too many open files";
        QTest::newRow("no X server") << QByteArray() << QByteArray(":9") << xcbFailed << kNoPlugin << QByteArray() << 0
                                     << "a graphical display is needed, and none answers at DISPLAY=:9";
        // The warning speaks of :0, but `display` is empty, and that decides the message.
        QTest::newRow("no display named") << QByteArray("xcb") << QByteArray() << xcbFailed << kNoPlugin << QByteArray()
                                          << 0 << "a graphical display is needed, and DISPLAY is not set";
    }
    void startFailure()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QStringList, messages);
        QFETCH(QString, fatal);
        QFETCH(QByteArray, standardError);
        QFETCH(int, systemError);
        QFETCH(QString, says);
        // The members are filled by position, so their order matters. The third stays empty in
        // every row.
        const app::StartAttempt attempt{platform, display, {}, messages, fatal, standardError, systemError};
        QCOMPARE(app::StartFailureMessage(attempt), QStringLiteral("sinuvel: ") + says);
    }

    // Whatever ends the process while the application object is made
    // passes on what was written to standard error meanwhile first.
    void endedWhileMade_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal"); // 0 where it exits
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        const QString said = QStringLiteral("a library's last words\n");
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer takes the fault, reports it and exits.
        QTest::newRow("a fault") << "fault" << 0 << 1 << said;
#else
        // Without the sanitizer the signal itself ends the child, so the row expects SIGSEGV and
        // its exit code is not compared.
        QTest::newRow("a fault") << "fault" << int(SIGSEGV) << 0 << said;
#endif
        QTest::newRow("an abort") << "abort" << int(SIGABRT) << 0 << said;
        QTest::newRow("exit() from a library") << "exit" << 0 << 3 << said;
        // The library's words have to come before the warning that ends the process, hence the one
        // expected string with both in order.
        QTest::newRow("Qt's fatal warning") << "warning" << int(SIGABRT) << 0 << said + "a warning made fatal\n";
        QTest::newRow("none: the start goes on") << "" << 0 << 0 << said;
    }
    void endedWhileMade()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(QString, err);
        // Declared before the child, so destroyed after it: the folder is there for as long as the
        // child may use it.
        QTemporaryDir runtime;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display, so the child can start on a machine without
        // one.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        // Set for this row alone, since it would make any Qt warning in the other rows abort the
        // child.
        if (how == QLatin1String("warning"))
            env.insert("QT_FATAL_WARNINGS", "1");
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(START_CHILD), {how});
        QVERIFY(child.waitForFinished(30000));
        const QString written = QString::fromLocal8Bit(child.readAllStandardError());
        // Only the beginning is compared, because more may follow, such as the sanitizer's report
        // of a fault.
        QVERIFY2(written.startsWith(err), qPrintable(written));
        // After a crash QProcess gives the signal's number as the exit code. An abort thus
        // compares as SIGABRT, while an exit with 3 counts as 0 here and has its code checked
        // next.
        QCOMPARE(child.exitStatus() == QProcess::CrashExit ? child.exitCode() : 0, signal);
        if (signal == 0)
            QCOMPARE(child.exitCode(), code);
        // "started" is expected only where nothing ends the child; in the other rows any output
        // would mean that it got further than it should.
        QCOMPARE(child.readAllStandardOutput(), QByteArray(how.isEmpty() ? "started\n" : ""));
    }
};

// No application object is made in this process either, so PrepareEnvironment runs under the same
// condition as in the program. The child is awaited with waitForFinished, which needs no event
// loop.
QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
