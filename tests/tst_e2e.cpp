// Sinuvel as a user meets it: the built program in a real X server with a
// window manager, driven by real pointer and key events, watched through the
// window manager's properties, the clipboard, the accessibility bus and
// screenshots of the screen; and under a real Wayland compositor. Its sound
// as a private sound server's null sink plays it.
#include "explore.h"
#include "file_bytes.h"
#include "panel_layout.h"
#include "pictures.h"
#include "placement.h"
#include "sound.h"
#include "sound_session.h"
#include "x_session.h"

#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

#include <sys/resource.h>

namespace {

const QString kCaption = QStringLiteral(" Sinuvel - v1.05  by Vostrand");
constexpr int kExitButton = int(curves::kCurveCount);

// The sound servers the window's sound is tried on, each named, and whether
// it is PipeWire's PulseAudio service rather than PulseAudio.
constexpr std::pair<const char*, bool> kServers[] = {{"PulseAudio", false}, {"PipeWire", true}};

// Whether `expected` appears, pixel for pixel, somewhere in `screen`: its
// busiest row is looked for in each row of the screen, then the whole of
// it compared where that row was found.
bool Contains(const QImage& screen, const QImage& expected)
{
    int busiest = 0, most = -1;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const int black = int(std::count(row, row + expected.width(), qRgb(0, 0, 0)));
        if (black > most) {
            most = black;
            busiest = y;
        }
    }
    const QByteArray needle(reinterpret_cast<const char*>(expected.constScanLine(busiest)), expected.width() * 4);
    for (int y = busiest; y + expected.height() - busiest <= screen.height(); ++y) {
        const QByteArray row = QByteArray::fromRawData(reinterpret_cast<const char*>(screen.constScanLine(y)),
                                                       screen.width() * 4);
        for (qsizetype at = row.indexOf(needle); at >= 0; at = row.indexOf(needle, at + 4))
            if (at % 4 == 0
                && screen.copy(QRect(int(at / 4), y - busiest, expected.width(), expected.height())) == expected)
                return true;
    }
    return false;
}

// Where a sound is heard: from its first frame that is not silent to its
// last, in frames.
struct Span {
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype Length() const { return first < 0 ? 0 : last - first + 1; }
};

Span Heard(const std::vector<std::int16_t>& samples)
{
    Span span;
    for (qsizetype f = 0; f < qsizetype(samples.size() / 2); ++f)
        if (samples[std::size_t(2 * f)] != 0 || samples[std::size_t(2 * f + 1)] != 0) {
            if (span.first < 0)
                span.first = f;
            span.last = f;
        }
    return span;
}

// The pitch of each 20 ms of a sound, from `first` on, by the strongest
// autocorrelation of both channels together between 125 and 1100 Hz, its
// lag refined between its neighbours by a parabola; 0 where no tone stands
// out (noise, silence).
std::vector<double> PitchTrack(const std::vector<std::int16_t>& samples, qsizetype first, int windows)
{
    constexpr int kWindow = 960, kShortest = 48000 / 1100, kLongest = 48000 / 125;
    std::vector<double> track;
    for (int w = 0; w < windows; ++w) {
        std::vector<double> mono(kWindow + kLongest);
        for (int i = 0; i < int(mono.size()); ++i) {
            const std::size_t at = std::size_t(2 * (first + qsizetype(w) * kWindow + i));
            mono[std::size_t(i)] = at + 1 < samples.size() ? double(samples[at]) + samples[at + 1] : 0;
        }
        const auto correlation = [&](int lag) {
            double sum = 0, energy = 0, lagged = 0;
            for (int i = 0; i < kWindow; ++i) {
                sum += mono[std::size_t(i)] * mono[std::size_t(i + lag)];
                energy += mono[std::size_t(i)] * mono[std::size_t(i)];
                lagged += mono[std::size_t(i + lag)] * mono[std::size_t(i + lag)];
            }
            return energy > 0 && lagged > 0 ? sum / std::sqrt(energy * lagged) : 0;
        };
        int best = 0;
        double strongest = 0.9;
        for (int lag = kShortest; lag <= kLongest; ++lag)
            if (const double r = correlation(lag); r > strongest) {
                strongest = r;
                best = lag;
            }
        if (!best) {
            track.push_back(0);
            continue;
        }
        const double before = correlation(best - 1), after = correlation(best + 1);
        const double bend = before - 2 * strongest + after;
        track.push_back(48000.0 / (best + (bend < 0 ? (before - after) / (2 * bend) : 0)));
    }
    return track;
}

// The first frame from which `heard` holds `made`'s frames 960 to 1960 (past
// any fade-in), each within 1, searched from frame `from` on; -1 if none.
qsizetype Find(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& made, qsizetype from)
{
    const auto near = [](std::int16_t a, std::int16_t b) { return std::abs(int(a) - int(b)) <= 1; };
    for (qsizetype at = std::max<qsizetype>(from, 0); 2 * at + 3920 <= qsizetype(heard.size()); ++at)
        if (std::equal(made.begin() + 1920, made.begin() + 3920, heard.begin() + 2 * at + 1920, near))
            return at;
    return -1;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    XSession session_;
    std::unique_ptr<SoundSession> sound_;
    std::unique_ptr<SinkRecorder> recorder_;
    QProcessEnvironment env_;
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> dock_;
    std::unique_ptr<QProcess> compositor_;
    QString window_;        // the client window's id
    QPoint client_;         // its top-left corner on the screen
    QPoint surface_;        // the surface's corner in the client area
    QList<QPoint> buttons_; // button centres in the client area

    // Runs a command on the test's display and returns what it printed.
    QByteArray Run(const QString& program, const QStringList& args, bool* ok = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(program, args);
        const bool done = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (ok)
            *ok = done;
        return p.readAllStandardOutput();
    }

    QByteArray Property(const QString& name) { return Run("xprop", {"-id", window_, name}); }

    template <class Pred>
    static bool WaitFor(Pred done, int ms = 5000)
    {
        return XSession::WaitFor(done, ms);
    }

    // The screen's pixels as they are: the colour space that the PNG names
    // would make them differ from an image drawn by the project.
    QImage Screen()
    {
        QImage screen = QImage::fromData(Run("import", {"-window", "root", "png:-"}), "PNG");
        screen.setColorSpace(QColorSpace());
        return screen;
    }

    QImage SurfaceOnScreen()
    {
        return Screen().copy(QRect(client_ + surface_, qtlayer::kSurfaceSize)).convertToFormat(QImage::Format_RGB32);
    }

    void Pointer(const QStringList& actions)
    {
        bool ok = false;
        Run("xdotool", actions, &ok);
        QVERIFY(ok);
    }

    void Click(int button)
    {
        const QPoint at = client_ + buttons_[button];
        Pointer({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    // Starts a session with a window manager on a screen of that size, the
    // program in it with `extra` in its environment, and finds its window.
    // A dock `dock` pixels high across the top comes first, if asked for.
    void Open(QSize screen, const QStringList& extra = {}, int dock = 0)
    {
        QString error;
        QVERIFY2(session_.Start({screen, true}, &error), qPrintable(error));
        env_ = session_.Environment();
        if (dock > 0) {
            dock_ = XSession::Launch(QStringLiteral(DOCK_PROBE), {QString::number(dock)}, env_);
            QVERIFY(dock_->waitForReadyRead(10000));
            const QString id = QString::fromLatin1(dock_->readLine().trimmed());
            const QString
                strut = QStringLiteral("0, 0, %1, 0, 0, 0, 0, 0, 0, %2, 0, 0").arg(dock).arg(screen.width() - 1);
            bool ok = false;
            Run("xprop", {"-id", id, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL", strut},
                &ok);
            QVERIFY(ok);
            const QByteArray area = QStringLiteral("0, %1, %2, %3")
                                        .arg(dock)
                                        .arg(screen.width())
                                        .arg(screen.height() - dock)
                                        .toLatin1();
            // Set again while waiting: on a busy machine the window manager
            // may take the dock only after the first setting.
            QVERIFY2(WaitFor(
                         [&] {
                             if (Run("xprop", {"-root", "_NET_WORKAREA"}).contains(area))
                                 return true;
                             Run("xprop", {"-id", id, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set",
                                           "_NET_WM_STRUT_PARTIAL", strut});
                             return false;
                         },
                         20000),
                     Run("xprop", {"-root", "_NET_WORKAREA"}).constData());
        }

        const QList<QByteArray> probe = Run(QStringLiteral(E2E_PROBE), {}).split('\n');
        QVERIFY(probe.size() > qtlayer::layout::kButtonCount);
        const auto point = [](const QByteArray& line) {
            const QList<QByteArray> xy = line.split(' ');
            return QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        };
        surface_ = point(probe[0]);
        buttons_.clear();
        for (int i = 1; i <= qtlayer::layout::kButtonCount; ++i)
            buttons_ << point(probe[i]);

        for (const QString& pair : extra)
            env_.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        program_ = XSession::Launch(QStringLiteral(SINUVEL), {}, env_);
        QVERIFY(WaitFor([&] {
            window_ = QString::fromLatin1(
                Run("xdotool", {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(kCaption) + "$"})
                    .trimmed());
            return !window_.isEmpty() && Property("_NET_FRAME_EXTENTS").contains("=");
        }));

        const QString info = QString::fromLatin1(Run("xwininfo", {"-id", window_}));
        const auto absolute = [&](const char* axis) {
            return QRegularExpression(QStringLiteral("Absolute upper-left %1:\\s*(-?\\d+)").arg(axis))
                .match(info)
                .captured(1)
                .toInt();
        };
        client_ = QPoint(absolute("X"), absolute("Y"));
    }

    // Whether the surface comes to show `expected`, in the part of it given
    // (in the surface's own coordinates), all of it unless said.
    bool Shows(const QImage& expected, const QRect& part = QRect(QPoint(0, 0), qtlayer::kSurfaceSize))
    {
        return WaitFor([&] { return SurfaceOnScreen().copy(part) == expected.copy(part); });
    }

    void Keys(const QStringList& keys)
    {
        bool ok = false;
        Run("xdotool", QStringList{"key", "--clearmodifiers"} + keys, &ok);
        QVERIFY(ok);
    }

    // How many of the program's message boxes are shown.
    int MessageBoxes()
    {
        const QByteArray found = Run("xdotool", {"search", "--onlyvisible", "--name", "^Sinuvel$"}).trimmed();
        return found.isEmpty() ? 0 : int(found.count('\n')) + 1;
    }

    void Ended()
    {
        QVERIFY(program_->waitForFinished(10000));
        QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_->exitCode(), 0);
    }

    // The window with a sound server, PulseAudio or PipeWire's PulseAudio
    // service, and the sink's monitor recorded.
    void OpenWithSound(bool pipeWire = false)
    {
        QString error;
        sound_ = std::make_unique<SoundSession>();
        QVERIFY2(sound_->Start(pipeWire ? SoundSession::Server::PipeWire : SoundSession::Server::PulseAudio, &error),
                 qPrintable(error));
        recorder_ = std::make_unique<SinkRecorder>();
        QVERIFY2(recorder_->Start(*sound_, &error), qPrintable(error));
        Open(QSize(1920, 1080), SoundEnvironment());
        // Its keys are typed from the start: the window has the focus first.
        bool ok = false;
        Run("xdotool", {"windowactivate", "--sync", window_}, &ok);
        QVERIFY(ok);
    }
    QStringList SoundEnvironment() const
    {
        const QProcessEnvironment env = sound_->ClientEnvironment({});
        QStringList pairs;
        for (const QString& name : env.keys())
            pairs << name + u'=' + env.value(name);
        return pairs;
    }

    // Waits up to `ms` until the sink has recorded `frames` frames past the
    // first one heard; `heard` is what it recorded.
    bool RecordedPast(qsizetype frames, int ms, std::vector<std::int16_t>& heard)
    {
        return WaitFor(
            [&] {
                heard = recorder_->Samples();
                const Span span = Heard(heard);
                return span.first >= 0 && qsizetype(heard.size() / 2) > span.first + frames;
            },
            ms);
    }

    // Waits up to `ms` until the sound heard lasts more than `frames` frames.
    bool HeardLonger(qsizetype frames, int ms)
    {
        return WaitFor([&] { return Heard(recorder_->Samples()).Length() > frames; }, ms);
    }

    // Waits up to `ms` until the sink has played `frames` frames of silence
    // past the last one heard; `heard` is what it recorded.
    bool SilentFor(qsizetype frames, int ms, std::vector<std::int16_t>& heard)
    {
        return WaitFor(
            [&] {
                heard = recorder_->Samples();
                return qsizetype(heard.size() / 2) > Heard(heard).last + frames;
            },
            ms);
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "wmctrl", "setxkbmap",
                                 "xclip", "dbus-daemon"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    }

    void asAUserSeesIt_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("dock");
        QTest::addColumn<QString>("ending");
        QTest::newRow("1366 x 768, Sortie") << QSize(1366, 768) << 0 << "Sortie";
        QTest::newRow("1920 x 1080, close box") << QSize(1920, 1080) << 0 << "close box";
        QTest::newRow("1280 x 720, title bar on screen") << QSize(1280, 720) << 0 << "Sortie";
        QTest::newRow("1366 x 768 under a 32-pixel panel") << QSize(1366, 768) << 32 << "Sortie";
    }
    void asAUserSeesIt()
    {
        QFETCH(QSize, screen);
        QFETCH(int, dock);
        QFETCH(QString, ending);

        Open(screen, {}, dock);
        if (QTest::currentTestFailed())
            return;

        // The window manager is told the size is fixed, and offers minimise
        // but neither maximise nor resize.
        const QByteArray hints = Property("WM_NORMAL_HINTS");
        QVERIFY2(hints.contains("minimum size: 708 by 766") && hints.contains("maximum size: 708 by 766"), hints);
        const QByteArray actions = Property("_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), actions);
        for (const char* refused :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!actions.contains(refused), actions);

        // The window manager gets the icon at several sizes.
        const QByteArray icons = Property("_NET_WM_ICON");
        for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"})
            QVERIFY2(icons.contains(size), size);

        // The outer frame's corner is where the placement rule puts it.
        const QList<QByteArray> extents = Property("_NET_FRAME_EXTENTS").split('=').value(1).split(',');
        QCOMPARE(extents.size(), 4);
        const QPoint frame = client_ - QPoint(extents[0].trimmed().toInt(), extents[2].trimmed().toInt());
        const QRect whole(QPoint(0, 0), screen);
        QCOMPARE(frame, qtlayer::layout::WindowCorner({{whole, whole.adjusted(0, dock, 0, 0)}}, 0));
        QVERIFY(frame.y() >= dock);

        // The bottom of the surface is below a 768-pixel screen's edge, so
        // pictures are compared on what the screen shows of them.
        const QRect visible = QRect(QPoint(0, 0), screen)
                                  .intersected(QRect(client_ + surface_, qtlayer::kSurfaceSize))
                                  .translated(-(client_ + surface_));
        QVERIFY2(Shows(ExpectedPolar(2), visible), "start-up picture");

        for (int i = 0; i < kExitButton; ++i) {
            Click(i);
            QVERIFY2(Shows(ExpectedForButton(i), visible), qPrintable(QStringLiteral("button %1").arg(i + 1)));
        }

        // Pressed on one button and released over another: no command.
        const QPoint from = client_ + buttons_[0], to = client_ + buttons_[1];
        Pointer({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                 "mousemove", "--sync", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
        QTest::qSleep(300);
        QVERIFY(SurfaceOnScreen().copy(visible) == ExpectedForButton(kExitButton - 1).copy(visible));

        // Minimised and restored, the picture stays.
        Pointer({"windowminimize", "--sync", window_});
        QVERIFY(WaitFor([&] { return Property("_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN"); }));
        Run("wmctrl", {"-i", "-a", window_});
        QVERIFY(WaitFor([&] { return !Property("_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN"); }));
        QVERIFY2(Shows(ExpectedForButton(kExitButton - 1), visible), "after restore");

        if (ending == QLatin1String("Sortie"))
            Click(kExitButton);
        else
            Run("wmctrl", {"-i", "-c", window_});
        Ended();
    }

    // The keys, typed on the keyboard layout of a US and of a French user:
    // each draws its curve, the arrows wrap, Ctrl+C copies the picture that
    // another program then reads, Escape does nothing, Ctrl+Q ends.
    void keyboard_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("us") << "us";
        QTest::newRow("fr") << "fr";
    }
    void keyboard()
    {
        QFETCH(QString, layout);
        Open(QSize(1920, 1080));
        if (QTest::currentTestFailed())
            return;
        bool ok = false;
        Run("setxkbmap", {"-layout", layout}, &ok);
        QVERIFY(ok);
        Run("xdotool", {"windowactivate", "--sync", window_}, &ok);
        QVERIFY(ok);

        const struct {
            const char* keys;
            int button;
        } steps[] = {{"F1", 0},    {"F12", 11},  {"shift+F1", 12}, {"shift+F9", 20}, {"Right", 0},
                     {"Left", 20}, {"Left", 19}, {"F7", 6},        {"Escape", 6}};
        for (const auto& step : steps) {
            Keys({step.keys});
            QVERIFY2(Shows(ExpectedForButton(step.button)), step.keys);
        }

        Keys({"ctrl+c"});
        QImage copied;
        QVERIFY(WaitFor([&] {
            copied = QImage::fromData(Run("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
            return !copied.isNull();
        }));
        copied.setColorSpace(QColorSpace());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), ExpectedForButton(6));

        Keys({"ctrl+q"});
        Ended();
    }

    // Space plays the shown curve's sound, and the sink plays it whole:
    // as long, the same pitch from its start to its end, its last 100 ms
    // included; a curve that leaves the picture is heard as noise there. On
    // PulseAudio and on PipeWire's PulseAudio service.
    void soundIsHeard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<bool>("pipeWire");
        for (const auto& [server, pipeWire] : kServers) {
            QTest::addRow("%s, polar curve 2, at start-up", server) << ""
                                                                    << "polaire-2" << pipeWire;
            QTest::addRow("%s, parametric curve 3", server) << "F3"
                                                            << "parametrique-3" << pipeWire;
            QTest::addRow("%s, polar curve 9", server) << "shift+F9"
                                                       << "polaire-9" << pipeWire;
        }
    }
    void soundIsHeard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, curve);
        QFETCH(bool, pipeWire);
        OpenWithSound(pipeWire);
        if (QTest::currentTestFailed())
            return;
        if (!keys.isEmpty())
            Keys({keys});
        Keys({"space"});
        const std::vector<std::int16_t> wav = curves::SoundOf(
            curves::SweepPixels(*curves::FindByName(curve.toStdString())));
        const Span expected = Heard(wav);
        // Heard to its end once the sink has played a second past it.
        std::vector<std::int16_t> heard;
        QVERIFY2(RecordedPast(curves::kSoundFrames + 48000, 20000, heard), "the sound was not heard to its end");
        // A stream that joins a playing sink makes it rewind, and its monitor
        // may miss the first few milliseconds, within the fade-in: the sound
        // is found in the recording by its frames after that.
        const Span span = Heard(heard);
        const auto near = [](std::int16_t a, std::int16_t b) { return std::abs(int(a) - int(b)) <= 1; };
        qsizetype start = -1;
        for (qsizetype at = span.first - expected.first; at >= span.first - expected.first - 480 && start < 0; --at)
            if (at >= 0 && std::equal(wav.begin() + 960, wav.begin() + 1960, heard.begin() + 2 * at + 960, near))
                start = at;
        QVERIFY2(start >= 0, "the sound's frames are not in the recording");
        // Heard to its last frame, the fade-out's included.
        QCOMPARE(span.last - start, expected.last);
        // Each 20 ms has the sound's pitch.
        const int windows = curves::kSoundFrames / 960;
        const std::vector<double> played = PitchTrack(heard, start, windows), made = PitchTrack(wav, 0, windows);
        std::vector<double> cents;
        for (int w = 0; w < windows; ++w)
            if (made[std::size_t(w)] > 0 && played[std::size_t(w)] > 0)
                cents.push_back(std::abs(1200 * std::log2(played[std::size_t(w)] / made[std::size_t(w)])));
        QVERIFY(cents.size() > std::size_t(windows / 4));
        std::nth_element(cents.begin(), cents.begin() + qsizetype(cents.size() / 2), cents.end());
        const double median = cents[cents.size() / 2];
        // After its fade-in, each sample as it was made, but for rounding.
        int largest = 0;
        for (qsizetype i = 2 * 480; i < qsizetype(wav.size()); ++i)
            largest = std::max(largest, std::abs(int(heard[std::size_t(2 * start + i)]) - wav[std::size_t(i)]));
        qInfo("%s: median pitch error %.3f cents over %zu windows; after the fade-in, samples within %d of the "
              "sound's",
              qPrintable(curve), median, cents.size(), largest);
        QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
        QVERIFY2(median < 5, qPrintable(QString::number(median)));
        // The last 100 ms, as loud as the sound's own.
        const auto loudness = [](const std::vector<std::int16_t>& samples, qsizetype from) {
            double sum = 0;
            for (qsizetype i = 2 * from; i < 2 * (from + 4800); ++i)
                sum += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
            return std::sqrt(sum / 9600);
        };
        const double tail = loudness(wav, curves::kSoundFrames - 4800);
        QVERIFY(tail > 100);
        QVERIFY2(std::abs(loudness(heard, start + curves::kSoundFrames - 4800) / tail - 1) < 0.02,
                 qPrintable(QString::number(loudness(heard, start + curves::kSoundFrames - 4800))));
        Keys({"ctrl+q"});
        Ended();
    }

    // Exploring is heard: Enter's first sample as 150 ms of its tone, by the
    // sound's rule, and the tone of each move; Space then plays the curve's
    // sound from the cursor's sample on.
    void exploringIsHeard()
    {
        OpenWithSound();
        if (QTest::currentTestFailed())
            return;
        const curves::Curve& curve = *curves::FindByName("polaire-2");
        const curves::Explorer explorer(curve);
        const std::vector<std::int16_t> first = curves::ToneOf(explorer.Samples()[0].pixel);
        Keys({"Return"});
        std::vector<std::int16_t> heard;
        QVERIFY2(RecordedPast(curves::kToneFrames + 24000, 10000, heard), "no tone was heard");
        const qsizetype start = Find(heard, first, Heard(heard).first - 480);
        QVERIFY2(start >= 0, "the first sample's tone is not in the recording");
        // All of it, and nothing after it.
        QCOMPARE(Heard(heard).last - start, Heard(first).last);
        // Shift+→ moves 1257 samples on, Space plays from there.
        Keys({"shift+Right"});
        const qsizetype moved = recorder_->Frames();
        Keys({"space"});
        const std::int64_t entered = (std::int64_t(curves::kSoundFrames) * 1257 + 12566) / 12567;
        const std::vector<std::int16_t> rest = curves::SoundFrom(curves::SoundOf(curves::SweepPixels(curve)), entered);
        QVERIFY2(WaitFor(
                     [&] {
                         heard = recorder_->Samples();
                         return qsizetype(heard.size() / 2) > moved + 48000;
                     },
                     10000),
                 "nothing more was recorded");
        QVERIFY2(Find(heard, rest, start + curves::kToneFrames) >= 0,
                 "the sound from the cursor is not in the recording");
        Keys({"space"});
        QVERIFY(WaitFor([&] { return sound_->PlayingStreams() == 0; }, 10000));
        Keys({"ctrl+q"});
        Ended();
    }

    // Space again or Escape stops the sound, and so does a drawing: the sink
    // plays nothing more of it. Nothing of the sound library is loaded before
    // the first Space.
    void soundStops_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Space") << "space";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("a drawing") << "F5";
    }
    void soundStops()
    {
        QFETCH(QString, key);
        OpenWithSound();
        if (QTest::currentTestFailed())
            return;
        const auto loaded = [&] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(program_->processId()));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse");
        };
        QVERIFY(!loaded());
        Keys({"space"});
        QVERIFY(HeardLonger(24000, 10000));
        QVERIFY(loaded());
        Keys({key});
        QVERIFY(WaitFor([&] { return sound_->PlayingStreams() == 0; }, 10000));
        // Once the sink has played half a second of silence, what it played
        // of the sound is all there will be.
        std::vector<std::int16_t> heard;
        QVERIFY(SilentFor(24000, 10000, heard));
        const Span span = Heard(heard);
        QVERIFY2(span.Length() < curves::kSoundFrames / 2, qPrintable(QString::number(span.Length())));
        Keys({"ctrl+q"});
        Ended();
    }

    // A server that stops answering, before Space, while the sound plays
    // or as it ends, leaves the window as it was: a drawing shows at once,
    // Space says in one message that no server answers, and Ctrl+Q ends
    // the program, the server still stopped.
    void stalledServer_data()
    {
        QTest::addColumn<int>("heard"); // frames heard when it stops; -1 before Space
        QTest::addColumn<bool>("pipeWire");
        for (const auto& [server, pipeWire] : kServers) {
            QTest::addRow("%s, before Space", server) << -1 << pipeWire;
            QTest::addRow("%s, while it plays", server) << 48000 << pipeWire;
            QTest::addRow("%s, as it ends", server) << curves::kSoundFrames - 4800 << pipeWire;
        }
    }
    void stalledServer()
    {
        QFETCH(int, heard);
        QFETCH(bool, pipeWire);
        OpenWithSound(pipeWire);
        if (QTest::currentTestFailed())
            return;
        if (heard >= 0) {
            Keys({"space"});
            QVERIFY(HeardLonger(heard, 15000));
        }
        sound_->Freeze(true);
        if (heard < 0)
            Keys({"space"});
        Keys({"F4"});
        QVERIFY2(Shows(ExpectedForButton(3)), "the window drew nothing");
        Keys({"space"});
        QVERIFY(WaitFor([&] { return MessageBoxes() == 1; }, 10000));
        Keys({"Return"});
        QVERIFY(WaitFor([&] { return MessageBoxes() == 0; }));
        // Quit while Space waits for the server again: sooner than the 2 s
        // the server is given to answer.
        Keys({"space"});
        QElapsedTimer quitting;
        quitting.start();
        Keys({"ctrl+q"});
        Ended();
        qInfo("Ctrl+Q to the end, xdotool's start included: %lld ms", quitting.elapsed());
        QVERIFY2(quitting.elapsed() < 2000, qPrintable(QString::number(quitting.elapsed())));
    }

    // A hiccup of the server in the sound's first seconds: the sound still
    // ends, its stream gone within 2 s past its time, and Space plays again.
    void serverHiccup_data()
    {
        QTest::addColumn<bool>("pipeWire");
        for (const auto& [server, pipeWire] : kServers)
            QTest::newRow(server) << pipeWire;
    }
    void serverHiccup()
    {
        QFETCH(bool, pipeWire);
        OpenWithSound(pipeWire);
        if (QTest::currentTestFailed())
            return;
        Keys({"space"});
        QVERIFY(HeardLonger(24000, 10000));
        sound_->Hiccup(std::chrono::milliseconds(400));
        QVERIFY2(WaitFor([&] { return sound_->PlayingStreams() == 0; }, 10000), "the sound never ended");
        // Once the sink has played a tenth of a second of silence, nothing
        // more of the first sound comes.
        std::vector<std::int16_t> heard;
        QVERIFY(SilentFor(4800, 5000, heard));
        const std::int64_t before = recorder_->Frames();
        Keys({"space"});
        QVERIFY2(WaitFor([&] { return Heard(recorder_->Samples(before)).first >= 0; }, 10000),
                 "the next Space played nothing");
        QCOMPARE(sound_->PlayingStreams(), 1);
        Keys({"ctrl+q"});
        Ended();
    }

    // With no sound server, Space says so in one message box, and the
    // program goes on: it draws, and Space says it again.
    void noSoundServer()
    {
        QTemporaryDir folder;
        const QString config = folder.filePath("no-spawn.conf");
        QVERIFY(Put(config, "autospawn = no\n"));
        Open(QSize(1920, 1080),
             {"PULSE_SERVER=unix:" + folder.filePath("nobody-listens"), "PULSE_CLIENTCONFIG=" + config});
        if (QTest::currentTestFailed())
            return;
        for (int round = 0; round < 2; ++round) {
            Keys({"space"});
            QVERIFY(WaitFor([&] { return MessageBoxes() == 1; }, 10000));
            Keys({"Return"});
            QVERIFY(WaitFor([&] { return MessageBoxes() == 0; }));
            Keys({"F4"});
            QVERIFY(Shows(ExpectedForButton(3)));
        }
        Keys({"ctrl+q"});
        Ended();
    }

    // Through the real AT-SPI stack, as a screen reader drives it: a
    // button's action draws its curve, and the surface's new name is told.
    // The session's bus starts the accessibility bus.
    void screenReader()
    {
        Open(QSize(1920, 1080), {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
        if (QTest::currentTestFailed())
            return;
        bool ok = false;
        // Debian's own interpreter, which has the bindings.
        const QByteArray out = Run("/usr/bin/python3", {ATSPI_PRESS, "Equations polaires 3"}, &ok);
        const QStringList lines = QString::fromUtf8(out).split(u'\n');
        QVERIFY2(ok, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.value(0), QStringLiteral("Polar curve 3"));
        QVERIFY2(lines.value(1).split(u'|').contains(QStringLiteral("Polar curve 3")), qPrintable(lines.value(1)));
        QVERIFY(Shows(ExpectedForButton(14)));
    }

    // Under a real Wayland compositor, weston headless, where the compositor
    // places the window: the start-up picture is exact, and at output scale
    // 2 each point is a sharp 2 x 2 block.
    void wayland_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }
    void wayland()
    {
        QFETCH(int, scale);
        QVERIFY(!QStandardPaths::findExecutable("weston").isEmpty());
        QTemporaryDir runtime;
        QStringList args{"--backend=headless-backend.so",
                         "--use-pixman",
                         "--debug",
                         "--socket=wayland-sinuvel",
                         QStringLiteral("--width=%1").arg(1200 * scale),
                         QStringLiteral("--height=%1").arg(1000 * scale)};
        if (scale != 1) {
            const QString ini = runtime.filePath("weston.ini");
            QVERIFY(Put(ini, QStringLiteral("[output]\nname=headless\nscale=%1\n").arg(scale).toLatin1()));
            args << "--config=" + ini;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        compositor_ = XSession::Launch("weston", args, env);
        QVERIFY(WaitFor([&] { return QFile::exists(runtime.filePath("wayland-sinuvel")); }, 10000));

        env.insert("WAYLAND_DISPLAY", "wayland-sinuvel");
        env_ = env;
        QProcessEnvironment app = env;
        app.insert("QT_QPA_PLATFORM", "wayland");
        program_ = XSession::Launch(QStringLiteral(SINUVEL), {}, app);

        const QImage expected = ExpectedPolar(2).scaled(700 * scale, 700 * scale, Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation);
        const auto shows = [&] {
            QProcess shooter;
            shooter.setProcessEnvironment(env);
            shooter.setWorkingDirectory(runtime.path());
            shooter.start("weston-screenshooter", {});
            if (!shooter.waitForFinished(10000))
                return false;
            const QStringList shots = QDir(runtime.path()).entryList({"wayland-screenshot-*.png"}, QDir::Files);
            if (shots.isEmpty())
                return false;
            QImage screen(runtime.filePath(shots.last()), "PNG");
            for (const QString& shot : shots)
                QFile::remove(runtime.filePath(shot));
            screen.setColorSpace(QColorSpace());
            return Contains(screen.convertToFormat(QImage::Format_RGB32), expected);
        };
        QVERIFY(WaitFor(shows, 15000));
    }

    // A start that fails on a live display says what went wrong, in one
    // line.
    void startFails_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("fileLimit"); // 0 for the machine's
        QTest::addColumn<bool>("refusing"); // a server that refuses every client
        QTest::addColumn<QString>("starts");
        QTest::newRow("a plugin that does not exist")
            << QStringList{"QT_QPA_PLATFORM=foo"} << 0 << false
            << "sinuvel: there is no platform plugin \"foo\"; the ones there are: ";
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizers probe memory through a pipe of their own, and take
        // every object for a bad one where no descriptor is left.
        QTest::newRow("out of descriptors")
            << QStringList{} << 5 << false << "sinuvel: the window cannot start: Too many open files\n";
#endif
        QTest::newRow("the authorization refused")
            << QStringList{} << 0 << true
            << "sinuvel: the display DISPLAY=%1 refused the connection: Authorization required, but no "
               "authorization protocol specified\n";
    }
    void startFails()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, fileLimit);
        QFETCH(bool, refusing);
        QFETCH(QString, starts);
        QString error;
        QVERIFY2(session_.Start({QSize(1024, 768), false}, &error), qPrintable(error));
        QProcessEnvironment env = session_.Environment();
        env.insert("LC_ALL", "C");
        QTemporaryDir folder;
        std::unique_ptr<QProcess> server;
        if (refusing) {
            // Access is by the server's cookie only, and the client has none.
            const QString cookies = folder.filePath("cookies");
            QVERIFY(
                QProcess::execute("xauth", {"-q", "-f", cookies, "add", ":0", ".", "0123456789abcdef0123456789abcdef"})
                == 0);
            server = XSession::Launch("Xvfb", {"-displayfd", "1", "-auth", cookies, "-nolisten", "tcp"}, env);
            QVERIFY(XSession::WaitFor([&] { return server->canReadLine() || server->waitForReadyRead(50); }));
            env.insert("DISPLAY", ":" + QString::fromLatin1(server->readLine().trimmed()));
            env.insert("XAUTHORITY", folder.filePath("none"));
        }
        for (const QString& pair : extra)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        if (fileLimit > 0)
            program.setChildProcessModifier([fileLimit] {
                const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        program.start(QStringLiteral(SINUVEL), {});
        QVERIFY(program.waitForFinished(30000));
        XSession::End(server);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.startsWith(starts.contains("%1") ? starts.arg(env.value("DISPLAY")) : starts), qPrintable(err));
        QCOMPARE(err.count(u'\n'), 1);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }

    void cleanup()
    {
        XSession::End(program_);
        XSession::End(dock_);
        XSession::End(compositor_);
        recorder_.reset();
        sound_.reset();
        session_.Stop();
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
