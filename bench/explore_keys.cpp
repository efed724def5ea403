// What a user meets while exploring, in the real window: from each explore
// key on the picture to its text handed to the announcer (its tone is handed
// to the player before it), to the key's whole work done, to the ring
// repainted, and to its tone's first sound at a private sound server's
// recorded null sink; on the curves with the most samples and the most
// landmarks, in the X session it is started in. The key events go straight
// to the picture (Qt Test), so the X server's input delivery is left out.
//   explore_keys [ROUNDS]
#include "median.h"
#include "sinuvel_main.h"
#include "sound_session.h"
#include "startup.h"
#include "x_session.h"

#include "explorer.h"
#include "plot_image.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Each key measured after the one that puts the cursor where it means
// something; Enter first after Escape, a new cursor whose landmarks are
// found then.
struct Measured {
    Key key, before;
};
constexpr Key kHome{Qt::Key_Home, Qt::NoModifier, "Home"};
constexpr Key kEnd{Qt::Key_End, Qt::NoModifier, "End"};
constexpr std::array<Measured, 9> kKeys = {{
    {{Qt::Key_Return, Qt::NoModifier, "Enter (new)"}, {Qt::Key_Escape, Qt::NoModifier, "Escape"}},
    {{Qt::Key_Right, Qt::NoModifier, "ArrowRight"}, kHome},
    {{Qt::Key_Right, Qt::ShiftModifier, "Shift+ArrowRight"}, kHome},
    {{Qt::Key_Right, Qt::ControlModifier, "Ctrl+ArrowRight"}, kHome},
    {{Qt::Key_Left, Qt::NoModifier, "ArrowLeft"}, kEnd},
    {{Qt::Key_PageDown, Qt::NoModifier, "PageDown"}, kHome},
    {{Qt::Key_PageUp, Qt::NoModifier, "PageUp"}, kEnd},
    {{Qt::Key_End, Qt::NoModifier, "End"}, kHome},
    {{Qt::Key_Home, Qt::NoModifier, "Home"}, kEnd},
}};
// The curves with the most samples and the most landmarks: parametric 11
// and polar 9, by their place in the panel.
constexpr std::array<std::size_t, 2> kExplored = {10, 20};

// The first frame that is not silent, or -1.
qsizetype FirstSound(const std::vector<std::int16_t>& samples)
{
    for (std::size_t f = 0; 2 * f + 1 < samples.size(); ++f)
        if (samples[2 * f] != 0 || samples[2 * f + 1] != 0)
            return qsizetype(f);
    return -1;
}

struct Times {
    std::vector<double> said, done, painted, heard;
};

void Print(const std::vector<double>& values)
{
    std::printf(" %7.2f %7.2f", bench::Median(values), *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 10);
    app::PrepareEnvironment();
    const std::unique_ptr<QApplication> app = app::CreateApplication(argc, argv);
    app::ConfigureApplication();
    SoundSession sound;
    SinkRecorder recorder;
    QString error;
    if (!sound.Start(SoundSession::Server::PulseAudio, &error) || !recorder.Start(sound, &error)) {
        std::fprintf(stderr, "explore_keys: %s\n", qPrintable(error));
        return 1;
    }
    // Read by the sound library when the first tone connects.
    const QProcessEnvironment client = sound.ClientEnvironment({});
    for (const QString& name : client.keys())
        qputenv(name.toLocal8Bit().constData(), client.value(name).toLocal8Bit());

    TWdMain window;
    window.show();
    // Active, so that Enter's shortcut on the focused picture works.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "explore_keys: the window was never active\n");
        return 1;
    }
    app::PlotImage* picture = window.Img1;
    Clock::time_point said;
    QObject::connect(&window.Exploring(), &app::Explorer::announce, [&] { said = Clock::now(); });
    const auto press = [&](const Key& key) { QTest::keyClick(picture, key.key, key.modifiers); };
    // Until the tones before have ended and the sink is silent again.
    const auto quiet = [&] { return XSession::WaitFor([&] { return sound.PlayingStreams() == 0; }); };

    std::printf("explore keys in the window, real window in a private X server, tones at a private PulseAudio's "
                "null sink;\nmedian and worst of %d presses, ms from the key\n",
                rounds);
    double worst = 0, worstHeard = 0;
    for (const std::size_t entry : kExplored) {
        QTest::mouseClick(window.Buttons()[entry], Qt::LeftButton);
        // The sound library loaded and connected before anything is timed.
        press({Qt::Key_Return, Qt::NoModifier, "Enter"});
        std::printf("\n%-16s %15s %15s %15s %15s\n", curves::kCatalogue[entry].name, "text said", "key done",
                    "ring painted", "tone heard");
        for (const Measured& m : kKeys) {
            Times times;
            for (int round = 0; round < rounds; ++round) {
                press(m.before);
                if (!quiet()) {
                    std::fprintf(stderr, "explore_keys: a tone never ended\n");
                    return 1;
                }
                const std::int64_t before = recorder.Frames();
                const Clock::time_point start = Clock::now();
                press(m.key);
                const Clock::time_point done = Clock::now();
                picture->repaint();
                const Clock::time_point painted = Clock::now();
                qsizetype first = -1;
                Clock::time_point heard;
                XSession::WaitFor(
                    [&] {
                        const std::vector<std::int16_t> samples = recorder.Samples(before);
                        const Clock::time_point now = Clock::now();
                        first = FirstSound(samples);
                        // When that frame arrived: now, less the frames
                        // recorded after it.
                        if (first >= 0)
                            heard = now
                                    - std::chrono::microseconds((qsizetype(samples.size() / 2) - first) * 1000 / 48);
                        return first >= 0;
                    },
                    5000);
                times.said.push_back(Milliseconds(said - start));
                times.done.push_back(Milliseconds(done - start));
                times.painted.push_back(Milliseconds(painted - start));
                if (first >= 0)
                    times.heard.push_back(Milliseconds(heard - start));
            }
            std::printf("%-16s", m.key.name);
            Print(times.said);
            Print(times.done);
            Print(times.painted);
            if (times.heard.empty())
                std::printf(" %15s", "nothing heard");
            else
                Print(times.heard);
            std::printf("\n");
            if (m.before.key != Qt::Key_Escape) {
                worst = std::max(worst, *std::max_element(times.done.begin(), times.done.end()));
                for (const double heard : times.heard)
                    worstHeard = std::max(worstHeard, heard);
            }
        }
        press({Qt::Key_Escape, Qt::NoModifier, "Escape"});
    }
    std::printf("\nworst explore key to its text and tone started: %.2f ms, to its tone at the sink %.2f ms (a 60 Hz "
                "frame is 16.7 ms; Enter's new cursor aside)\n",
                worst, worstHeard);
    return 0;
}
