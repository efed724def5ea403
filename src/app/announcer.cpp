#include "announcer.h"

namespace app {

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    // Nothing of it is drawn: one transparent pixel, shown only to be heard.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

} // namespace app
