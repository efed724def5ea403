#include "sinuvel_main.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PrepareEnvironment();
    QApplication app(argc, argv);
    ConfigureApplication();
    TWdMain window;
    window.show();
    return QApplication::exec();
}
