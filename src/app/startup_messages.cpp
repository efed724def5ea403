/*
 * Builds the start-up lines from translated templates; the rule that picks the display variable
 * also decides which variable the no-display line names.
 */
#include "startup_messages.h"

#include "language.h"

namespace app {

QString StartupText(const char* source)
{
    return qtlayer::language::Translate("Startup", source);
}

QString Prefixed(const QString& text)
{
    // Markers inside the text survive this substitution, so a caller can prefix a template first
    // and fill its %1 and %2 afterwards.
    return StartupText(QT_TRANSLATE_NOOP("Startup", "sinuvel: %1")).arg(text);
}

bool TriesWayland(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    // Prefixes are compared, so "wayland-egl" counts as Wayland; any other name but xcb goes by
    // the variables, as an empty one does, and DISPLAY wins where both are set.
    return platform.startsWith("wayland")
           || (!platform.startsWith("xcb") && display.isEmpty() && !waylandDisplay.isEmpty());
}

QString NoDisplayMessage(const QByteArray& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    const bool wayland = TriesWayland(platform, display, waylandDisplay);
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QByteArray& value = wayland ? waylandDisplay : display;
    // With no platform and an empty value both variables are empty: had only WAYLAND_DISPLAY been
    // filled, TriesWayland would have picked it.
    if (!platform.isEmpty() || !value.isEmpty()) {
        if (value.isEmpty())
            return Prefixed(
                       StartupText(QT_TRANSLATE_NOOP("Startup", "a graphical display is needed, and %1 is not set")))
                .arg(QLatin1String(variable));
        return Prefixed(StartupText(
                            QT_TRANSLATE_NOOP("Startup", "a graphical display is needed, and none answers at %1=%2")))
            .arg(QLatin1String(variable), QString::fromLocal8Bit(value));
    }
    return Prefixed(StartupText(
        QT_TRANSLATE_NOOP("Startup", "a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set")));
}

} // namespace app
