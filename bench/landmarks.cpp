// What exploring a curve costs at its first Enter: its sweep's samples and
// its landmarks, in wall time, the median of several runs for each curve,
// and the sweep alone beside it; then, on the largest curve, a key's move to
// its text and its tone's samples, and Space to the sound from the cursor.
//   landmarks [RUNS]
#include "median.h"

#include "explore.h"
#include "sound.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

template <class F>
double Milliseconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::printf("Landmarks at the first Enter (median of %d runs):\n", runs);
    std::printf("%-16s %8s %10s %12s %10s\n", "curve", "samples", "landmarks", "all (ms)", "sweep (ms)");
    double worst = 0;
    const char* worstName = "";
    for (const curves::Curve& curve : curves::kCatalogue) {
        std::vector<double> all, sweep;
        std::size_t samples = 0, landmarks = 0;
        for (int run = 0; run < runs; ++run) {
            all.push_back(Milliseconds([&] {
                const curves::Explorer explorer(curve);
                samples = explorer.Samples().size();
                landmarks = explorer.Landmarks().size();
            }));
            sweep.push_back(Milliseconds([&] { samples = curves::SamplesOf(curve).size(); }));
        }
        const double median = bench::Median(all);
        if (median > worst) {
            worst = median;
            worstName = curve.name;
        }
        std::printf("%-16s %8zu %10zu %12.2f %10.2f\n", curve.name, samples, landmarks, median, bench::Median(sweep));
    }
    std::printf("Slowest: %s, %.2f ms (budget 10 ms)\n", worstName, worst);

    const curves::Curve& largest = *curves::FindByName(worstName);
    curves::Explorer explorer(largest);
    const curves::Words words{[](const char* source) { return std::string(source); }, {}};
    std::vector<double> moves, spaces;
    std::size_t kept = 0;
    for (int run = 0; run < runs; ++run) {
        moves.push_back(Milliseconds([&] {
            kept += explorer.Apply(curves::Move::Forward, words).size();
            kept += curves::ToneOf(explorer.Current().pixel).size();
        }));
        spaces.push_back(Milliseconds([&] { kept += explorer.SoundFromCursor().size(); }));
    }
    // Kept past the runs, so that none of their work can be left out.
    [[maybe_unused]] volatile const std::size_t sink = kept;
    std::printf("%s: a move to its text and tone %.3f ms, Space to its samples %.2f ms (a frame: 16.7 ms)\n", worstName,
                bench::Median(moves), bench::Median(spaces));
}
