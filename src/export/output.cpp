#include "output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace exporting {

namespace {

QString SystemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Whether the path leads, through links, into /proc: /dev/stdout and
// /dev/fd/N name the program's own descriptors, and replacing what they
// point to would swap a file under whoever opened it.
bool LeadsToProcess(QString path)
{
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder == QLatin1String("/proc") || folder.startsWith(QLatin1String("/proc/")))
            return true;
        if (!info.isSymLink())
            return false;
        path = info.symLinkTarget();
    }
    return false;
}

// A device, a FIFO or a socket is written into: replacing it with a regular
// file would leave its reader with nothing, and a device node gone.
bool WrittenInPlace(const QString& fileName)
{
    const QFileInfo info(fileName);
    return (info.exists() && !info.isFile()) || LeadsToProcess(fileName);
}

bool WriteInPlace(const QString& fileName, const QByteArray& bytes, QString* error)
{
    // Never created, never truncated: what is there is written into as it
    // stands, and a file behind /dev/stdout is added to as the shell opened it.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (error)
            *error = SystemReason(errno);
        return false;
    }
    bool written = WriteDescriptor(descriptor, bytes, error);
    if (::close(descriptor) != 0 && written && errno != EINTR) {
        if (error)
            *error = SystemReason(errno);
        written = false;
    }
    return written;
}

// The new file's bytes on the disk before it replaces the old one: a file
// system that allocates late says ENOSPC only here, and QSaveFile's own sync
// ignores any error.
bool Synced(QSaveFile& file, QString* error)
{
    if (::fdatasync(file.handle()) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return true;
    if (error)
        *error = SystemReason(errno);
    return false;
}

// Links that go round in a loop lead to no file: the shell's > says so and
// leaves the link alone, and so does the program, where QSaveFile would
// replace the link with a regular file.
bool LinksLoop(const QString& fileName, QString* error)
{
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0 || errno != ELOOP)
        return false;
    if (error)
        *error = SystemReason(ELOOP);
    return true;
}

// QSaveFile refuses an existing file it may not write in words of its own
// ("Existing file … is not writable"); the system's reason says why: a
// read-only file system, a file without write permission.
bool ExistingUnwritable(const QString& fileName, QString* error)
{
    if (::access(QFile::encodeName(fileName).constData(), W_OK) == 0 || errno == ENOENT)
        return false;
    if (error)
        *error = SystemReason(errno);
    return true;
}

} // namespace

bool WriteAll(QIODevice& device, const QByteArray& bytes, QString* error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            if (error)
                *error = device.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

bool WriteFile(const QString& fileName, const QByteArray& bytes, QString* error)
{
    if (LinksLoop(fileName, error))
        return false;
    if (WrittenInPlace(fileName))
        return WriteInPlace(fileName, bytes, error);
    if (ExistingUnwritable(fileName, error))
        return false;

    // Unbuffered, so that each write reaches the file at once and its error
    // is seen here rather than lost in a flush at commit().
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The reason is taken before cancelWriting() and commit(), which
    // replace it.
    if (!WriteAll(file, bytes, error) || !Synced(file, error)) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WriteDescriptor(int descriptor, const QByteArray& bytes, QString* error)
{
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return WriteAll(file, bytes, error);
}

} // namespace exporting
