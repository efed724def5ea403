// A disk that runs out after a few bytes, without privileges: RLIMIT_FSIZE
// with SIGXFSZ ignored makes a write past the limit take what fits and the
// next one fail with EFBIG, as a nearly full disk takes 4 KB and then fails.
#pragma once

#include <csignal>

#include <sys/resource.h>

// Limits the files this process writes to `bytes` while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The same in a child between fork and exec, where only calls safe in a
    // signal handler may run.
    static void InChild(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};
