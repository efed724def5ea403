// The folder last saved into, kept for the next run in the settings file,
// ~/.config/sinuvel/sinuvel.conf. Only a regular file, or none, is read or
// written: a FIFO there would block the window for good, a device be read
// without end; then the folder is not remembered. A file Qt cannot make
// sense of, or a folder in it that is no absolute path, reads as no folder,
// quietly.
#pragma once

#include <QString>

namespace app::saved_folder {

// The settings file's name.
QString SettingsFile();

// The folder remembered, empty for none.
QString Read();

// Remembers the folder, where the settings file can be written.
void Write(const QString& folder);

} // namespace app::saved_folder
