// The program's start, ended while its application object is made: a
// library writes a line to standard error, then the process ends the way
// the first argument names. Prints "started" where it goes on.
#include "startup.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* how = "";

void EndWhileMade()
{
    std::fputs("a library's last words\n", stderr);
    if (std::strcmp(how, "fault") == 0) {
        // An address no page is mapped at, hidden from the compiler.
        volatile std::uintptr_t nowhere = 8;
        *reinterpret_cast<volatile int*>(nowhere) = 1;
    } else if (std::strcmp(how, "abort") == 0)
        std::abort();
    else if (std::strcmp(how, "exit") == 0)
        std::exit(3);
    else if (std::strcmp(how, "warning") == 0)
        qWarning("a warning made fatal");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(EndWhileMade)

int main(int argc, char* argv[])
{
    how = argc > 1 ? argv[1] : "";
    app::PrepareEnvironment();
    const auto app = app::CreateApplication(argc, argv);
    std::puts("started");
    return 0;
}
