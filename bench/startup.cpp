// Start-up of Sinuvel against a bare Qt window of the same size, over
// repeated runs in one private Xvfb: the time from starting the process to
// its first painted window, and the peak resident memory by then.
//   startup PROBE RUNS
#include "x_session.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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
    once("sinuvel"); // the first run fills the file cache for both
    std::vector<double> sinuvelMs, bareMs, sinuvelKib, bareKib;
    for (int i = 0; i < runs; ++i) {
        for (const char* mode : {"sinuvel", "bare"}) {
            const Sample s = once(mode);
            (mode[0] == 's' ? sinuvelMs : bareMs).push_back(s.ms);
            (mode[0] == 's' ? sinuvelKib : bareKib).push_back(double(s.kib));
        }
    }
    session.Stop();

    const double ms = Median(sinuvelMs), bare = Median(bareMs);
    const double mib = Median(sinuvelKib) / 1024, bareMib = Median(bareKib) / 1024;
    std::printf("start-up to first paint (median of %d)  sinuvel %7.1f ms  bare window %7.1f ms  difference %+6.1f ms\n",
                runs, ms, bare, ms - bare);
    std::printf("peak resident memory    (median of %d)  sinuvel %7.1f MiB bare window %7.1f MiB difference %+6.1f MiB\n",
                runs, mib, bareMib, mib - bareMib);
    return 0;
}
