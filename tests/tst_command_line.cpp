// The program's command line, run as a user runs it: with no display at all.
#include "curve_description.h"
#include "file_bytes.h"
#include "file_limit.h"
#include "key_sequence.h"
#include "landmarks.h"
#include "pictures.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// What one run of the program left behind, as Run gives it back. The defaults double as the answer
// for a run that timed out or could not start: code -1 and signal 0 match neither an exit code of
// 0, 1 or 2 nor an end by a signal, so a test that compares them fails instead of passing on empty
// output.
struct Outcome {
    int code = -1;  // the exit code, -1 where the program did not exit
    int signal = 0; // the signal that ended it, if one did
    // Kept as raw bytes, since with --output - this is a PNG, a sound or another file, which
    // decoding to text would alter. Standard error is decoded at once, for the tests compare it as
    // messages.
    QByteArray out;
    QString err;
};

// Runs the program with neither an X nor a Wayland display nor a platform
// chosen, in the C locale so that the system's reasons read alike everywhere
// and its messages are the English source texts, plus `extra` in its
// environment ("-NAME" removes NAME). Its runtime folder is a private one, as
// a login session has. `child` runs in the child before the program starts,
// to change its descriptors or limits.
Outcome Run(const QStringList& arguments, const QStringList& extra = {}, const std::function<void()>& child = {})
{
    // Made at the first call and shared by the later ones, then removed when the test program
    // exits. The folder holds no Wayland socket, so a name given in WAYLAND_DISPLAY is looked up
    // here and finds nothing of the real session.
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tester's own settings go first and `extra` is applied last, further down. That order
    // lets a test put back DISPLAY or QT_QPA_PLATFORM with a value of its own, or take away the
    // XDG_RUNTIME_DIR inserted here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("LC_ALL", "C");
    // The text is cut at its first equals sign and the rest stays whole:
    // QT_QPA_PLATFORM=linuxfb:fb=/nonexistent sets QT_QPA_PLATFORM to linuxfb:fb=/nonexistent. A
    // leading minus removes instead, so -XDG_RUNTIME_DIR drops that variable.
    for (const QString& pair : extra) {
        if (pair.startsWith(u'-'))
            env.remove(pair.mid(1));
        else
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    // QProcess calls the modifier after it has connected its own pipes and just before the program
    // is executed. A dup2 onto descriptor 1 there replaces the pipe, and `out` then stays empty.
    // The function runs between fork and exec, so it must keep to async-signal-safe calls such as
    // dup2, close and signal.
    if (child)
        program.setChildProcessModifier(child);
    program.start(QStringLiteral(SINUVEL), arguments);
    // False both when the program is still running after 30 seconds and when it never started.
    // Returning destroys the QProcess, which kills a program still running, so a hang does not
    // outlive its test.
    if (!program.waitForFinished(30000))
        return {};
    // On Unix QProcess gives the signal's number as the exit code when the program was ended by a
    // signal. Exactly one of the two fields is therefore filled from it: an end by SIGPIPE, 13 on
    // Linux, gives code -1 and signal 13, while an exit with 2 gives code 2 and signal 0.
    const bool exited = program.exitStatus() == QProcess::NormalExit;
    return {exited ? program.exitCode() : -1, exited ? 0 : program.exitCode(), program.readAllStandardOutput(),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// The bytes the program writes for a curve into a file of that name in a
// fresh folder.
QByteArray Rendered(const QString& curve, const QString& name, const QStringList& more = {})
{
    // The folder is deleted on return, after the bytes have been read from it. A failed render
    // gives an empty array, so a caller that compares the result with something possibly empty
    // must first check that it is not. The extension in `name` picks the format, unless `more`
    // says otherwise.
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    const Outcome outcome = Run(QStringList{"--render", curve, "--output", file} + more);
    return outcome.code == 0 ? Contents(file) : QByteArray();
}

// A device node made in the test's own folder, never the machine's: the
// reason it cannot be, if so (no privilege, or a folder mounted nodev).
QString MakeDevice(const QString& path, unsigned major, unsigned minor)
{
    // QFile's own encoding of names, so that mknod and open act on the same file that Qt's classes
    // and the program's --output see.
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return QStringLiteral("mknod %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    // Creating the node proves little: on a folder mounted nodev mknod can succeed while opening
    // the node is refused. The trial open finds that here, so the caller can skip the test instead
    // of blaming the program for the error.
    const int probe = ::open(name.constData(), O_WRONLY);
    if (probe < 0)
        return QStringLiteral("open %1: %2 (a folder mounted nodev?)")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(probe);
    // An empty string means the device is there and can be opened for writing. The callers test
    // isEmpty() and pass anything else to QSKIP as the reason.
    return {};
}

// False also when stat fails, so a node that was deleted and one that was replaced by a regular
// file both fail the check made after a render.
bool IsCharacterDevice(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

// Each pixel of `picture` is a factor × factor block of `written`.
bool IsEnlarged(const QImage& written, const QImage& picture, int factor)
{
    // Pixels are compared as whole 32-bit values, so the file's image is first brought to RGB32,
    // whatever depth the PNG was stored in. `picture` is read as QRgb without conversion and must
    // already have 32 bits to a pixel.
    const QImage image = written.convertToFormat(QImage::Format_RGB32);
    // The size is checked before any line is read, which keeps y / factor and x / factor inside
    // `picture`. A file that could not be decoded gives a null image of size 0 × 0 and is turned
    // away here too.
    if (image.size() != picture.size() * factor)
        return false;
    // Integer division maps each written pixel to its source: at factor 3, the pixels with x from
    // 3 to 5 and y from 6 to 8 must all equal the source pixel (1, 2). With factor 1 the loop is a
    // plain comparison of two pictures.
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

// Drives the built program from outside and judges it by its exit code, its two outputs and the
// files it leaves. Qt Test calls a slot named with _data first and then its partner once per row,
// with QFETCH taking the columns by name. Most tests send their arguments through Run, while those
// needing a shell or a mount start their own process. Expected bytes come from the library linked
// into the test or from a second render to a file. A failed check returns from the slot at once,
// so temporary folders are cleaned by their destructors.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Invocations, with `FILE` standing for a file in a fresh folder that
    // also holds a regular file named "regular".
    void invocations_data()
    {
        // The values of a row are streamed in the order these columns are added, and each must
        // have the column's type. A new column therefore means a new value in every row below.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("button"); // whose picture FILE holds, or -1 for no file
        // How many times larger than the plain picture the file must be. It is read when `button`
        // is 0 or more; the rows that expect no file fill in 1.
        QTest::addColumn<int>("factor");

        // Buttons count from 0 through the Cartesian curves and then the polar ones, so the rows
        // name parametrique-7 as 6, polaire-2 as 13 and polaire-9 as 20. A wrong number would
        // compare the file with another curve's picture.
        QTest::newRow("render") << QStringList{"--render", "polaire-2", "--output", "FILE"} << 0 << "" << 13 << 1;
        QTest::newRow("render at scale 3")
            << QStringList{"--render", "parametrique-7", "--output", "FILE", "--scale", "3"} << 0 << "" << 6 << 3;
        // The placeholder sits inside a longer argument here, which works because FILE is replaced
        // wherever it occurs in the text. Scale 8 is the upper limit and must be accepted, as the
        // counterpart of the refused 9.
        QTest::newRow("render at scale 8, = form")
            << QStringList{"--render=polaire-9", "--output=FILE", "--scale=8"} << 0 << "" << 20 << 8;
        // From here many rows expect a refusal: exit code 2 for a command line that is wrong, exit
        // code 1 where the system refuses a write. The message is compared to its last character,
        // newline included, and -1 demands that no picture was left behind.
        QTest::newRow("unknown curve") << QStringList{"--render", "polaire-10", "--output", "FILE"} << 2
                                       << "sinuvel: unknown curve 'polaire-10'; sinuvel --list names them\n"
                                       << -1 << 1;
        QTest::newRow("scale 0") << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "0"} << 2
                                 << "sinuvel: scale '0': a whole number from 1 to 8 is expected\n"
                                 << -1 << 1;
        QTest::newRow("scale 9") << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "9"} << 2
                                 << "sinuvel: scale '9': a whole number from 1 to 8 is expected\n"
                                 << -1 << 1;
        // The value begins with a valid digit. It must be refused as a whole, not read as 2 with
        // the rest dropped.
        QTest::newRow("scale not a number") << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", "2x"}
                                            << 2 << "sinuvel: scale '2x': a whole number from 1 to 8 is expected\n"
                                            << -1 << 1;
        QTest::newRow("no output") << QStringList{"--render", "polaire-1"} << 2
                                   << "sinuvel: --render needs --output FILE\n"
                                   << -1 << 1;
        QTest::newRow("value missing") << QStringList{"--render"} << 2
                                       << "sinuvel: a value is missing after '--render'\n"
                                       << -1 << 1;
        QTest::newRow("output without render")
            << QStringList{"--output", "FILE"} << 2 << "sinuvel: --output goes only with --render\n"
            << -1 << 1;
        QTest::newRow("scale without render")
            << QStringList{"--scale", "2"} << 2 << "sinuvel: --scale goes only with --render\n"
            << -1 << 1;
        QTest::newRow("list and render") << QStringList{"--list", "--render", "polaire-1"} << 2
                                         << "sinuvel: --list and --render do not go together\n"
                                         << -1 << 1;
        QTest::newRow("list and output") << QStringList{"--list", "--output", "FILE"} << 2
                                         << "sinuvel: --list and --output do not go together\n"
                                         << -1 << 1;
        // Two things are wrong here, the pairing and a scale outside 1 to 8. The expected message
        // fixes which is reported: the pairing comes before the check of the value.
        QTest::newRow("list and scale 99")
            << QStringList{"--list", "--scale", "99"} << 2 << "sinuvel: --list and --scale do not go together\n"
            << -1 << 1;
        QTest::newRow("help and version")
            << QStringList{"--help", "--version"} << 2 << "sinuvel: --help and --version do not go together\n"
            << -1 << 1;
        // A clash names the options as they were typed, so the short -v appears in the message. A
        // repetition does not: the row for -h and --help expects the long name.
        QTest::newRow("render and version") << QStringList{"--render", "polaire-1", "--output", "FILE", "-v"} << 2
                                            << "sinuvel: --render and -v do not go together\n"
                                            << -1 << 1;
        QTest::newRow("render twice") << QStringList{"--render",  "polaire-1", "--render",
                                                     "polaire-2", "--output",  "FILE"}
                                      << 2 << "sinuvel: --render is given more than once\n"
                                      << -1 << 1;
        QTest::newRow("output twice") << QStringList{"--render", "polaire-1", "--output", "FILE", "--output=FILE"} << 2
                                      << "sinuvel: --output is given more than once\n"
                                      << -1 << 1;
        QTest::newRow("scale twice") << QStringList{"--render", "polaire-1", "--output", "FILE",
                                                    "--scale",  "2",         "--scale",  "3"}
                                     << 2 << "sinuvel: --scale is given more than once\n"
                                     << -1 << 1;
        // The two spellings count as one option, so giving both is a repetition and not a clash of
        // two options.
        QTest::newRow("-h and --help") << QStringList{"-h", "--help"} << 2
                                       << "sinuvel: --help is given more than once\n"
                                       << -1 << 1;
        QTest::newRow("value on a flag") << QStringList{"--list=3"} << 2
                                         << "sinuvel: '--list=3': this option takes no value\n"
                                         << -1 << 1;
        QTest::newRow("describe an unknown curve") << QStringList{"--describe", "polaire-10"} << 2
                                                   << "sinuvel: unknown curve 'polaire-10'; sinuvel --list names them\n"
                                                   << -1 << 1;
        QTest::newRow("describe and render")
            << QStringList{"--describe", "polaire-2", "--render", "polaire-2", "--output", "FILE"} << 2
            << "sinuvel: --describe and --render do not go together\n"
            << -1 << 1;
        QTest::newRow("describe without a curve")
            << QStringList{"--describe"} << 2 << "sinuvel: a value is missing after '--describe'\n"
            << -1 << 1;
        QTest::newRow("unknown option") << QStringList{"--verbose"} << 2
                                        << "sinuvel: unknown option '--verbose'; sinuvel --help lists the options\n"
                                        << -1 << 1;
        // Qt's GUI application classes take options such as -qwindowtitle and -platform out of the
        // argument list for themselves. This row and the next require that the program refuses
        // them like any other unknown option.
        QTest::newRow("Qt's window title")
            << QStringList{"-qwindowtitle", "X"} << 2
            << "sinuvel: unknown option '-qwindowtitle'; sinuvel --help lists the options\n"
            << -1 << 1;
        QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << 2
                                       << "sinuvel: unknown option '-platform'; sinuvel --help lists the options\n"
                                       << -1 << 1;
        QTest::newRow("landmarks of an unknown curve") << QStringList{"--landmarks", "cercle"} << 2
                                                       << "sinuvel: unknown curve 'cercle'; sinuvel --list names them\n"
                                                       << -1 << 1;
        QTest::newRow("landmarks without a curve")
            << QStringList{"--landmarks"} << 2 << "sinuvel: a value is missing after '--landmarks'\n"
            << -1 << 1;
        QTest::newRow("landmarks and render")
            << QStringList{"--landmarks", "polaire-1", "--render", "polaire-1", "--output", "FILE"} << 2
            << "sinuvel: --landmarks and --render do not go together\n"
            << -1 << 1;
        QTest::newRow("landmarks and output") << QStringList{"--landmarks=polaire-1", "--output", "FILE"} << 2
                                              << "sinuvel: --landmarks and --output do not go together\n"
                                              << -1 << 1;
        QTest::newRow("landmarks twice") << QStringList{"--landmarks", "polaire-1", "--landmarks", "polaire-2"} << 2
                                         << "sinuvel: --landmarks is given more than once\n"
                                         << -1 << 1;
        QTest::newRow("stray argument") << QStringList{"polaire-2"} << 2 << "sinuvel: unexpected argument 'polaire-2'\n"
                                        << -1 << 1;
        // DIR stands for the test's folder in the arguments and in the expected message alike, so
        // the path echoed by the program can be compared exactly. The known formats are listed by
        // extension and in a fixed order; adding one changes this text.
        QTest::newRow("unknown extension") << QStringList{"--render", "polaire-2", "--output", "DIR/a.jpg"} << 2
                                           << "sinuvel: 'DIR/a.jpg': unknown extension .jpg; the formats known are "
                                              ".png, .pdf, .svg, .wav, .txt, .brf\n"
                                           << -1 << 1;
        QTest::newRow("scale with a PDF")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.pdf", "--scale", "2"} << 2
            << "sinuvel: --scale does not apply to PDF files, which are sharp at any size\n"
            << -1 << 1;
        // Scale 1 is what a render without --scale gives, yet it is refused too: what counts is
        // that the option was given, not its value. The capital extension also shows that formats
        // are recognised whatever the letters' case.
        QTest::newRow("scale 1 with an SVG")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.SVG", "--scale", "1"} << 2
            << "sinuvel: --scale does not apply to SVG files, which are sharp at any size\n"
            << -1 << 1;
        QTest::newRow("scale with a WAV")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.wav", "--scale", "1"} << 2
            << "sinuvel: --scale does not apply to WAV files, which hold a sound\n"
            << -1 << 1;
        // The output has no name to take a format from, so the refusal must follow from --format
        // alone. It must also come before any braille is written, since the test requires standard
        // output to be empty.
        QTest::newRow("scale with braille")
            << QStringList{"--render", "polaire-2", "--output", "-", "--format", "braille", "--scale", "1"} << 2
            << "sinuvel: --scale does not apply to Braille files, whose braille cells have a fixed size\n"
            << -1 << 1;
        QTest::newRow("scale with a BRF")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.brf", "--scale", "2"} << 2
            << "sinuvel: --scale does not apply to BRF files, whose braille cells have a fixed size\n"
            << -1 << 1;
        // --format names the format of a name that names none; one whose
        // extension names another is refused.
        QTest::newRow("format of the name's own extension")
            << QStringList{"--render", "polaire-2", "--output", "FILE", "--format", "PNG"} << 0 << "" << 13 << 1;
        // An extension that names a format wins over --format, and a contradiction is refused
        // rather than settled. This row and the next also hold the article that goes with each
        // format: a WAV file, an SVG file.
        QTest::newRow("format against the extension")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.png", "--format", "wav"} << 2
            << "sinuvel: 'DIR/a.png' is not the name of a WAV file; --format is for a name without an extension\n"
            << -1 << 1;
        QTest::newRow("format svg against the extension")
            << QStringList{"--render", "polaire-2", "--output", "DIR/a.png", "--format", "svg"} << 2
            << "sinuvel: 'DIR/a.png' is not the name of an SVG file; --format is for a name without an extension\n"
            << -1 << 1;
        // The names --format takes differ from the extensions in one place: braille is the name
        // here, while the file's extension is .txt.
        QTest::newRow("unknown format")
            << QStringList{"--render", "polaire-2", "--output", "-", "--format", "jpg"} << 2
            << "sinuvel: format 'jpg': one of png, pdf, svg, wav, braille, brf is expected\n"
            << -1 << 1;
        QTest::newRow("format without render")
            << QStringList{"--format", "wav"} << 2 << "sinuvel: --format goes only with --render\n"
            << -1 << 1;
        QTest::newRow("scale with --format svg")
            << QStringList{"--render", "polaire-2", "--output", "-", "--format", "svg", "--scale", "2"} << 2
            << "sinuvel: --scale does not apply to SVG files, which are sharp at any size\n"
            << -1 << 1;
        // The parent folder in this path is a regular file, so the system itself refuses the write
        // with its reason for ENOTDIR, and the exit code is 1. The argument is written as a
        // relative path; the test makes it absolute, hence DIR in the message.
        QTest::newRow("cannot write") << QStringList{"--render", "polaire-2", "--output", "regular/x.png"} << 1
                                      << "sinuvel: cannot write 'DIR/regular/x.png': Not a directory\n"
                                      << -1 << 1;
        // Echoed as escapes: raw, the newline would split the message and
        // the escape sequence retitle the user's terminal.
        QTest::newRow("newline, ESC and BEL in a curve's name")
            << QStringList{"--render", "polaire-2\n\x1b]0;owned\a", "--output", "FILE"} << 2
            << "sinuvel: unknown curve 'polaire-2\\n\\x1b]0;owned\\x07'; sinuvel --list names them\n"
            << -1 << 1;
        // The C++ hexadecimal escape takes as many hex digits as follow it, and it ends properly
        // here because the bracket is not one. A digit or a letter from a to f in that place would
        // be swallowed into the character.
        QTest::newRow("escape sequence in an option")
            << QStringList{"--\x1b[2J"} << 2
            << "sinuvel: unknown option '--\\x1b[2J'; sinuvel --help lists the options\n"
            << -1 << 1;
        QTest::newRow("C1 control and line separator in a scale")
            << QStringList{"--render", "polaire-1", "--output", "FILE", "--scale", QString::fromUtf16(u"2\u009b\u2028")}
            << 2 << "sinuvel: scale '2\\x9b\\u2028': a whole number from 1 to 8 is expected\n"
            << -1 << 1;
    }
    void invocations()
    {
        // QFETCH makes a local copy, so the placeholders can be replaced in place below without
        // touching the row's own data.
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, err);
        QFETCH(int, button);
        QFETCH(int, factor);
        QTemporaryDir dir;
        // Serves two purposes: it is the path component that cannot be a folder in the row about
        // failed writes, and its name in the listing at the end shows that the listing works where
        // no picture is expected.
        QVERIFY(Put(dir.filePath("regular"), {}));
        const QString file = dir.filePath("curve.png");
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("FILE"), file);
            argument.replace(QLatin1String("DIR"), dir.path());
            // The program inherits the test's working directory, not the temporary folder. A
            // relative path would be looked up in the wrong place, so it is made absolute here.
            if (argument.startsWith(QLatin1String("regular/")))
                argument = dir.filePath(argument);
        }

        const Outcome outcome = Run(arguments);

        // Compared before the exit code, because a failed check ends the test: when the program
        // refuses something unexpectedly, the report then shows its message and not just a number.
        QCOMPARE(outcome.err, QString(err).replace(QLatin1String("DIR"), dir.path()));
        QCOMPARE(outcome.code, code);
        QCOMPARE(outcome.out, QByteArray());
        // The complete contents of the folder, in the order entryList sorts them by default, which
        // is by name. Hidden files are asked for so that a temporary file left beside the picture
        // would show up as an extra entry.
        const QStringList left = button < 0 ? QStringList{"regular"} : QStringList{"curve.png", "regular"};
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), left);
        if (button >= 0) {
            // The format is named, so the file is decoded as a PNG and not as whatever its bytes
            // or its name might suggest.
            const QImage written = QImageReader(file, "png").read();
            QVERIFY(IsEnlarged(written, ExpectedForButton(button), factor));
            // 96·N dpi: 18.5 cm wide at every scale.
            QCOMPARE(written.dotsPerMeterX(), 3780 * factor);
            // PNG stores resolution in pixels per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
            // At scale 3 the picture has 2100 pixels at 11340 per metre, which is 0.185 m, the
            // same as 700 pixels at 3780.
            QCOMPARE(written.dotsPerMeterY(), 3780 * factor);
        }
    }

    void textsOnStandardOutput_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("start");
        QTest::newRow("--version") << "--version"
                                   << "Sinuvel 1.05\n";
        QTest::newRow("-v") << "-v"
                            << "Sinuvel 1.05\n";
        // The synopsis alone; the help text goes on after it, and the test looks at the beginning
        // of the output. A new option that belongs in the synopsis must be added here as well.
        const QString usage = "Usage: sinuvel\n"
                              "       sinuvel --help | --version | --list | --landmarks CURVE\n"
                              "       sinuvel --describe CURVE\n"
                              "       sinuvel --render CURVE --output FILE [--scale N] [--format FORMAT]\n";
        QTest::newRow("--help") << "--help" << usage;
        QTest::newRow("-h") << "-h" << usage;
        QTest::newRow("--list") << "--list"
                                << "parametrique-1    F1         Parametric curve 1: x = cos t";
    }
    void textsOnStandardOutput()
    {
        QFETCH(QString, argument);
        QFETCH(QString, start);
        const Outcome outcome = Run({argument});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.err, QString());
        const QString out = QString::fromLocal8Bit(outcome.out);
        QVERIFY2(out.startsWith(start), qPrintable(out));
        // The version is the text that must be complete with nothing after it. For the help and
        // the list a matching start is enough.
        if (argument == QLatin1String("--version"))
            QCOMPARE(out, start);
    }

    // --describe prints the curve's long description, what a file written
    // carries, and its landmarks, numbered.
    void describe()
    {
        // FindByName gives a pointer that is dereferenced unchecked, so the name must be one of
        // the catalogue's.
        const curves::Curve& curve = *curves::FindByName("polaire-2");
        const Outcome outcome = Run({"--describe", "polaire-2"});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.code, 0);
        const QStringList lines = QString::fromUtf8(outcome.out).split(u'\n');
        QCOMPARE(lines.first(), qtlayer::LongDescription(curve, curves::Describe(curve)));
        // The whole output, line by line. The empty string appended is what split leaves after a
        // final newline, so this also demands that the last line ends in one newline with nothing
        // following it.
        QCOMPARE(lines, qtlayer::DescriptionLines(curve) << QString());
        // The lines compared above are computed by the library during the test, and would follow a
        // change of its wording. This one is spelled out, so such a change is noticed.
        QCOMPARE(lines[1], QStringLiteral("Landmark 1 of 50: start of the curve, rightmost point, tip. θ 0: r 1.25"));
    }

    // One line per curve, in panel order: its name, its key, its text.
    void listNamesEveryCurve()
    {
        // Empty parts are skipped, which drops the piece after the last newline. If the program
        // failed and printed nothing, the count of lines would be 0 and the next check would fail.
        const QStringList lines = QString::fromLocal8Bit(Run({"--list"}).out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(curves::kCurveCount));
        for (int i = 0; i < lines.size(); ++i) {
            const curves::Curve& curve = CurveOfButton(i);
            // The columns are padded with spaces, so they are cut at pairs of spaces and the empty
            // pieces dropped. Between F1 and the text of the first line stand nine spaces: four
            // pairs and one left over, which then begins the next field. That is why the fields
            // are trimmed.
            const QStringList fields = lines[i].split(QLatin1String("  "), Qt::SkipEmptyParts);
            QCOMPARE(fields.value(0).trimmed(), QString::fromLatin1(curve.name));
            QCOMPARE(fields.value(1).trimmed(),
                     QKeySequence(qtlayer::KeyOf(curve.key)).toString(QKeySequence::PortableText));
            // The text is compared from the end of the line, not as a third field: a space left
            // over from the padding may come before it, and a pair of spaces within it would split
            // it.
            QVERIFY(lines[i].endsWith(qtlayer::Text(curve)));
        }
    }

    // A header, then a line for each landmark the library finds: its
    // sample, keywords, parameter, x and y read back to the same doubles,
    // column and row.
    void landmarks_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("first");
        // These first lines are written out as literals, so the format of the numbers is fixed as
        // well as their values: the shortest plain decimals, never an exponent, and several
        // keywords joined by a comma.
        QTest::newRow("polar") << "polaire-1"
                               << "0\tstart,centre\t0.0001\t0.0020999999580000005\t"
                                  "0.00000020999999650000004\t349\t349";
        QTest::newRow("Cartesian") << "parametrique-1"
                                   << "0\tstart\t0\t1\t1\t469\t469";
        // Column 80349 is far beyond the 700 pixels of the picture. A landmark keeps the position
        // it was computed at and is not clipped to the edge.
        QTest::newRow("off the picture") << "polaire-9"
                                         << "0\tstart\t0.0001\t10000.00055000002\t1.0000000583333357\t80349\t357";
    }
    void landmarks()
    {
        QFETCH(QString, curve);
        QFETCH(QString, first);
        const Outcome outcome = Run({"--landmarks", curve});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.err, QString());
        // Splitting leaves one empty string after the final newline. With the header that makes
        // two lines more than there are landmarks, which is what the count below expects.
        const QStringList lines = QString::fromUtf8(outcome.out).split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("index\tlandmarks\tparameter\tx\ty\tcolumn\trow"));
        QCOMPARE(lines.value(1), first);
        QCOMPARE(lines.last(), QString());
        const std::vector<curves::CurveSample> samples = curves::SamplesOf(*curves::FindByName(curve.toStdString()));
        const std::vector<curves::Landmark> landmarks = curves::LandmarksOf(samples);
        QCOMPARE(lines.size(), int(landmarks.size()) + 2);
        for (std::size_t i = 0; i < landmarks.size(); ++i) {
            const QStringList fields = lines[int(i) + 1].split(u'\t');
            QCOMPARE(fields.size(), 7);
            // A landmark holds an index into the samples, not a sample of its own, so both lists
            // must come from the same curve. The parameter, coordinates and pixel are looked up
            // through that index.
            const curves::CurveSample& s = samples[landmarks[i].index];
            QStringList keywords;
            // The keywords are gathered in the order of the marks' numbers, so the program must
            // print them in that order too: a sample that is both start and centre gives
            // start,centre and not the reverse.
            for (std::size_t m = 0; m < curves::kMarkCount; ++m)
                if (landmarks[i].Is(curves::Mark(m)))
                    keywords << curves::kMarkKeywords[m];
            QCOMPARE(fields[0].toULongLong(), landmarks[i].index);
            QCOMPARE(fields[1], keywords.join(u','));
            QCOMPARE(fields[2].toDouble(), s.parameter);
            QCOMPARE(fields[3].toDouble(), s.x);
            QCOMPARE(fields[4].toDouble(), s.y);
            QCOMPARE(fields[5].toInt(), s.pixel.x);
            QCOMPARE(fields[6].toInt(), s.pixel.y);
        }
    }

    // PDF and SVG from the command line's application, which has no
    // fonts: drawn at 96 dpi, each is the picture.
    void vectorFiles_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("draw"); // the tool and its options, the file and the PNG to write follow
        // The resolution of 96 dpi turns one pixel of the picture into one pixel of the drawing,
        // and without antialiasing no grey appears at the edges. With -singlefile the output gets
        // no page number, just the extension .png.
        QTest::newRow("PDF") << "pdf"
                             << QStringList{"pdftocairo", "-png", "-r", "96", "-antialias", "none", "-singlefile"};
        QTest::newRow("SVG") << "svg" << QStringList{"rsvg-convert", "--output"};
    }
    void vectorFiles()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, draw);
        if (QStandardPaths::findExecutable(draw[0]).isEmpty())
            QSKIP(qPrintable(draw[0] + " is not installed"));
        QTemporaryDir dir;
        const QString file = dir.filePath("polaire-4." + extension);
        const Outcome outcome = Run({"--render", "polaire-4", "--output", file});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.code, 0);
        QProcess tool;
        // The tools take their arguments in opposite orders. pdftocairo wants the input and then a
        // name to which it adds .png itself; rsvg-convert has --output as its last fixed option,
        // so the full name of the PNG must come directly after it.
        if (extension == QLatin1String("pdf"))
            tool.start(draw[0], draw.mid(1) + QStringList{file, dir.filePath("drawn")});
        else
            tool.start(draw[0], draw.mid(1) + QStringList{dir.filePath("drawn.png"), file});
        // The wait comes first in the condition, because the exit code means nothing until the
        // tool has ended.
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        // polaire-4 is button 15, and factor 1 asks for equality pixel by pixel. If the tool wrote
        // nothing, the image is null and its size already differs.
        QVERIFY(IsEnlarged(QImage(dir.filePath("drawn.png")), ExpectedForButton(15), 1));
    }

    // A .wav file is the curve's sound, the samples the window plays,
    // written whole.
    void soundFile_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("name");
        QTest::newRow("polaire-4") << "polaire-4"
                                   << "polaire-4.wav";
        QTest::newRow("upper case") << "parametrique-7"
                                    << "P7.WAV";
    }
    void soundFile()
    {
        QFETCH(QString, curve);
        QFETCH(QString, name);
        // The expected file is built in the test by the library's own chain: the curve's pixels
        // are swept, turned into sound and wrapped as a WAV file. A difference therefore lies in
        // how the command line chose the format or wrote the bytes.
        const std::string wav = curves::WavFile(
            curves::SoundOf(curves::SweepPixels(*curves::FindByName(curve.toStdString()))));
        // The length is passed explicitly because a WAV file contains zero bytes, at which a plain
        // C string would end.
        QCOMPARE(Rendered(curve, name), QByteArray(wav.data(), qsizetype(wav.size())));
    }

    // A picture is written by Qt's own PNG encoder: no image plugin is
    // loaded for it (each costs start-up time and pulls in its libraries).
    void renderLoadsNoImagePlugin()
    {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats");
        // QDir counts a folder that does not exist as empty, so this covers both cases. Without
        // plugins to load the test would pass whatever the program did, and it is skipped instead.
        if (QDir(plugins).isEmpty())
            QSKIP("no image plugin installed");
        QTemporaryDir dir;
        // LD_DEBUG=files makes glibc's dynamic linker report on standard error each library it
        // loads, plugins opened at run time included. Standard error is therefore not expected to
        // be empty here.
        const Outcome outcome = Run({"--render", "polaire-2", "--output", dir.filePath("p.png")}, {"LD_DEBUG=files"});
        QCOMPARE(outcome.code, 0);
        // Shows that the report was really produced and read. Without this check, a system where
        // LD_DEBUG does nothing would pass the next one for lack of any text.
        QVERIFY(outcome.err.contains(QLatin1String("libQt6Gui")));
        QVERIFY2(!outcome.err.contains(plugins), qPrintable(plugins));
    }

    // "-" is standard output, as gnuplot and ImageMagick take it, and
    // /dev/stdout is written into rather than replaced: either way the bytes
    // are those of the file a render writes, in any format --format names.
    void standardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("same"); // the render to a file that writes the same bytes
        QTest::newRow("-") << QStringList{"--render", "polaire-4", "--output", "-"}
                           << QStringList{"polaire-4", "x.png"};
        // In `same` the first two entries are the curve and the file's name, and what follows are
        // further options handed on unchanged. The scale must be repeated there or the two
        // pictures would differ in size.
        QTest::newRow("-, = form, scale 3") << QStringList{"--render=parametrique-11", "--output=-", "--scale=3"}
                                            << QStringList{"parametrique-11", "x.png", "--scale", "3"};
        QTest::newRow("/dev/stdout") << QStringList{"--render", "polaire-9", "--output", "/dev/stdout"}
                                     << QStringList{"polaire-9", "x.png"};
        QTest::newRow("- as a sound") << QStringList{"--render", "polaire-4", "--output", "-", "--format", "wav"}
                                      << QStringList{"polaire-4", "x.wav"};
        QTest::newRow("- as an SVG") << QStringList{"--render", "polaire-4", "--output", "-", "--format=svg"}
                                     << QStringList{"polaire-4", "x.svg"};
        QTest::newRow("- as braille") << QStringList{"--render", "polaire-2", "--output", "-", "--format", "Braille"}
                                      << QStringList{"polaire-2", "x.txt"};
        QTest::newRow("- as a BRF") << QStringList{"--render", "polaire-2", "--output", "-", "--format", "brf"}
                                    << QStringList{"polaire-2", "x.brf"};
    }
    void standardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, same);
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.code, 0);
        const QByteArray file = Rendered(same[0], same[1], same.mid(2));
        // Rendered gives an empty array when its render fails. Without this check, two failures
        // that both wrote nothing would compare as equal.
        QVERIFY(!file.isEmpty());
        QVERIFY(outcome.out == file);
    }

    // A picture is not for a terminal's eyes.
    void standardOutputRefusedOnATerminal()
    {
        int master = -1, slave = -1;
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            QSKIP("no pseudo-terminal to try with");
        // The slave end takes the place of QProcess's pipe as descriptor 1, so the program sees a
        // terminal there. Both ends stay open in the test until the program has ended; closing the
        // master earlier would hang up the terminal.
        const Outcome outcome = Run({"--render", "polaire-4", "--output", "-"}, {}, [slave] { ::dup2(slave, 1); });
        ::close(master);
        ::close(slave);
        QCOMPARE(outcome.err,
                 QStringLiteral("sinuvel: standard output is a terminal: name a file with --output, or redirect it\n"));
        // Refused as a wrong command line with 2, before any writing is tried, and not as a failed
        // write with 1.
        QCOMPARE(outcome.code, 2);
    }

    // An existing device or FIFO is written into, never replaced by a
    // regular file; the nodes are made in the test's own folder.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::newRow("null device") << "null" << 0 << "";
        QTest::newRow("full device") << "full" << 1 << "sinuvel: cannot write 'NODE': No space left on device\n";
        QTest::newRow("FIFO with a reader") << "fifo" << 0 << "";
    }
    void specialFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString node = dir.filePath(kind);
        QProcess reader;
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(node).constData(), 0600) == 0);
            reader.start(QStringLiteral("cat"), {node});
            // The reader is started before the program because opening a FIFO for writing needs a
            // reader at the other end. cat reads until the writer closes, so it ends by itself
            // once the picture has been passed on.
            QVERIFY(reader.waitForStarted());
        } else if (const QString why = MakeDevice(node, 1, kind == QLatin1String("null") ? 3 : 7); !why.isEmpty()) {
            // MakeDevice's reason is not empty, so the node is missing or cannot be opened, as
            // happens without the privilege to make one. Device number 1, 3 is the null device and
            // 1, 7 the full one.
            QSKIP(qPrintable(why));
        }

        const Outcome outcome = Run({"--render", "polaire-2", "--output", node});

        QCOMPARE(outcome.err, QString(err).replace(QLatin1String("NODE"), node));
        QCOMPARE(outcome.code, code);
        if (kind == QLatin1String("fifo")) {
            QVERIFY(reader.waitForFinished(30000));
            // The node's name, fifo, has no extension and no --format is given, and the bytes must
            // still be those of a PNG: that is the format when nothing names another.
            QVERIFY(reader.readAllStandardOutput() == Rendered("polaire-2", "x.png"));
            // isFile is true for regular files, so a FIFO that still exists fails it. Replacing
            // the node by a file holding the picture would be caught here.
            QVERIFY(QFileInfo(node).exists() && !QFileInfo(node).isFile());
        } else {
            QVERIFY(IsCharacterDevice(node));
        }
        // QDir::System is needed to have devices and FIFOs listed at all. The single entry also
        // shows that no temporary file was left beside the node.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{kind});
    }

    // What goes to standard output is checked like a file: a full device, a
    // pipe whose reader has gone or a closed descriptor is a failure. With
    // SIGPIPE at its default a reader that stops early ends the program
    // quietly, as it ends GNU tools.
    void standardOutputErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("into");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("err");
        const QString full = "sinuvel: write error: No space left on device\n";
        const QStringList render{"--render", "polaire-4", "--output", "-"};
        QTest::newRow("--list into a full device") << QStringList{"--list"} << "full" << 1 << 0 << full;
        QTest::newRow("--help into a full device") << QStringList{"--help"} << "full" << 1 << 0 << full;
        QTest::newRow("--version into a full device") << QStringList{"--version"} << "full" << 1 << 0 << full;
        QTest::newRow("--landmarks into a full device")
            << QStringList{"--landmarks", "polaire-4"} << "full" << 1 << 0 << full;
        QTest::newRow("picture into a full device") << render << "full" << 1 << 0 << full;
        // With SIGPIPE at its default the program does not get to exit or to write a message: the
        // signal ends it, and Run reports code -1 and the signal.
        QTest::newRow("--list into a closed pipe")
            << QStringList{"--list"} << "closed pipe" << -1 << int(SIGPIPE) << "";
        QTest::newRow("picture into a closed pipe") << render << "closed pipe" << -1 << int(SIGPIPE) << "";
        QTest::newRow("--list into a closed pipe, SIGPIPE ignored")
            << QStringList{"--list"} << "closed pipe, SIGPIPE ignored" << 1 << 0
            << "sinuvel: write error: Broken pipe\n";
        QTest::newRow("picture into a closed pipe, SIGPIPE ignored")
            << render << "closed pipe, SIGPIPE ignored" << 1 << 0 << "sinuvel: write error: Broken pipe\n";
        // Whatever the program opens first must not become standard output.
        QTest::newRow("--version with standard output closed")
            << QStringList{"--version"} << "closed" << 1 << 0 << "sinuvel: write error: Bad file descriptor\n";
    }
    void standardOutputErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, into);
        QFETCH(int, code);
        QFETCH(int, signal);
        QFETCH(QString, err);
        QTemporaryDir dir;
        // -1 stands for a standard output that is to be closed. The rows that need a real
        // descriptor replace it below.
        int target = -1;
        int pipeEnds[2] = {-1, -1};
        if (into == QLatin1String("full")) {
            if (const QString why = MakeDevice(dir.filePath("full"), 1, 7); !why.isEmpty())
                QSKIP(qPrintable(why));
            target = ::open(QFile::encodeName(dir.filePath("full")).constData(), O_WRONLY);
        } else if (into.startsWith(QLatin1String("closed pipe"))) {
            QVERIFY(::pipe(pipeEnds) == 0);
            ::close(pipeEnds[0]);
            // The reading end was closed before the program starts, so its very first write meets
            // a broken pipe and the result does not depend on timing.
            target = pipeEnds[1];
        }
        const bool ignorePipe = into.endsWith(QLatin1String("ignored"));
        const Outcome outcome = Run(arguments, {}, [target, ignorePipe] {
            // Set in both cases, since an ignored signal stays ignored across exec: a test started
            // with SIGPIPE ignored would otherwise pass that on and change the result of the rows
            // that expect the signal.
            std::signal(SIGPIPE, ignorePipe ? SIG_IGN : SIG_DFL);
            if (target >= 0)
                ::dup2(target, 1);
            else
                ::close(1);
        });
        if (target >= 0)
            ::close(target);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.code, code);
        QCOMPARE(outcome.signal, signal);
    }

    // /dev/stdout and /dev/fd/1 mean what "-" means, whatever descriptor 1
    // is: a socket is written into, a terminal refused, a closed
    // descriptor a write error (never the /dev/null put in its place).
    void standardOutputNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("into");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        // Three names and three situations make nine rows, with the same expected result for each
        // name. A row's title must carry the name to stay unique.
        for (const char* name : {"-", "/dev/stdout", "/dev/fd/1"}) {
            QTest::addRow("%s into a socket", name) << name << "socket" << 0 << "";
            QTest::addRow("%s on a terminal", name)
                << name << "terminal" << 2
                << "sinuvel: standard output is a terminal: name a file with --output, or redirect it\n";
            QTest::addRow("%s closed", name) << name << "closed" << 1 << "sinuvel: write error: Bad file descriptor\n";
        }
    }
    void standardOutputNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, into);
        QFETCH(int, code);
        QFETCH(QString, err);
        // The first end stays with the test and the second becomes the program's standard output.
        // For a closed descriptor both remain -1, which the code below reads as nothing to connect
        // and nothing to close.
        int ends[2] = {-1, -1};
        if (into == QLatin1String("socket"))
            QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0);
        else if (into == QLatin1String("terminal") && ::openpty(&ends[0], &ends[1], nullptr, nullptr, nullptr) != 0)
            QSKIP("no pseudo-terminal to try with");
        const int target = ends[1];
        const Outcome outcome = Run({"--render", "polaire-2", "--output", name}, {}, [target] {
            if (target >= 0)
                ::dup2(target, 1);
            else
                ::close(1);
        });
        // The socket is read after the program has ended, so the whole picture has to fit in the
        // socket's buffer. A larger one would leave the program waiting in its write until Run
        // gives up.
        QByteArray received;
        if (ends[0] >= 0) {
            ::close(ends[1]);
            // The test's own copy of the writing end has just been closed. While it was open, read
            // would never report the end of the data and this loop would wait for ever after the
            // last byte.
            if (into == QLatin1String("socket")) {
                char buffer[4096];
                ssize_t count;
                while ((count = ::read(ends[0], buffer, sizeof buffer)) > 0)
                    received.append(buffer, count);
            }
            ::close(ends[0]);
        }
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.code, code);
        // On success the bytes must be those of a render to a file; on any failure nothing may
        // have arrived, not even the beginning of a picture.
        QVERIFY(received == (code == 0 ? Rendered("polaire-2", "x.png") : QByteArray()));
    }

    // A name whose bytes are not UTF-8 would be written under another name,
    // U+FFFD in place of each bad byte: it is refused, and nothing written.
    void nameNotUtf8()
    {
        // Run cannot be used here: it passes its arguments as QStrings, which hold text and not
        // arbitrary bytes. The shell's printf makes the two bytes from their octal numbers, 377
        // and 376, shown as \xff and \xfe in the message.
        QTemporaryDir dir;
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(dir.path());
        // The argument after the script becomes the shell's $0, here the program's path. With exec
        // the program takes the shell's place, so the exit code and standard error read below are
        // its own.
        shell.start("sh", {"-c", "exec \"$0\" --render polaire-2 --output \"$(printf '\\377\\376.png')\"",
                           QStringLiteral(SINUVEL)});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(QString::fromLocal8Bit(shell.readAllStandardError()),
                 QStringLiteral("sinuvel: '\\xff\\xfe.png' is not valid UTF-8, as every argument must be\n"));
        QCOMPARE(shell.exitCode(), 2);
        // The shell was started in this folder and the name is relative, so a file written under
        // any substitute name would appear here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // Links that go round in a loop lead to no file: as the shell's > does,
    // the program says so and leaves the links as they were.
    void linkLoop()
    {
        QTemporaryDir dir;
        // QFile::link takes the target first and the link's name second. The targets are relative
        // to the links' own folder: a leads to b and b back to a.
        QVERIFY(QFile::link("b", dir.filePath("a")) && QFile::link("a", dir.filePath("b")));
        const Outcome outcome = Run({"--render", "polaire-2", "--output", dir.filePath("a")});
        QCOMPARE(outcome.err, QStringLiteral("sinuvel: cannot write '%1': Too many levels of symbolic links\n")
                                  .arg(dir.filePath("a")));
        QCOMPARE(outcome.code, 1);
        // symLinkTarget gives an absolute path even for a relative link, hence the folder in the
        // expected value. A link replaced by a picture would have no target and fail here.
        QCOMPARE(QFileInfo(dir.filePath("a")).symLinkTarget(), dir.filePath("b"));
        // Links that lead to no file are listed only when QDir::System is asked for.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"a", "b"}));
    }

    // With 0, 1 and 2 closed, the picture still goes to its file alone.
    void standardDescriptorsClosed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("x.png");
        // The system gives out the lowest free descriptor, so with these three closed the
        // picture's file could itself become 1 or 2, and text meant for standard output or error
        // would land in the picture. Comparing it with an ordinary render would show a single
        // stray byte.
        const Outcome outcome = Run({"--render", "polaire-2", "--output", file}, {}, [] {
            ::close(0);
            ::close(1);
            ::close(2);
        });
        QCOMPARE(outcome.code, 0);
        QVERIFY(Contents(file) == Rendered("polaire-2", "x.png"));
    }

    // A disk that fills up mid-write, reached without privileges: the size
    // limit lets a write take what fits and fails the next. At every scale
    // the program says so, leaves the old file as it was and no temporary
    // file beside it.
    void partialWrite_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << QStringList{"--render", "polaire-9", "--output", "FILE"} << false;
        QTest::newRow("existing file") << QStringList{"--render", "polaire-9", "--output", "FILE"} << true;
        QTest::newRow("existing file, scale 8")
            << QStringList{"--render", "polaire-9", "--output", "FILE", "--scale", "8"} << true;
    }
    void partialWrite()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString file = dir.filePath("x.png");
        // Another curve than the one rendered below, and made without the size limit. The old
        // contents thus differ from the new, and a kept file can be told from a replaced one.
        const QByteArray old = Rendered("parametrique-1", "x.png");
        if (existing)
            QVERIFY(Put(file, old));
        arguments.replaceInStrings(QStringLiteral("FILE"), file);

        // The limit is set in the child and leaves the test able to write its own files. At 4096
        // bytes it is well below the picture of polaire-9, about 15 KB, so the write is cut off
        // partway.
        const Outcome outcome = Run(arguments, {}, [] { FileSizeLimit::InChild(4096); });

        QCOMPARE(outcome.err, QStringLiteral("sinuvel: cannot write '%1': File too large\n").arg(file));
        QCOMPARE(outcome.code, 1);
        QVERIFY(Contents(file) == (existing ? old : QByteArray()));
        // Distinguishes what the contents alone cannot: a new file that was never put in place
        // from one left there empty. A leftover temporary file, hidden or not, is an extra entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 existing ? QStringList{"x.png"} : QStringList{});
    }

    // The same on real file systems, each a small tmpfs mounted in a mount
    // namespace of its own so that nothing outlives the test: one full, one
    // mounted read-only, where the reason is the system's, and the old file
    // is kept.
    void fileSystemRefuses_data()
    {
        // A shell command, placed in the script after the old picture has been copied. That order
        // matters for the read-only row, where the copy would no longer be possible after the
        // remount.
        QTest::addColumn<QString>("prepare"); // run in the mount namespace, with the tmpfs at "$1/disk"
        QTest::addColumn<QString>("left");    // what the tmpfs holds after
        QTest::addColumn<QString>("reason");
        // 16 KB of pages: the old picture takes one, the filler two, and
        // polar curve 9 (15 KB) cannot fit in the one left.
        QTest::newRow("full") << "head -c 8192 /dev/zero > \"$1/disk/filler\""
                              << "filler\nx.png\n"
                              << "No space left on device";
        QTest::newRow("read-only") << "mount -o remount,ro \"$1/disk\""
                                   << "x.png\n"
                                   << "Read-only file system";
    }
    void fileSystemRefuses()
    {
        QFETCH(QString, prepare);
        QFETCH(QString, left);
        QFETCH(QString, reason);
        if (QStandardPaths::findExecutable("unshare").isEmpty())
            QSKIP("no unshare to mount a tmpfs with");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("disk"));
        const QByteArray old = Rendered("parametrique-1", "x.png");
        // A second copy outside the small disk, as the reference the script compares with after
        // the render.
        QVERIFY(Put(dir.filePath("old.png"), old));
        // The statuses 99 and 98 tell a refused mount from a failed preparation. The echo of $?
        // must directly follow the program, whose exit code it prints. Messages go to a file
        // outside the small disk, which may be full or read-only and vanishes with its namespace.
        const QString script = QStringLiteral("mount -t tmpfs -o size=16k tmpfs \"$1/disk\" || exit 99\n"
                                              "cp \"$1/old.png\" \"$1/disk/x.png\" && %1 || exit 98\n"
                                              "\"$2\" --render polaire-9 --output \"$1/disk/x.png\" 2> \"$1/err\"\n"
                                              "echo $?\n"
                                              "cmp -s \"$1/old.png\" \"$1/disk/x.png\" && echo kept\n"
                                              "ls -A \"$1/disk\"\n")
                                   .arg(prepare);
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("LC_ALL", "C");
        shell.setProcessEnvironment(env);
        // After the script come its parameters: sh is $0, the folder $1 and the program $2. The
        // option -m gives the shell a mount namespace of its own, so the tmpfs goes away when the
        // last process in it ends.
        shell.start("unshare", {"-m", "sh", "-c", script, "sh", dir.path(), QStringLiteral(SINUVEL)});
        QVERIFY(shell.waitForFinished(30000));
        // 1 is unshare's own status when it may not make the namespace, and 99 comes from the
        // script's mount. Both say that the test could not be set up here. Status 98 is not
        // excused and fails the next check.
        if (shell.exitCode() == 99 || shell.exitCode() == 1)
            QSKIP(qPrintable("mounting a tmpfs needs CAP_SYS_ADMIN: " + shell.readAllStandardError().trimmed()));
        QCOMPARE(shell.exitCode(), 0);
        // In order: the program's exit code, the word printed when the old file is unchanged, and
        // the disk's contents. A damaged file leaves out the second line, and ls -A adds a line
        // for a temporary file, hidden ones included.
        QCOMPARE(QString::fromLocal8Bit(shell.readAllStandardOutput()), "1\nkept\n" + left);
        QCOMPARE(QString::fromLocal8Bit(Contents(dir.filePath("err"))),
                 QStringLiteral("sinuvel: cannot write '%1': %2\n").arg(dir.filePath("disk/x.png"), reason));
    }

    // Started for its window where no display answers: one line, exit 1.
    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("err");
        // Run has already removed both display variables, so an empty list is all this case takes.
        QTest::newRow("none set")
            << QStringList{}
            << "sinuvel: a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        QTest::newRow("X display refuses")
            << QStringList{"DISPLAY=:1997"}
            << "sinuvel: a graphical display is needed, and none answers at DISPLAY=:1997\n";
        // With the platform chosen by hand, the message speaks of the variable that platform uses
        // and leaves WAYLAND_DISPLAY out.
        QTest::newRow("platform asked for, display unset")
            << QStringList{"QT_QPA_PLATFORM=xcb"} << "sinuvel: a graphical display is needed, and DISPLAY is not set\n";
        // The name is that of a socket in the runtime folder, and Run's private folder has none by
        // that name. The message must repeat the variable with its value.
        QTest::newRow("stale Wayland display")
            << QStringList{"WAYLAND_DISPLAY=wayland-stale"}
            << "sinuvel: a graphical display is needed, and none answers at WAYLAND_DISPLAY=wayland-stale\n";
    }
    void noDisplay()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, err);
        // Without arguments the program goes for its window, which is the one way to reach these
        // messages.
        const Outcome outcome = Run({}, environment);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.code, 1);
    }

    // Whatever stops the window from starting says one line, and only one:
    // no warning before it, nothing of a library's own, no crash.
    void startFailsInOneLine_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("ends"); // how the one line ends
        QTest::newRow("linuxfb without a framebuffer")
            << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent", "QT_QPA_FB_DISABLE_INPUT=1"}
            << "sinuvel: the platform linuxfb offers no screen to show the window on\n";
        // The value 100 is above the limit of 8. The remark about it is joined to the reason for
        // the failure with a semicolon, since a line of its own would be a second line.
        QTest::newRow("a scale factor dropped, then no display")
            << QStringList{"QT_SCALE_FACTOR=100"}
            << "; QT_SCALE_FACTOR=100 ignored: a scale factor is a number from 0.1 to 8\n";
        // The value comes from the environment, not from an argument, and must be echoed with the
        // same escapes: ESC as \x1b and BEL as \x07.
        QTest::newRow("a terminal's escape in a scale factor")
            << QStringList{"QT_SCALE_FACTOR=\x1b]0;owned\a"}
            << "; QT_SCALE_FACTOR=\\x1b]0;owned\\x07 ignored: a scale factor is a number from 0.1 to 8\n";
        // libwayland says so itself on standard error.
        QTest::newRow("Wayland without a runtime folder")
            << QStringList{"WAYLAND_DISPLAY=wayland-stale", "-XDG_RUNTIME_DIR"} << "WAYLAND_DISPLAY=wayland-stale\n";
    }
    void startFailsInOneLine()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, ends);
        const Outcome outcome = Run({}, environment);
        QCOMPARE(outcome.code, 1);
        // One newline in all, together with the check below that the text ends in `ends`, whose
        // last character is a newline, means exactly one line. A library's warning before it would
        // raise the count.
        QCOMPARE(outcome.err.count(u'\n'), 1);
        QVERIFY2(outcome.err.endsWith(ends), qPrintable(outcome.err));
    }
};

// Gives the test a full Qt application of its own, so the test process needs a platform to start
// on. What Run removes from the environment concerns the program it starts and not this process.
QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
