// Keys for a command: the one the program documents, then the platform's
// own keys for the same command where they differ (some platforms have none).
#pragma once

#include <QKeySequence>
#include <QList>

QList<QKeySequence> WithStandardKeys(const QKeySequence& key, QKeySequence::StandardKey standard);
