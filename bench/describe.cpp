// What a curve's description costs, computed from nothing as a screen
// reader's first question or a file written computes it: its sweep, its
// pixels and their symmetries. Prints each curve's median in milliseconds
// and the largest, against the budget of 10 ms.
#include "describe.h"
#include "median.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    double worst = 0;
    const char* worstName = "";
    std::printf("description, median of %d runs:\n", runs);
    for (const curves::Curve& curve : curves::kCatalogue) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const curves::Description d = curves::Describe(curve);
            const auto stop = std::chrono::steady_clock::now();
            // Keeps the work from being thrown away.
            if (d.widthShare < 0)
                return 1;
            times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
        const double median = bench::Median(times);
        std::printf("  %-16s %6.2f ms\n", curve.name, median);
        if (median > worst) {
            worst = median;
            worstName = curve.name;
        }
    }
    std::printf("description: the largest %.2f ms (%s), budget 10 ms\n", worst, worstName);
    return 0;
}
