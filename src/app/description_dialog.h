// The curve's description in the window: its short sentence, which the
// picture's description for a screen reader starts with; its long
// description, spoken at the command's key (D); and "Describe the curve" on
// the picture's context menu, a dialog with the long description
// and the numbered landmarks, one line each, that a screen reader reads
// line by line with the arrows. Each is computed when asked.
#pragma once

#include "curve_texts.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QWidget;

namespace app {

class DescriptionDialog : public QObject {
    Q_OBJECT
public:
    using ShownCurve = std::function<const curves::Curve&()>;

    // The action goes on the surface's context menu.
    DescriptionDialog(QWidget* window, QWidget* surface, ShownCurve shown);

    QAction* Action() const { return action_; }

    // The short sentence of the curve shown, kept for as long as it is shown.
    QString ShortSentence();

    // Has the long description of the curve shown announced.
    void SayLong();

    // Opens the dialog for the curve shown, modal to the window; returns it
    // (deleted when closed) for a test to read.
    QDialog* Show();

signals:
    void announce(const QString& text);

private:
    QWidget* window_;
    ShownCurve shown_;
    QAction* action_;
    const curves::Curve* described_ = nullptr;
    QString sentence_;
};

} // namespace app
