/*
 * Builds a shortcut list with the given key first, then the platform's bindings, skipping empty
 * and repeated ones.
 */
#include "keys.h"

QList<QKeySequence> WithStandardKeys(const QKeySequence& key, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys{key};
    for (const QKeySequence& other : QKeySequence::keyBindings(standard))
        if (!other.isEmpty() && !keys.contains(other))
            keys.append(other);
    return keys;
}
