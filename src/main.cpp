/*
 * Lets the command line run first and exits with its code if it returns one; otherwise prepares
 * the environment, creates and configures the application, and enters the event loop.
 */
#include "command_line.h"
#include "sinuvel_main.h"
#include "standard_descriptors.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    cli::KeepStandardDescriptors();
    if (const std::optional<int> done = cli::RunCommandLine(argc, argv))
        return *done;
    app::PrepareEnvironment();
    const std::unique_ptr<QApplication> app = app::CreateApplication(argc, argv);
    app::ConfigureApplication();
    // Declared after the application object, so it is destroyed before it.
    TWdMain window;
    window.show();
    return QApplication::exec();
}
