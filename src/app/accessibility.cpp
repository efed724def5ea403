#include "accessibility.h"

#include "announcer.h"
#include "bevel_panel.h"
#include "plot_image.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace app::accessibility {

namespace {

constexpr char kPressKey[] = "pressKey";

// The class of the program's window, named by its caption.
const QMetaObject* windowClass = nullptr;

// A panel button: pressed as a click presses it, and saying its key where a
// reader looks for it. Its key is not the button's own shortcut, which
// would clash with the window's action for the same key.
class PanelButton : public QAccessibleWidget {
public:
    explicit PanelButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
    }
    // One binding: AT-SPI splits a list on ';' into mnemonic, sequence and
    // accelerator.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const QKeySequence key = button()->property(kPressKey).value<QKeySequence>();
        if (name != pressAction() || key.isEmpty())
            return {};
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// What makes a widget's description when a reader asks, kept as its child.
// A QObject of its own type, so that findChild finds only it.
class Describer : public QObject {
    Q_OBJECT
public:
    Describer(QWidget* widget, std::function<QString()> describe) : QObject(widget), describe_(std::move(describe)) {}
    QString operator()() const { return describe_(); }

private:
    std::function<QString()> describe_;
};

// A graphic whose description, where it has a describer, is made when asked.
class Graphic : public QAccessibleWidget {
public:
    explicit Graphic(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            if (const auto* describe = widget()->findChild<Describer*>(QString(), Qt::FindDirectChildrenOnly))
                return (*describe)();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Named by its caption, as every window is.
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (windowClass && is(*windowClass))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (is(BevelPanel::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (is(Announcer::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Named by the window after the curve it shows.
    if (is(PlotImage::staticMetaObject))
        return new Graphic(widget);
    // Asked for as soon as the form gives the button its caption, before
    // its key is known: a button of a panel is a panel button.
    if (className == QLatin1String("QToolButton") && object->parent()
        && object->parent()->inherits(BevelPanel::staticMetaObject.className()))
        return new PanelButton(static_cast<QAbstractButton*>(widget));
    return nullptr;
}

class KeypadFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Taken as the focus's own key, a keypad key fires no shortcut and
        // reaches the reader.
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::KeypadModifier)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Install(const QMetaObject& window)
{
    windowClass = &window;
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

void DescribeWhenAsked(QWidget* widget, std::function<QString()> describe)
{
    new Describer(widget, std::move(describe));
}

void DescriptionChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SetPressKey(QAbstractButton* button, const QKeySequence& key)
{
    button->setProperty(kPressKey, key);
}

void LeaveKeypadToReader(QWidget* focus)
{
    focus->installEventFilter(new KeypadFilter(focus));
}

} // namespace app::accessibility

#include "accessibility.moc"
