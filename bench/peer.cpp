// The picture a user who scripts pictures would make: the same curves drawn
// to a 700 x 700 PNG by `sinuvel --render` and by gnuplot (pngcairo, dots,
// the same samples), each as a whole process, run in pairs in ABBA order;
// the median of the pairs' time ratios.
//   peer SINUVEL PAIRS
#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A few curves, written for gnuplot as the catalogue computes them: the
// sweep's first parameter, its step and its sample count.
struct Peer {
    const char* name;
    bool polar;
    double first, step;
    int samples;
    const char* formula;
};
constexpr Peer kPeers[] = {
    {"parametrique-1", false, 0.0, 0.0001, 62832, "cos(t)+sin(4*t), sin(3*t)+cos(2*t)"},
    {"parametrique-11", false, 0.0, 0.0001, 62832, "sin(cos(100*t)+t), cos(sin(100*t)+t)"},
    {"polaire-2", true, 0.0001, 0.001, 12567, "cos(7*t*0.5)+0.25"},
    {"polaire-5", true, 0.0001, 0.001, 25133, "sin(7*t)**3+cos(1.4*t)**2"},
};

QString Script(const Peer& p, const QString& output)
{
    return QStringLiteral("set terminal pngcairo size 700,700\n"
                          "set output '%1'\n"
                          "%2\n"
                          "unset border; unset tics; unset key\n"
                          "set samples %3\n"
                          "set trange [%4:%5]\n"
                          "plot %6 with dots\n")
        .arg(output, p.polar ? QStringLiteral("set polar\nunset raxis") : QStringLiteral("set parametric"))
        .arg(p.samples)
        .arg(p.first, 0, 'g', 17)
        .arg(p.first + (p.samples - 1) * p.step, 0, 'g', 17)
        .arg(QLatin1String(p.formula));
}

double Milliseconds(const QString& program, const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "peer: %s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        std::exit(1);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: peer SINUVEL PAIRS\n");
        return 2;
    }
    const QString sinuvel = QString::fromLocal8Bit(argv[1]);
    const int pairs = std::max(1, QByteArray(argv[2]).toInt());
    QTemporaryDir dir;

    std::printf("\n--render against gnuplot 700 x 700 PNG, whole processes, %d pairs in ABBA order\n", pairs);
    std::printf("%-16s %12s %12s %16s\n", "curve", "sinuvel ms", "gnuplot ms", "gnuplot/sinuvel");
    for (const Peer& p : kPeers) {
        const QString script = dir.filePath(QStringLiteral("%1.gp").arg(QLatin1String(p.name)));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(Script(p, dir.filePath("gnuplot.png")).toUtf8());
        file.close();
        const QStringList render{"--render", QLatin1String(p.name), "--output", dir.filePath("sinuvel.png")};
        const auto ours = [&] { return Milliseconds(sinuvel, render); };
        const auto theirs = [&] { return Milliseconds("gnuplot", {script}); };
        ours();
        theirs();
        std::vector<double> ratios, oursMs, theirsMs;
        for (int pair = 0; pair < pairs; ++pair) {
            double a, b;
            if (pair % 2 == 0) {
                a = ours();
                b = theirs();
            } else {
                b = theirs();
                a = ours();
            }
            oursMs.push_back(a);
            theirsMs.push_back(b);
            ratios.push_back(b / a);
        }
        std::printf("%-16s %12.1f %12.1f %16.1f\n", p.name, bench::Median(oursMs), bench::Median(theirsMs),
                    bench::Median(ratios));
    }
    return 0;
}
