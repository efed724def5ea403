// How the window reads to assistive technology: a window named by its
// caption; its panels groupings rather than frames, so that a reader takes
// the window, not a panel, for the window and its review reaches from the
// picture to the buttons; the surface an image; each panel button's Press
// action with its key.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAbstractButton;
struct QMetaObject;
class QWidget;

namespace app::accessibility {

// Installs the program's accessibility factory, `window` the class of the
// program's window. Call once the application object exists: the factory
// installed last is asked first, and Qt's own is installed with the
// application.
void Install(const QMetaObject& window);

// The key that the Press action of a panel's button reports.
void SetPressKey(QAbstractButton* button, const QKeySequence& key);

// The widget's description for assistive technology, made by `describe`
// only when a reader asks for it: a description that takes a computation
// costs nothing to a window no reader reads.
void DescribeWhenAsked(QWidget* widget, std::function<QString()> describe);
// Tells a reader, if one is listening, that the description has changed.
void DescriptionChanged(QWidget* widget);

// Keeps the window's shortcuts off the keypad while `focus` has the focus:
// a screen reader's review and where-am-I commands live there.
void LeaveKeypadToReader(QWidget* focus);

} // namespace app::accessibility
