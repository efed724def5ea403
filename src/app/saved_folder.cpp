#include "saved_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace app::saved_folder {

namespace {

const QLatin1String kFolderKey("save/folder");

void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}

// The settings, where the file is one to open; Qt's own words on what it
// cannot read in it (QVariant::load's) are not the user's business, and
// are dropped while the settings are read and written.
class Settings {
public:
    Settings() : previous_(qInstallMessageHandler(Drop))
    {
        const QFileInfo file(SettingsFile());
        if (!file.exists() || file.isFile())
            settings_.emplace(QStringLiteral("sinuvel"), QStringLiteral("sinuvel"));
    }
    ~Settings()
    {
        settings_.reset();
        qInstallMessageHandler(previous_);
    }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QSettings* operator->() { return settings_ ? &*settings_ : nullptr; }
    explicit operator bool() const { return settings_.has_value(); }

private:
    QtMessageHandler previous_;
    std::optional<QSettings> settings_;
};

} // namespace

QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/sinuvel/sinuvel.conf");
}

QString Read()
{
    Settings settings;
    if (!settings)
        return {};
    // Only a folder the program could have written, an absolute path: any
    // other value (a NUL in it, which Qt's file functions warn of on
    // standard error) is garbage, and no folder.
    const QString folder = settings->value(kFolderKey).toString();
    if (!QDir::isAbsolutePath(folder) || folder.contains(QChar(u'\0')))
        return {};
    return folder;
}

void Write(const QString& folder)
{
    Settings settings;
    if (settings)
        settings->setValue(kFolderKey, folder);
}

} // namespace app::saved_folder
