// The curve's sound in the real window, with a private sound server whose
// null sink is recorded: how long from Space to the first frame the sink
// plays that is not silent, and whether the program ends well when it is
// quit while its sound plays and once it has played; and, with the server
// stopped while the sound plays, how long the window takes to draw anew and
// to end.
//   sound SINUVEL DURING AFTER STALLED [pipewire]
// runs the program DURING times quitting while it plays, AFTER times
// quitting once the sink has played the whole sound and STALLED times with
// the server stopped, on PulseAudio or on PipeWire's PulseAudio service;
// each run presses Space once and times it.
#include "sound.h"
#include "median.h"
#include "sound_session.h"
#include "x_session.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype kSoundFrames = curves::kSoundFrames;

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs a short command in the session and says whether it succeeded.
bool Run(const QProcessEnvironment& env, const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = p.readAllStandardOutput();
    return ok;
}

// The first frame at or after `from` that is not silent, or -1.
qsizetype FirstSound(const std::vector<std::int16_t>& samples, qsizetype from)
{
    for (qsizetype f = from; f < qsizetype(samples.size() / 2); ++f)
        if (samples[std::size_t(2 * f)] != 0 || samples[std::size_t(2 * f + 1)] != 0)
            return f;
    return -1;
}

struct Outcome {
    bool ended = false;   // within 10 s of the quit
    bool crashed = false; // by a signal
    int code = -1;
    QByteArray errors;   // what it printed on standard error
    double latency = -1; // Space to the first sound, ms
};

// Starts the program and activates its window; the window's id, empty
// where it never showed.
QString Opened(const QString& sinuvel, const QProcessEnvironment& env, std::unique_ptr<QProcess>* program)
{
    *program = XSession::Launch(sinuvel, {}, env);
    QByteArray window;
    if (!XSession::WaitFor([&] {
            Run(env, QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QStringLiteral("^ Sinuvel - ")},
                &window);
            return !window.trimmed().isEmpty();
        })) {
        XSession::End(*program);
        return {};
    }
    const QString id = QString::fromLatin1(window.trimmed().split('\n').first());
    Run(env, QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    return id;
}

Outcome OneRun(const QString& sinuvel, const QProcessEnvironment& env, const SoundSession& sound,
               const SinkRecorder& recorder, bool whole, int run)
{
    Outcome outcome;
    std::unique_ptr<QProcess> program;
    if (Opened(sinuvel, env, &program).isEmpty())
        return outcome;
    const std::int64_t before = recorder.Frames();
    const auto pressed = std::chrono::steady_clock::now();
    Run(env, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
    qsizetype first = -1;
    XSession::WaitFor(
        [&] {
            const std::vector<std::int16_t> samples = recorder.Samples(before);
            const auto now = std::chrono::steady_clock::now();
            first = FirstSound(samples, 0);
            if (first >= 0) {
                // When the frame arrived: now, less the frames recorded after it.
                const auto heard = now - std::chrono::microseconds((qsizetype(samples.size() / 2) - first) * 1000 / 48);
                outcome.latency = Milliseconds(heard - pressed);
            }
            return first >= 0;
        },
        5000);
    if (first >= 0) {
        // Quit at one of five moments while it plays, or once all of it has
        // been played.
        const std::int64_t until = before + first + (whole ? kSoundFrames + 4800 : (run % 5) * 24000);
        XSession::WaitFor([&] { return recorder.Frames() > until; }, 15000);
        if (whole)
            XSession::WaitFor([&] { return sound.PlayingStreams() == 0; });
    }
    Run(env, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
    outcome.ended = program->waitForFinished(10000);
    outcome.crashed = outcome.ended && program->exitStatus() == QProcess::CrashExit;
    outcome.code = outcome.ended && !outcome.crashed ? program->exitCode() : -1;
    outcome.errors = program->readAllStandardError();
    XSession::End(program);
    return outcome;
}

struct Stalled {
    double silent = -1; // Escape and a key that draws, to the window drawn anew, before Space, ms
    double redraw = -1; // the same with the server stopped while the sound plays, ms
    double quit = -1;   // then Ctrl+Q to the program's end, ms
};

// Escape and F5 before Space, the window grabbed until it shows another
// picture; then Space, a second of the sound, the server stopped, Escape
// and F4 at once, and Ctrl+Q.
Stalled StalledRun(const QString& sinuvel, const QProcessEnvironment& env, const SoundSession& sound,
                   const SinkRecorder& recorder)
{
    Stalled stalled;
    std::unique_ptr<QProcess> program;
    const QString id = Opened(sinuvel, env, &program);
    if (id.isEmpty())
        return stalled;
    const auto grab = [&] {
        QByteArray pixels;
        Run(env, QStringLiteral("import"), {QStringLiteral("-window"), id, QStringLiteral("rgb:-")}, &pixels);
        return pixels;
    };
    const auto drawn = [&](const QString& key) {
        const QByteArray shown = grab();
        const auto pressed = std::chrono::steady_clock::now();
        Run(env, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape"), key});
        return XSession::WaitFor([&] { return grab() != shown; }, 10000)
                   ? Milliseconds(std::chrono::steady_clock::now() - pressed)
                   : -1;
    };
    stalled.silent = drawn(QStringLiteral("F5"));
    const std::int64_t before = recorder.Frames();
    Run(env, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
    if (XSession::WaitFor([&] { return FirstSound(recorder.Samples(before), 0) >= 0; }, 5000)
        && XSession::WaitFor([&] { return recorder.Frames() > before + 48000; }, 5000)) {
        sound.Freeze(true);
        stalled.redraw = drawn(QStringLiteral("F4"));
        const auto quitting = std::chrono::steady_clock::now();
        Run(env, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
        if (program->waitForFinished(10000) && program->exitStatus() == QProcess::NormalExit
            && program->exitCode() == 0)
            stalled.quit = Milliseconds(std::chrono::steady_clock::now() - quitting);
        sound.Freeze(false);
    }
    XSession::End(program);
    return stalled;
}

// The median and the worst of what was measured, -1 where it never came.
void PrintFigures(const char* what, std::vector<double> figures)
{
    const std::size_t runs = figures.size();
    figures.erase(std::remove(figures.begin(), figures.end(), -1.0), figures.end());
    if (figures.empty()) {
        std::printf("  %s: never (%zu runs)\n", what, runs);
        return;
    }
    std::printf("  %s: median %.1f ms, worst %.1f ms (%zu runs, %zu never)\n", what, bench::Median(figures),
                *std::max_element(figures.begin(), figures.end()), runs, runs - figures.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool pipeWire = args.size() == 6 && args[5] == QLatin1String("pipewire");
    if (args.size() != 5 && !pipeWire) {
        std::fprintf(stderr, "usage: sound SINUVEL DURING AFTER STALLED [pipewire]\n");
        return 2;
    }
    XSession session;
    SoundSession sound;
    SinkRecorder recorder;
    QString error;
    if (!session.Start({QSize(1920, 1080), true}, &error)
        || !sound.Start(pipeWire ? SoundSession::Server::PipeWire : SoundSession::Server::PulseAudio, &error)
        || !recorder.Start(sound, &error)) {
        std::fprintf(stderr, "sound: %s\n", qPrintable(error));
        return 1;
    }
    QProcessEnvironment env = sound.ClientEnvironment(session.Environment());
    std::vector<double> latencies;
    for (const bool whole : {false, true}) {
        const int runs = args[whole ? 3 : 2].toInt();
        int crashes = 0, failures = 0, hung = 0, silent = 0, noisy = 0;
        for (int run = 0; run < runs; ++run) {
            const Outcome o = OneRun(args[1], env, sound, recorder, whole, run);
            crashes += o.crashed;
            hung += !o.ended;
            failures += o.ended && !o.crashed && o.code != 0;
            silent += o.latency < 0;
            if (!o.errors.isEmpty()) {
                ++noisy;
                std::fprintf(stderr, "run %d: %s\n", run, o.errors.constData());
            }
            if (o.latency >= 0)
                latencies.push_back(o.latency);
        }
        std::printf("%s, quit %s: %d runs, %d crashed, %d exited non-zero, %d hung, %d heard nothing, "
                    "%d wrote to stderr\n",
                    pipeWire ? "PipeWire" : "PulseAudio", whole ? "once the sound has played" : "while the sound plays",
                    runs, crashes, failures, hung, silent, noisy);
        std::fflush(stdout);
    }
    std::vector<double> silents, redraws, quits;
    for (int run = 0; run < args[4].toInt(); ++run) {
        const Stalled stalled = StalledRun(args[1], env, sound, recorder);
        silents.push_back(stalled.silent);
        redraws.push_back(stalled.redraw);
        quits.push_back(stalled.quit);
    }
    if (!quits.empty()) {
        std::printf("%s stopped while the sound plays (xdotool's own start included; the window seen by "
                    "ImageMagick's import, each grab some tens of ms):\n",
                    pipeWire ? "PipeWire" : "PulseAudio");
        PrintFigures("Escape and F5 to the window drawn anew, before Space", silents);
        PrintFigures("Escape and F4 to the window drawn anew, the server stopped", redraws);
        PrintFigures("Ctrl+Q to the program's end", quits);
        std::fflush(stdout);
    }
    if (!latencies.empty()) {
        std::printf("%s: ", pipeWire ? "PipeWire" : "PulseAudio");
        std::vector<double> sorted = latencies;
        std::sort(sorted.begin(), sorted.end());
        std::printf("Space to the first sound at the sink: median %.1f ms, 90th percentile %.1f ms, worst %.1f ms "
                    "(%zu runs; xdotool's own start included; budget 100 ms)\n",
                    bench::Median(latencies), sorted[sorted.size() * 9 / 10], sorted.back(), latencies.size());
    }
    return 0;
}
