#include "held_error.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace app::held_error {

namespace {

int savedError = -1; // the real standard error
int keptError = -1;  // the memory it is sent to meanwhile
std::string heldLines;

// What ends a process without its own say.
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
std::array<struct sigaction, kFatalSignals.size()> previousActions;

void WriteAll(int descriptor, const char* data, std::size_t size)
{
    // A write may take only part of the data; an error ends the attempt, as there is nowhere left
    // to report it.
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

// Hands what the descriptor holds to `take`, a piece at a time, from its
// start; only calls that are safe in a signal handler.
template <class Take>
void ReadAll(int descriptor, Take take)
{
    char buffer[4096];
    off_t at = 0;
    ssize_t count;
    while ((count = ::pread(descriptor, buffer, sizeof buffer, at)) > 0) {
        take(buffer, std::size_t(count));
        at += count;
    }
}

// Puts the real standard error back; only calls that are safe in a signal
// handler.
void Restore(bool passOn, bool withHeldLines)
{
    if (savedError < 0)
        return;
    const int saved = savedError;
    const int kept = keptError;
    savedError = keptError = -1;
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    if (passOn) {
        ReadAll(kept, [](const char* data, std::size_t size) { WriteAll(STDERR_FILENO, data, size); });
        if (withHeldLines)
            WriteAll(STDERR_FILENO, heldLines.data(), heldLines.size());
    }
    ::close(kept);
}

void PutBackSignals()
{
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        ::sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

void PassOnBeforeEnd()
{
    Restore(true, true);
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // The text goes out first, then the earlier handlers return. The signal stays blocked while
    // this handler runs, so a raised one is delivered to them only afterwards.
    PassOnBeforeEnd();
    PutBackSignals();
    // A signal sent (abort() raises one) is sent again, to whatever handled
    // it before; a fault happens again as the instruction is retried.
    if (info->si_code <= 0)
        ::raise(signal);
}

} // namespace

void Begin()
{
    savedError = ::dup(STDERR_FILENO);
    keptError = ::memfd_create("sinuvel-stderr", MFD_CLOEXEC);
    // dup2 comes last: if any step fails, standard error still points where it did, and only the
    // new descriptors need closing.
    if (savedError < 0 || keptError < 0 || ::dup2(keptError, STDERR_FILENO) < 0) {
        if (savedError >= 0)
            ::close(savedError);
        if (keptError >= 0)
            ::close(keptError);
        savedError = keptError = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        ::sigaction(kFatalSignals[i], &action, &previousActions[i]);
    // Registered once per process, however often Begin runs; after End the hook finds nothing held
    // and returns.
    static const bool registered = [] {
        std::atexit(PassOnBeforeEnd);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(PassOnBeforeEnd);
#endif
        return true;
    }();
    (void)registered;
}

void HoldLine(const QByteArray& line)
{
    heldLines.append(line.constData(), std::size_t(line.size()));
    heldLines.push_back('\n');
}

QByteArray Written()
{
    QByteArray written;
    if (keptError >= 0)
        ReadAll(keptError, [&written](const char* data, std::size_t size) { written.append(data, qsizetype(size)); });
    return written;
}

void End(bool passOn)
{
    // Flushed while descriptor 2 is still the memory file; later, buffered text would reach the
    // real standard error even with passOn false.
    std::fflush(stderr);
    // Noted before Restore clears it: if Begin failed, no handlers were saved, and putting back
    // the empty records would reset the signals to their defaults.
    const bool holding = savedError >= 0;
    Restore(passOn, false);
    if (holding)
        PutBackSignals();
    heldLines.clear();
}

} // namespace app::held_error
