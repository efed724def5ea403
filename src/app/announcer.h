// Tells a screen reader something once, whatever has the focus: which curve
// a command drew, that the picture was copied. Qt 6.4 has no announcement
// event, and readers let a name change on the focused picture pass in
// silence; a notification that appears is spoken. The one place to move to
// an announcement event once Qt has one.
#pragma once

#include <QWidget>

namespace app {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Say(const QString& text);
};

} // namespace app
