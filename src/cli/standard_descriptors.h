// The standard descriptors as the program keeps them: never closed, and
// standard output by the names the system gives it.
#pragma once

#include <QString>

namespace cli {

// Opens /dev/null, read-only, into whichever of descriptors 0, 1 and 2 is
// closed, so that the first file the program opens never takes the place of
// standard output: a write there then fails, as it should.
void KeepStandardDescriptors();

// Whether --output names standard output: "-", and the names the system
// gives it (/dev/stdout, /dev/fd/1), which mean what "-" means whatever
// descriptor 1 is.
bool NamesStandardOutput(const QString& fileName);

} // namespace cli
