// What each command costs, side by side in one run: the command as a click
// runs it, on a canvas of its own, the floor of the same sweep's arithmetic with no
// surface, the clear alone, and a naive canvas that paints pixel by pixel.
#include "curves.h"
#include "layout.h"
#include "render.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Name(const curves::Curve& c)
{
    return (c.id.family == curves::Family::Cartesian ? "cartesian/" : "polar/") + std::to_string(c.id.number);
}

// The floor: the same sweep into a plain array, no surface.
void SweepToArray(const curves::Curve& c, std::vector<curves::Pixel>& pixels)
{
    curves::Pixel* out = pixels.data();
    curves::SweepCurve(c, curves::GeometryFor(c, 700, 700), [&out](curves::Pixel p) { *out++ = p; });
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
}

// One pixel at a time through QPainter, onto an image like the surface.
void PaintPointByPoint(const curves::Curve& c, QImage& image)
{
    image.fill(QColor(255, 251, 240));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    curves::SweepCurve(c, curves::GeometryFor(c, 700, 700), [&painter](curves::Pixel p) { painter.drawPoint(p.x, p.y); });
}

template <class F>
double Microseconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The command as a click runs it (clearing the same curve drawn before),
// the clear of that curve alone, the floor and the naive canvas, one after
// the other in every iteration, so that a slow spell of the machine falls
// on all of them alike. The times are each one's fastest; the ratios are
// the medians of those taken within each iteration.
void Curves(benchmark::State& state, const curves::Curve& c)
{
    std::vector<curves::Pixel> pixels(70000);
    QImage image(700, 700, QImage::Format_RGB32);
    PlotCanvas canvas(layout::kSurfaceSize);
    double command = 1e300, clear = 1e300, floor = 1e300, naive = 1e300;
    std::vector<double> overFloor, naiveOverFloor;
    render::Draw(canvas, c);
    for (auto _ : state) {
        const double commandUs = Microseconds([&] { render::Draw(canvas, c); });
        clear = std::min(clear, Microseconds([&] { render::Clear(canvas); }));
        render::Draw(canvas, c);
        const double floorUs = Microseconds([&] { SweepToArray(c, pixels); });
        const double naiveUs = Microseconds([&] { PaintPointByPoint(c, image); });
        command = std::min(command, commandUs);
        floor = std::min(floor, floorUs);
        naive = std::min(naive, naiveUs);
        overFloor.push_back(commandUs / floorUs);
        naiveOverFloor.push_back(naiveUs / floorUs);
    }
    state.counters["command"] = command;
    state.counters["clear"] = clear;
    state.counters["floor"] = floor;
    state.counters["naive"] = naive;
    state.counters["ratio"] = Median(overFloor);
    state.counters["naiveratio"] = Median(naiveOverFloor);
}

// Keeps, for each figure, the fastest time over the repetitions (on a
// shared machine noise only ever adds time) and the median ratio.
class Fastest : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, std::vector<double>> values;

    std::map<std::string, double> Figures() const
    {
        std::map<std::string, double> figures;
        for (const auto& [name, v] : values)
            figures[name] = name.find("ratio") != std::string::npos ? Median(v) : *std::min_element(v.begin(), v.end());
        return figures;
    }

    bool ReportContext(const Context&) override { return true; }

    void Keep(const std::string& name, double t) { values[name].push_back(t); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            for (const auto& [counter, value] : run.counters)
                Keep(counter + name.substr(name.find('/')), value);
        }
        std::fputc('.', stderr);
    }
};

void PrintTable(const std::map<std::string, double>& us)
{
    std::printf("%u cores; times in microseconds, the fastest of interleaved repetitions;\n"
                "ratios the median of those measured side by side\n\n",
                std::thread::hardware_concurrency());
    std::printf("%-14s %10s %10s %14s %10s %12s\n", "curve", "command", "floor", "command/floor", "clear",
                "naive/floor");
    double worst = 0;
    std::string worstName;
    double worstClear = 0;
    for (const curves::Curve& c : curves::kCatalogue) {
        const std::string name = Name(c);
        if (!us.count("command/" + name))
            continue; // left out by --benchmark_filter
        const double command = us.at("command/" + name), floor = us.at("floor/" + name);
        const double clear = us.at("clear/" + name), ratio = us.at("ratio/" + name);
        std::printf("%-14s %10.1f %10.1f %14.3f %10.1f %12.2f\n", name.c_str(), command, floor, ratio, clear,
                    us.at("naiveratio/" + name));
        if (ratio > worst) {
            worst = ratio;
            worstName = name;
        }
        worstClear = std::max(worstClear, clear);
    }
    std::printf("\nclear after a curve: at most %.1f us\n", worstClear);
    std::printf("highest command/floor ratio: %s\n", worstName.c_str());
    std::printf("worst command/floor ratio: %.3f\n", worst);
}

} // namespace

int main(int argc, char* argv[])
{
    for (const curves::Curve& c : curves::kCatalogue)
        benchmark::RegisterBenchmark(("curve/" + Name(c)).c_str(), Curves, c)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    Fastest fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    benchmark::Shutdown();
    std::fputc('\n', stderr);
    PrintTable(fastest.Figures());
    return 0;
}
