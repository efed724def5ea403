// Bytes written to a file or to standard output and checked to the last one:
// nothing is reported written unless every byte reached its file.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace exporting {

// Writes every byte to the device, opened for writing, in as many writes as
// it takes: a write may take fewer bytes than it was given (a disk with a
// few kilobytes left, a file size limit) and say nothing of why. Returns
// false with the device's reason where a write takes none.
bool WriteAll(QIODevice& device, const QByteArray& bytes, QString* error = nullptr);

// Writes the bytes to the named file. An existing file that is not a
// regular one (a device, a FIFO, a socket, or a link to one of the
// program's own descriptors such as /dev/stdout) is written into as it is,
// never replaced. Any other file is replaced all at once, keeping the
// mode of the one it replaces, and only once every byte is on the disk: on
// failure the old file is intact, no temporary file is left, and `error`
// says why.
bool WriteFile(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);

// Writes the bytes to an open descriptor (1 for standard output).
bool WriteDescriptor(int descriptor, const QByteArray& bytes, QString* error = nullptr);

} // namespace exporting
