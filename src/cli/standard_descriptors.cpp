#include "standard_descriptors.h"

#include <QStringList>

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

bool NamesStandardOutput(const QString& fileName)
{
    // "-" as gnuplot and ImageMagick take it.
    static const QStringList names{QStringLiteral("-"), QStringLiteral("/dev/stdout"), QStringLiteral("/dev/fd/1"),
                                   QStringLiteral("/proc/self/fd/1")};
    return names.contains(fileName);
}

} // namespace cli
