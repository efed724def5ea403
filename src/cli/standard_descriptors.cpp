#include "command_line.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace cli {

void KeepStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() returns the lowest free descriptor: this one.
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != descriptor)
            ::close(opened);
    }
}

} // namespace cli
