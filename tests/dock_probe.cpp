// A panel along the top of the screen, as a desktop's own would be: a dock
// window of the given height across the screen. Prints its window id once
// shown; the test then reserves its strip with _NET_WM_STRUT_PARTIAL.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int height = argc > 1 ? QByteArray(argv[1]).toInt() : 32;
    QWidget dock;
    dock.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    dock.setWindowFlags(Qt::FramelessWindowHint);
    dock.setGeometry(0, 0, dock.screen()->geometry().width(), height);
    dock.show();
    std::printf("%llu\n", static_cast<unsigned long long>(dock.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
