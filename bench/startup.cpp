// Start-up of Sinuvel against a Qt window of the same size with one label,
// and a bare one, over repeated runs in one private Xvfb: the time from
// starting the process to its first painted window, and the peak resident
// memory by then.
//   startup PROBE RUNS
#include "median.h"
#include "x_session.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <time.h>
#include <vector>

namespace {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double ms;
    long kib;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup PROBE RUNS\n");
        return 2;
    }
    const QString probe = QString::fromLocal8Bit(argv[1]);
    const int runs = std::max(1, QByteArray(argv[2]).toInt());

    XSession session;
    QString error;
    if (!session.Start({QSize(1920, 1080), false}, &error)) {
        std::fprintf(stderr, "startup: %s\n", qPrintable(error));
        return 1;
    }
    const QProcessEnvironment env = session.Environment();
    // A desktop's X server always has clients (a window manager, a panel).
    // Xvfb resets whenever its last client leaves and compiles its keymap
    // again, which the next start would wait for: one client stays
    // connected, as on a desktop. It has connected once it prints.
    std::unique_ptr<QProcess> client = XSession::Launch(QStringLiteral("xprop"),
                                                        {QStringLiteral("-root"), QStringLiteral("-spy"),
                                                         QStringLiteral("_NET_ACTIVE_WINDOW")},
                                                        env);
    if (!XSession::WaitFor([&] { return client->canReadLine() || client->waitForReadyRead(50); })) {
        std::fprintf(stderr, "startup: xprop did not connect to the X server\n");
        return 1;
    }

    const auto once = [&](const QString& mode) {
        QProcess p;
        p.setProcessEnvironment(env);
        const long long started = Now();
        p.start(probe, {mode});
        p.waitForFinished(30000);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (p.exitCode() != 0 || out.size() != 2) {
            std::fprintf(stderr, "startup: the %s probe failed: %s\n", qPrintable(mode),
                         p.readAllStandardError().constData());
            std::exit(1);
        }
        return Sample{(out[0].toLongLong() - started) / 1e6, out[1].toLong()};
    };
    once("sinuvel"); // the first runs fill the file cache for all
    once("label");
    // Each round runs the three in turn, in one order and then the other, so
    // that whatever drifts in the machine favours none of them.
    const QStringList modes{"sinuvel", "label", "bare"};
    QMap<QString, std::vector<double>> ms, kib;
    std::vector<double> overLabel, overBare;
    for (int round = 0; round < runs; ++round) {
        QMap<QString, double> now;
        for (int i = 0; i < modes.size(); ++i) {
            const QString& mode = modes[round % 2 == 0 ? i : int(modes.size()) - 1 - i];
            const Sample s = once(mode);
            now[mode] = s.ms;
            ms[mode].push_back(s.ms);
            kib[mode].push_back(double(s.kib));
        }
        overLabel.push_back(now["sinuvel"] - now["label"]);
        overBare.push_back(now["sinuvel"] - now["bare"]);
    }
    XSession::End(client);
    session.Stop();

    std::printf("start-up to first paint (median of %d, orders alternating)  sinuvel %6.1f ms  label window %6.1f ms"
                "  bare window %6.1f ms\n",
                runs, bench::Median(ms["sinuvel"]), bench::Median(ms["label"]), bench::Median(ms["bare"]));
    std::printf(
        "  sinuvel against the label window %+6.1f ms, against the bare window %+6.1f ms (medians of the rounds)\n",
        bench::Median(overLabel), bench::Median(overBare));
    std::printf(
        "peak resident memory    (median of %d)  sinuvel %6.1f MiB  label window %6.1f MiB  bare window %6.1f MiB\n",
        runs, bench::Median(kib["sinuvel"]) / 1024, bench::Median(kib["label"]) / 1024,
        bench::Median(kib["bare"]) / 1024);
    return 0;
}
