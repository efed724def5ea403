// Starts Sinuvel's window exactly as the program does, a bare Qt window of
// the same size that paints nothing, or one that shows a single label (the
// fair baseline for a window with text), and reports the moment its first
// paint has reached the window system: CLOCK_MONOTONIC in nanoseconds, then
// the peak resident size in KiB. Under callgrind it dumps its count there,
// as "first-paint/MODE".
//   startup_probe sinuvel|bare|label
#include "placement.h"
#include "sinuvel_main.h"
#include "startup.h"

#include <valgrind/callgrind.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <time.h>

namespace {

// Reports once the event that carries the first paint has been handled,
// which is when the backing store has been flushed to the window system.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::string mode) : mode_("first-paint/" + std::move(mode)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                CALLGRIND_DUMP_STATS_AT(mode_.c_str());
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %ld\n", now.tv_sec * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    std::string mode_;
};

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "sinuvel";
    app::PrepareEnvironment();
    const std::unique_ptr<QApplication> app = app::CreateApplication(argc, argv);
    FirstPaint probe(mode);
    if (mode == "bare" || mode == "label") {
        QWidget window;
        window.setFixedSize(qtlayer::layout::kClientSize);
        std::optional<QLabel> label;
        if (mode == "label")
            label.emplace(QStringLiteral("Equations"), &window);
        (label ? static_cast<QWidget*>(&*label) : &window)->installEventFilter(&probe);
        window.show();
        return QApplication::exec();
    }
    app::ConfigureApplication();
    TWdMain window;
    window.Img1->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
