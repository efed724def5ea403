// The program's command line, run as a user runs it: with no display at all.
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Runs the program with neither an X nor a Wayland display nor a platform
// chosen, in the C locale so that the system's reasons read alike everywhere,
// plus `extra` in its environment. Its runtime folder is a private one, as a
// login session has.
Outcome Run(const QStringList& arguments, const QStringList& extra = {})
{
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("LC_ALL", "C");
    for (const QString& pair : extra)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SINUVEL), arguments);
    if (!program.waitForFinished(30000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// Each pixel of `picture` is a factor × factor block of `written`.
bool IsEnlarged(const QImage& written, const QImage& picture, int factor)
{
    const QImage image = written.convertToFormat(QImage::Format_RGB32);
    if (image.size() != picture.size() * factor)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y / factor));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != source[x / factor])
                return false;
    }
    return true;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Invocations, with `FILE` standing for a file in a fresh folder that
    // also holds a regular file named "regular".
    void invocations_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("button"); // whose picture FILE holds, or -1 for no file
        QTest::addColumn<int>("factor");

        QTest::newRow("render") << QStringList{"--render", "polaire-2", "--output", "FILE"} << 0 << "" << 13 << 1;
        QTest::newRow("render at scale 3")
            << QStringList{"--render", "parametrique-7", "--output", "FILE", "--scale", "3"} << 0 << "" << 6 << 3;
        QTest::newRow("render at scale 8, = form")
            << QStringList{"--render=polaire-9", "--output=FILE", "--scale=8"} << 0 << "" << 20 << 8;
        QTest::newRow("unknown curve")
            << QStringList{"--render", "polaire-10", "--output", "FILE"} << 2
            << "sinuvel: unknown curve 'polaire-10'; sinuvel --list names them\n" << -1 << 1;
        QTest::newRow("scale 0") << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "0"} << 2
                                 << "sinuvel: échelle '0' : un entier de 1 à 8 est attendu\n" << -1 << 1;
        QTest::newRow("scale 9") << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "9"} << 2
                                 << "sinuvel: échelle '9' : un entier de 1 à 8 est attendu\n" << -1 << 1;
        QTest::newRow("scale not a number")
            << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "2x"} << 2
            << "sinuvel: échelle '2x' : un entier de 1 à 8 est attendu\n" << -1 << 1;
        QTest::newRow("no output") << QStringList{"--render", "polaire-1"} << 2
                                   << "sinuvel: --render demande --output FICHIER.png\n" << -1 << 1;
        QTest::newRow("value missing") << QStringList{"--render"} << 2
                                       << "sinuvel: il manque une valeur après '--render'\n" << -1 << 1;
        QTest::newRow("output without render") << QStringList{"--output", "FILE"} << 2
                                               << "sinuvel: --output et --scale ne vont qu’avec --render\n" << -1 << 1;
        QTest::newRow("list and render") << QStringList{"--list", "--render", "polaire-1"} << 2
                                         << "sinuvel: --list et --render ne vont pas ensemble\n" << -1 << 1;
        QTest::newRow("value on a flag") << QStringList{"--list=3"} << 2
                                         << "sinuvel: '--list=3' : cette option ne prend pas de valeur\n" << -1 << 1;
        QTest::newRow("unknown option") << QStringList{"--verbose"} << 2
                                        << "sinuvel: unknown option '--verbose'; sinuvel --help lists the options\n"
                                        << -1 << 1;
        QTest::newRow("Qt's window title") << QStringList{"-qwindowtitle", "X"} << 2
                                           << "sinuvel: unknown option '-qwindowtitle'; sinuvel --help lists the options\n"
                                           << -1 << 1;
        QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << 2
                                       << "sinuvel: unknown option '-platform'; sinuvel --help lists the options\n"
                                       << -1 << 1;
        QTest::newRow("stray argument") << QStringList{"polaire-2"} << 2
                                        << "sinuvel: argument inattendu 'polaire-2'\n" << -1 << 1;
        QTest::newRow("cannot write") << QStringList{"--render", "polaire-2", "--output", "regular/x.png"} << 1
                                      << "sinuvel: cannot write 'DIR/regular/x.png': Not a directory\n" << -1 << 1;
    }
    void invocations()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, err);
        QFETCH(int, button);
        QFETCH(int, factor);
        QTemporaryDir dir;
        QFile regular(dir.filePath("regular"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        const QString file = dir.filePath("curve.png");
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("FILE"), file);
            if (argument.startsWith(QLatin1String("regular/")))
                argument = dir.filePath(argument);
        }

        const Outcome outcome = Run(arguments);

        QCOMPARE(outcome.err, QString(err).replace(QLatin1String("DIR"), dir.path()));
        QCOMPARE(outcome.code, code);
        QCOMPARE(outcome.out, QString());
        const QStringList left = button < 0 ? QStringList{"regular"} : QStringList{"curve.png", "regular"};
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), left);
        if (button >= 0)
            QVERIFY(IsEnlarged(QImage(file, "PNG"), ExpectedForButton(button), factor));
    }

    void textsOnStandardOutput_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("start");
        QTest::newRow("--version") << "--version" << "Sinuvel 1.05\n";
        QTest::newRow("-v") << "-v" << "Sinuvel 1.05\n";
        QTest::newRow("--help") << "--help" << "Usage: sinuvel [option]\n";
        QTest::newRow("-h") << "-h" << "Usage: sinuvel [option]\n";
        QTest::newRow("--list") << "--list" << "parametrique-1    F1         Parametric curve 1: x = cos t";
    }
    void textsOnStandardOutput()
    {
        QFETCH(QString, argument);
        QFETCH(QString, start);
        const Outcome outcome = Run({argument});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.err, QString());
        QVERIFY2(outcome.out.startsWith(start), qPrintable(outcome.out));
        if (argument == QLatin1String("--version"))
            QCOMPARE(outcome.out, start);
    }

    // One line per curve, in panel order: its name, its key, its text.
    void listNamesEveryCurve()
    {
        const QStringList lines = Run({"--list"}).out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(curves::kCurveCount));
        for (int i = 0; i < lines.size(); ++i) {
            const curves::Curve& curve = CurveOfButton(i);
            const QStringList fields = lines[i].split(QLatin1String("  "), Qt::SkipEmptyParts);
            QCOMPARE(fields.value(0).trimmed(), QString::fromLatin1(curve.name));
            QCOMPARE(fields.value(1).trimmed(), QString::fromLatin1(curve.shortcut));
            QVERIFY(lines[i].endsWith(curves::Text(curve)));
        }
    }

    // A picture is written by Qt's own PNG encoder: no image plugin is
    // loaded for it (each costs start-up time and pulls in its libraries).
    void renderLoadsNoImagePlugin()
    {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats");
        if (QDir(plugins).isEmpty())
            QSKIP("no image plugin installed");
        QTemporaryDir dir;
        const Outcome outcome = Run({"--render", "polaire-2", "--output", dir.filePath("p.png")}, {"LD_DEBUG=files"});
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.err.contains(QLatin1String("libQt6Gui")));
        QVERIFY2(!outcome.err.contains(plugins), qPrintable(plugins));
    }

    // Started for its window where no display answers: one line, exit 1.
    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("err");
        QTest::newRow("none set") << QStringList{}
            << "sinuvel: a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        QTest::newRow("X display refuses")
            << QStringList{"DISPLAY=:1997"}
            << "sinuvel: a graphical display is needed, and none answers at DISPLAY=:1997\n";
        QTest::newRow("platform asked for, display unset")
            << QStringList{"QT_QPA_PLATFORM=xcb"}
            << "sinuvel: a graphical display is needed, and DISPLAY is not set\n";
        QTest::newRow("stale Wayland display")
            << QStringList{"WAYLAND_DISPLAY=wayland-stale"}
            << "sinuvel: a graphical display is needed, and none answers at WAYLAND_DISPLAY=wayland-stale\n";
    }
    void noDisplay()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, err);
        const Outcome outcome = Run({}, environment);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.code, 1);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
