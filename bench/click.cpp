// What a user sees: from the left button's release on a panel button to its
// picture drawn and repainted into the real window, for every curve, in the
// X session it is started in. The mouse events go straight to the button
// (Qt Test), so the X server's input delivery, well under a millisecond, is
// left out.
//   click [ROUNDS]
#include "median.h"
#include "sinuvel_main.h"
#include "startup.h"
#include "workloads.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 15);
    app::PrepareEnvironment();
    const std::unique_ptr<QApplication> app = app::CreateApplication(argc, argv);
    app::ConfigureApplication();
    TWdMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "click: the window was never shown\n");
        return 1;
    }

    struct Times {
        std::vector<double> command, repaint;
    };
    std::vector<Times> times(curves::kCurveCount);
    const auto buttons = window.Buttons();
    // Round after round through the panel, so that every click changes the
    // picture, as when a user looks through the curves.
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t entry = 0; entry < curves::kCurveCount; ++entry) {
            const Clock::time_point start = Clock::now();
            QTest::mouseClick(buttons[entry], Qt::LeftButton);
            const Clock::time_point drawn = Clock::now();
            // Paints now what the event loop would paint next, and flushes it
            // to the window system.
            window.Img1->repaint();
            const Clock::time_point shown = Clock::now();
            times[entry].command.push_back(Milliseconds(start, drawn));
            times[entry].repaint.push_back(Milliseconds(drawn, shown));
        }
    }

    std::printf("click to picture in the window, real window in a private X server; medians of %d clicks, ms\n\n",
                rounds);
    std::printf("%-14s %9s %9s %9s\n", "curve", "command", "repaint", "total");
    double slowest = 0;
    std::size_t slowestEntry = 0;
    for (std::size_t entry = 0; entry < curves::kCurveCount; ++entry) {
        const double command = bench::Median(times[entry].command), repaint = bench::Median(times[entry].repaint);
        std::printf("%-14s %9.2f %9.2f %9.2f\n", bench::Name(curves::kCatalogue[entry]).c_str(), command, repaint,
                    command + repaint);
        if (command + repaint > slowest) {
            slowest = command + repaint;
            slowestEntry = entry;
        }
    }
    std::printf("\nslowest click to picture: %s, %.1f ms\n", bench::Name(curves::kCatalogue[slowestEntry]).c_str(),
                slowest);
    return 0;
}
