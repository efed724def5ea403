// A file's bytes, read or written whole, for the tests' fixtures and checks.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What the file holds; nothing if it cannot be read.
inline QByteArray Contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file to hold the bytes, an empty one for none; whether it did.
inline bool Put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
