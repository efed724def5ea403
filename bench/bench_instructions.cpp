// What each command costs in instructions, which do not drift with the
// machine: run under callgrind with collection off, it counts only around
// each measured region (the command, its floor, its bare arithmetic, each
// run a fixed number of times) and dumps each region under its own name.
// With --report it reads those dumps, and the start-up probe's, and prints
// the table.
//   valgrind --tool=callgrind --collect-atstart=no bench_instructions
//   bench_instructions --report DIR
#include "workloads.h"

#include <valgrind/callgrind.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRuns = 3;

template <class F>
void Region(const std::string& name, F&& work)
{
    work(); // outside the count: first calls bind their symbols
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < kRuns; ++i)
        work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

void Count()
{
    render::PlotCanvas canvas(qtlayer::kSurfaceSize);
    std::vector<curves::Pixel> pixels = bench::PixelBuffer();
    for (const curves::Curve& c : curves::kCatalogue) {
        const std::string name = bench::Name(c);
        Region("command/" + name, [&] { bench::Command(canvas, c); });
        Region("floor/" + name, [&] { bench::Floor(c, pixels); });
        Region("bare/" + name, [&] { bench::BareArithmetic(c); });
    }
}

// Each dump's trigger name and its instruction count.
QMap<QString, double> ReadDumps(const QString& folder)
{
    static const QRegularExpression trigger(QStringLiteral("^desc: Trigger: Client Request: (\\S+)$"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression summary(QStringLiteral("^summary: (\\d+)"), QRegularExpression::MultilineOption);
    QMap<QString, double> counts;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile dump(file.filePath());
        if (!dump.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(dump.readAll());
        const QRegularExpressionMatch name = trigger.match(text), total = summary.match(text);
        if (name.hasMatch() && total.hasMatch())
            counts[name.captured(1)] = total.captured(1).toDouble();
    }
    return counts;
}

int Report(const QString& folder)
{
    const QMap<QString, double> counts = ReadDumps(folder);
    std::printf("instructions per command (callgrind, the mean of %d runs), in thousands\n\n", kRuns);
    std::printf("%-14s %12s %12s %12s %14s %16s\n", "curve", "command", "floor", "bare", "command/floor",
                "command/bare");
    double worst = 0;
    std::string worstName;
    for (const curves::Curve& c : curves::kCatalogue) {
        const QString name = QString::fromStdString(bench::Name(c));
        const double command = counts.value("command/" + name), floor = counts.value("floor/" + name),
                     bare = counts.value("bare/" + name);
        if (command == 0 || floor == 0 || bare == 0) {
            std::fprintf(stderr, "bench_instructions: no counts for %s\n", qPrintable(name));
            return 1;
        }
        std::printf("%-14s %12.1f %12.1f %12.1f %14.3f %16.3f\n", qPrintable(name), command / kRuns / 1e3,
                    floor / kRuns / 1e3, bare / kRuns / 1e3, command / floor, command / bare);
        if (command / bare > worst) {
            worst = command / bare;
            worstName = name.toStdString();
        }
    }
    const double program = counts.value("first-paint/sinuvel"), label = counts.value("first-paint/label"),
                 bare = counts.value("first-paint/bare");
    if (program == 0 || label == 0 || bare == 0) {
        std::fprintf(stderr, "bench_instructions: no start-up counts\n");
        return 1;
    }
    std::printf("\ninstructions to the first paint, in millions: sinuvel %.1f, window with one label %.1f, "
                "bare window %.1f\n",
                program / 1e6, label / 1e6, bare / 1e6);
    std::printf("highest command/arithmetic instruction ratio: %s\n", worstName.c_str());
    std::printf("start-up/label-window instruction ratio: %.3f\n", program / label);
    std::printf("worst command/arithmetic instruction ratio: %.3f\n", worst);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--report") == 0)
        return Report(QString::fromLocal8Bit(argv[2]));
    if (argc != 1) {
        std::fprintf(stderr, "usage: bench_instructions [--report DIR]\n");
        return 2;
    }
    Count();
    return 0;
}
