// What each command costs in wall time against its floor, measured so that a
// shared machine's drift cannot bias it: for each curve, command/floor pairs
// taken back to back in ABBA order (command first in one pair, floor first
// in the next), and the median of the pairs' ratios.
//   bench_commands [--pairs N] [--filter TEXT]
#include "median.h"
#include "workloads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

template <class F>
double Microseconds(int times, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    std::string name;
    double command, floor, ratio, clear; // fastest times in µs, median ratio
};

// Short sweeps are repeated within each measurement so that one lasts long
// enough for the clock to resolve it well.
constexpr double kShortestMeasurementUs = 2000;

Figures Measure(const curves::Curve& c, int pairs)
{
    render::PlotCanvas canvas(qtlayer::kSurfaceSize);
    std::vector<curves::Pixel> pixels = bench::PixelBuffer();
    const auto command = [&] { bench::Command(canvas, c); };
    const auto floor = [&] { bench::Floor(c, pixels); };

    command();
    const double once = Microseconds(1, floor);
    const int times = std::max(1, int(kShortestMeasurementUs / std::max(once, 1.0)));

    Figures f{bench::Name(c), 1e300, 1e300, 0, 1e300};
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        double commandUs, floorUs;
        if (pair % 2 == 0) {
            commandUs = Microseconds(times, command);
            floorUs = Microseconds(times, floor);
        } else {
            floorUs = Microseconds(times, floor);
            commandUs = Microseconds(times, command);
        }
        ratios.push_back(commandUs / floorUs);
        f.command = std::min(f.command, commandUs / times);
        f.floor = std::min(f.floor, floorUs / times);
    }
    f.ratio = bench::Median(ratios);
    // The clear a command starts with: right after its curve was drawn.
    for (int i = 0; i < 15; ++i) {
        render::Draw(canvas, c);
        f.clear = std::min(f.clear, Microseconds(1, [&] { render::Clear(canvas); }));
    }
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    int pairs = 41;
    const char* filter = "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc)
            pairs = std::max(15, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--filter") == 0 && i + 1 < argc)
            filter = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_commands [--pairs N (15 at least)] [--filter TEXT]\n");
            return 2;
        }
    }

    std::vector<Figures> table;
    for (const curves::Curve& c : curves::kCatalogue) {
        if (bench::Name(c).find(filter) == std::string::npos)
            continue;
        table.push_back(Measure(c, pairs));
        std::fputc('.', stderr);
    }
    std::fputc('\n', stderr);

    std::printf("%u cores; %d command/floor pairs per curve in ABBA order; times in microseconds, the\n"
                "fastest seen; command/floor the median of the pairs' ratios\n\n",
                std::thread::hardware_concurrency(), pairs);
    std::printf("%-14s %10s %10s %14s %10s\n", "curve", "command", "floor", "command/floor", "clear");
    if (table.empty()) {
        std::printf("(no curve matches \"%s\")\n", filter);
        return 0;
    }
    std::vector<double> ratios;
    const Figures* worst = &table.front();
    for (const Figures& f : table) {
        std::printf("%-14s %10.1f %10.1f %14.3f %10.1f\n", f.name.c_str(), f.command, f.floor, f.ratio, f.clear);
        ratios.push_back(f.ratio);
        if (f.ratio > worst->ratio)
            worst = &f;
    }
    std::printf("\ncommand/floor ratio, median over %zu curves: %.3f (worst %s: %.3f)\n", table.size(),
                bench::Median(ratios), worst->name.c_str(), worst->ratio);
    return 0;
}
