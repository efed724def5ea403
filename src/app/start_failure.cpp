#include "start_failure.h"

#include "startup_messages.h"

#include <QRegularExpression>

#include <cstring>

namespace app {

namespace {

// Qt's own wording, which its fatal message and warnings use: the plugins
// it looked for and could not find, and those it has.
const QRegularExpression kNotFound(QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
const QRegularExpression kFoundButFailed(QStringLiteral("^Could not load the Qt platform plugin \"([^\"]*)\""));
const QLatin1String kAvailable("Available platform plugins are: ");
const QLatin1String kNoPluginStarted("This application failed to start because");

QStringList Captured(const QStringList& messages, const QRegularExpression& pattern)
{
    QStringList names;
    for (const QString& message : messages)
        if (const QRegularExpressionMatch match = pattern.match(message); match.hasMatch())
            names << match.captured(1);
    return names;
}

QStringList AvailablePlugins(const QString& fatal)
{
    const qsizetype at = fatal.indexOf(kAvailable);
    if (at < 0)
        return {};
    QString list = fatal.mid(at + kAvailable.size()).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    QStringList names = list.split(QLatin1String(", "), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// The last line a library wrote: Xlib's "Invalid MIT-MAGIC-COOKIE-1 key".
QString LastLine(const QByteArray& written)
{
    const QList<QByteArray> lines = written.trimmed().split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->trimmed().isEmpty())
            return QString::fromLocal8Bit(line->trimmed());
    return {};
}

} // namespace

QString StartFailureMessage(const StartAttempt& attempt)
{
    // Out of descriptors, Qt cannot even list its plugins.
    if (attempt.systemError != 0)
        return Prefixed(StartupText(QT_TRANSLATE_NOOP("Startup", "the window cannot start: %1")))
            .arg(QString::fromLocal8Bit(std::strerror(attempt.systemError)));
    const QStringList missing = Captured(attempt.messages, kNotFound);
    const QStringList failed = Captured(attempt.messages, kFoundButFailed);
    if (!missing.isEmpty() && failed.isEmpty()) {
        QStringList quoted;
        for (const QString& name : missing)
            quoted << QStringLiteral("\"%1\"").arg(name);
        return Prefixed(
                   StartupText(QT_TRANSLATE_NOOP("Startup", "there is no platform plugin %1; the ones there are: %2")))
            .arg(quoted.join(QLatin1String(", ")), AvailablePlugins(attempt.fatal).join(QLatin1String(", ")));
    }

    // The plugin that was tried, and the display variable it reads; where
    // the user chose none, Qt's choice follows the variables set.
    QByteArray tried;
    if (!attempt.platform.isEmpty())
        tried = failed.isEmpty() ? attempt.platform.split(';').value(0).split(':').value(0) : failed.last().toLatin1();
    const bool wayland = TriesWayland(tried, attempt.display, attempt.waylandDisplay);
    const bool x = !wayland && (tried.isEmpty() || tried == "xcb");

    // A plugin that finds what it needs missing says so in its own fatal
    // message: eglfs without a graphics device.
    if (!attempt.fatal.isEmpty() && !attempt.fatal.startsWith(kNoPluginStarted)) {
        const QByteArray plugin = !tried.isEmpty() ? tried : wayland ? QByteArray("wayland") : QByteArray("xcb");
        return Prefixed(StartupText(QT_TRANSLATE_NOOP("Startup", "the platform plugin %1 cannot start: %2")))
            .arg(QString::fromLatin1(plugin), attempt.fatal.trimmed());
    }

    const QString noDisplay = NoDisplayMessage(tried, attempt.display, attempt.waylandDisplay);
    if ((x && attempt.display.isEmpty()) || (wayland && attempt.waylandDisplay.isEmpty()))
        return noDisplay;
    if (x) {
        if (const QString reason = LastLine(attempt.standardError); !reason.isEmpty())
            return Prefixed(
                       StartupText(QT_TRANSLATE_NOOP("Startup", "the display DISPLAY=%1 refused the connection: %2")))
                .arg(QString::fromLocal8Bit(attempt.display), reason);
    }
    return noDisplay;
}

} // namespace app
