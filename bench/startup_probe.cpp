// Starts either Sinuvel's window, exactly as the program does, or a bare Qt
// window of the same size that paints nothing, and reports the moment its
// first paint has reached the window system: CLOCK_MONOTONIC in
// nanoseconds, then the peak resident size in KiB.
#include "layout.h"
#include "sinuvel_main.h"
#include "startup.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <time.h>

namespace {

// Reports once the event that carries the first paint has been handled,
// which is when the backing store has been flushed to the window system.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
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
};

} // namespace

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    PrepareEnvironment();
    const std::unique_ptr<QApplication> app = CreateApplication(argc, argv);
    FirstPaint probe;
    if (bare) {
        QWidget window;
        window.setFixedSize(layout::kClientSize);
        window.installEventFilter(&probe);
        window.show();
        return QApplication::exec();
    }
    ConfigureApplication();
    TWdMain window;
    window.Img1->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
