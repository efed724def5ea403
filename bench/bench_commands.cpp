// What each command costs, side by side in one run: the command as a click
// runs it on a real window, the floor of the same sweep's arithmetic with no
// surface, the clear alone, and a naive canvas that paints pixel by pixel.
#include "sinuvel_main.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

enum class Family { Cartesian, Polar };

struct Curve {
    Family family;
    int n;
    std::int32_t scale;
};

std::vector<Curve> AllCurves()
{
    std::vector<Curve> all;
    for (int n = 1; n <= int(curves::kCartesianCurves.size()); ++n)
        all.push_back({Family::Cartesian, n, curves::FindCartesian(n)->scale});
    for (int n = 1; n <= int(curves::kPolarCurves.size()); ++n)
        all.push_back({Family::Polar, n, curves::FindPolar(n)->scale});
    return all;
}

std::string Name(const Curve& c)
{
    return (c.family == Family::Cartesian ? "cartesian/" : "polar/") + std::to_string(c.n);
}

template <class Plot>
void SweepOf(const Curve& c, Plot plot)
{
    curves::SurfaceGeometry g = curves::BoundsFor(700, 700);
    g.Scale = c.scale;
    if (c.family == Family::Cartesian)
        curves::SweepCartesian(*curves::FindCartesian(c.n), g, plot);
    else
        curves::SweepPolar(*curves::FindPolar(c.n), g, plot);
}

void Command(benchmark::State& state, Curve c)
{
    for (auto _ : state) {
        if (c.family == Family::Cartesian)
            PlotCartesian(c.n);
        else
            PlotPolar(c.n);
    }
    benchmark::DoNotOptimize(WdMain->Img1->Picture().constBits());
}

void Floor(benchmark::State& state, Curve c)
{
    std::vector<curves::Pixel> pixels(70000);
    for (auto _ : state) {
        curves::Pixel* out = pixels.data();
        SweepOf(c, [&out](curves::Pixel p) { *out++ = p; });
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

void Naive(benchmark::State& state, Curve c)
{
    QImage image(700, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(255, 251, 240));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        SweepOf(c, [&painter](curves::Pixel p) { painter.drawPoint(p.x, p.y); });
    }
    benchmark::DoNotOptimize(image.constBits());
}

void Draw(const Curve& c)
{
    if (c.family == Family::Cartesian)
        PlotCartesian(c.n);
    else
        PlotPolar(c.n);
}

// Clearing the picture a curve left.
void ClearAfter(benchmark::State& state, Curve c)
{
    for (auto _ : state) {
        state.PauseTiming();
        Draw(c);
        state.ResumeTiming();
        ClearImage();
    }
    benchmark::DoNotOptimize(WdMain->Img1->Picture().constBits());
}

void FullFill(benchmark::State& state)
{
    QImage image(700, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        std::fill_n(reinterpret_cast<QRgb*>(image.bits()), 700 * 700, QRgb(0xfffffbf0));
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TWdMain window;
    window.show();

    for (const Curve& c : AllCurves()) {
        benchmark::RegisterBenchmark(("command/" + Name(c)).c_str(), Command, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor/" + Name(c)).c_str(), Floor, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("naive/" + Name(c)).c_str(), Naive, c)->Unit(benchmark::kMicrosecond);
    }
    for (const Curve& c : AllCurves())
        benchmark::RegisterBenchmark(("clear/" + Name(c)).c_str(), ClearAfter, c)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("fill", FullFill)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
