#include "command_line.h"
#include "sinuvel_main.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    KeepStandardDescriptors();
    if (const std::optional<int> done = RunCommandLine(argc, argv))
        return *done;
    PrepareEnvironment();
    const std::unique_ptr<QApplication> app = CreateApplication(argc, argv);
    ConfigureApplication();
    TWdMain window;
    window.show();
    return QApplication::exec();
}
