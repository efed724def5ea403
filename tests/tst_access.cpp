// The ways into the window beyond its buttons: tooltips and accessibility
// texts, the reader's actions and announcements, the keyboard.
#include "announcer.h"
#include "curve_description.h"
#include "panel_layout.h"
#include "scoped_environment.h"
#include "sinuvel_main.h"
#include "sound_actions.h"
#include "testkit.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kPolarTwo = 13;
constexpr int kLastCurve = int(curves::kCurveCount) - 1;
constexpr int kExit = int(app::kExitButton);

QString TextOfButton(int index)
{
    return qtlayer::Text(CurveOfButton(index));
}

} // namespace

class TestAccess : public WindowTest {
    Q_OBJECT

    // The settings the program keeps, in a folder of the test's own.
    QTemporaryDir config_;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }
    void buttonTexts_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Cartesian 1") << 0 << TextOfButton(0) + " (F1)";
        QTest::newRow("Cartesian 12") << 11 << TextOfButton(11) + " (F12)";
        QTest::newRow("polar 2") << kPolarTwo << TextOfButton(kPolarTwo) + " (Shift+F2)";
        QTest::newRow("Sortie") << kExit << QStringLiteral("Quit (Ctrl+Q)");
    }
    void buttonTexts()
    {
        QFETCH(int, button);
        QFETCH(QString, tip);
        QCOMPARE(window_->Buttons()[button]->toolTip(), tip);
    }

    // Every button says its own curve to the eye and to a screen reader.
    void everyButtonDescribed()
    {
        QSet<QString> tips;
        for (QToolButton* button : window_->Buttons()) {
            QVERIFY(!button->toolTip().isEmpty());
            QCOMPARE(button->accessibleDescription(), button->toolTip());
            tips.insert(button->toolTip());
        }
        QCOMPARE(tips.size(), qtlayer::layout::kButtonCount);
    }

    // Named after its curve, described by its short sentence and what
    // Space and Enter do; the tooltip keeps the equation.
    void surfaceIsAnImageNamedByItsCurve()
    {
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window_->Img1);
        QVERIFY(surface);
        QCOMPARE(surface->role(), QAccessible::Graphic);
        QCOMPARE(surface->text(QAccessible::Name), QStringLiteral("Polar curve 2"));
        QCOMPARE(surface->text(QAccessible::Description),
                 QStringLiteral(
                     "Polar curve 2: a closed curve, symmetric about the horizontal line and under a turn of "
                     "1/7, through the centre 14 times. Space plays its sound; Enter explores it."));
        QCOMPARE(window_->Img1->toolTip(), TextOfButton(kPolarTwo));

        // That a screen reader is told of the change needs a real
        // accessibility bridge; the end-to-end test listens for it.
        window_->RunCommand(0);
        QCOMPARE(surface->text(QAccessible::Name), QStringLiteral("Parametric curve 1"));
        QCOMPARE(surface->text(QAccessible::Description),
                 QStringLiteral("Parametric curve 1: a closed curve, symmetric about the vertical line, through the "
                                "centre 5 times. Space plays its sound; Enter explores it."));
        QCOMPARE(window_->Img1->toolTip(), TextOfButton(0));
    }

    // "Describe the curve" on the picture's context menu opens a dialog that
    // lists the long description, then each landmark, an item each.
    void describeTheCurve()
    {
        QAction* describe = nullptr;
        for (QAction* action : window_->Img1->actions())
            if (action->text() == QLatin1String("Describe the curve"))
                describe = action;
        QVERIFY(describe);
        describe->trigger();
        auto* dialog = window_->findChild<QDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Polar curve 2"));
        const auto* list = dialog->findChild<QListWidget*>();
        QVERIFY(list);
        const QStringList lines = qtlayer::DescriptionLines(window_->Shown());
        QCOMPARE(list->count(), lines.size());
        QVERIFY(list->item(0)->text().startsWith(
            "Polar curve 2: a closed curve, symmetric about the horizontal line and under a turn of 1/7, through the "
            "centre 14 times. It spans"));
        QCOMPARE(list->item(1)->text(),
                 QStringLiteral("Landmark 1 of 50: start of the curve, rightmost point, tip. θ 0: r 1.25"));
        QCOMPARE(list->item(lines.size() - 1)->text(), lines.last());
        QCOMPARE(dialog->focusWidget(), list);
        dialog->close();
        QTRY_VERIFY(!window_->findChild<QDialog*>());
    }

    // D has the long description of the curve shown announced, the first
    // of the dialog's lines, whatever curve is shown.
    void dAnnouncesTheLongDescription()
    {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* announcer = window_->findChild<app::Announcer*>();
        for (const int button : {kPolarTwo, 0}) {
            window_->RunCommand(button);
            QTest::keyClick(window_->Img1, Qt::Key_D);
            const QString said = qtlayer::DescriptionLines(window_->Shown()).first();
            QVERIFY2(said.startsWith(qtlayer::Title(window_->Shown()) + ": a "), qPrintable(said));
            QCOMPARE(announcer->accessibleName(), said);
        }
    }

    // The picture has the focus, so that a reader's attention rests on the
    // image named after the curve; the buttons still never take it.
    void pictureHasTheFocus()
    {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), window_->Img1);
        for (QToolButton* button : window_->Buttons())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // A window named by its caption, whose panels are groupings and not
    // frames a reader would take for the window.
    void windowReadsAsAWindow()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral(" Sinuvel - v1.05  by Vostrand"));
        for (QWidget* panel : {static_cast<QWidget*>(window_->Pa0), static_cast<QWidget*>(window_->Pa1),
                               static_cast<QWidget*>(window_->Pa2)})
            QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Grouping);
    }

    // Each button's Press action clicks it and reports its key; its
    // description starts with the name the surface takes for its curve.
    void pressActions_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("Cartesian 7") << 6 << "Equations carthésiennes 7"
                                     << "F7";
        QTest::newRow("polar 2") << kPolarTwo << "Equations polaires 2"
                                 << "Shift+F2";
        QTest::newRow("Sortie") << kExit << "Sortie"
                                << "Ctrl+Q";
    }
    void pressActions()
    {
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_->Buttons()[button]);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), name);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QKeySequence(key).toString(QKeySequence::NativeText)});
        if (button == kExit)
            return;
        const QString title = qtlayer::Title(CurveOfButton(button));
        const QString description = face->text(QAccessible::Description);
        QVERIFY2(description.startsWith(title) && !description.at(title.size()).isDigit(), qPrintable(description));
        window_->RunCommand(kLastCurve);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(int(curves::IndexOf(window_->Shown())), button);
        QCOMPARE(Picture(), ExpectedForButton(button));
    }

    // Each drawing is announced by its curve's name, through a notification
    // that appears, whatever has the focus.
    void drawingIsAnnounced()
    {
        QTest::keyClick(window_.get(), Qt::Key_F3);
        QAccessibleInterface* notification = nullptr;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Notification)
                notification = window->child(i);
        QVERIFY(notification);
        QVERIFY(!notification->state().invisible);
        QCOMPARE(notification->text(QAccessible::Name), qtlayer::Title(CurveOfButton(2)));
    }

    // The keypad's arrows are a screen reader's review keys: they draw
    // nothing.
    void keypadArrowsAreLeftToTheReader_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("KP_Right") << int(Qt::Key_Right);
        QTest::newRow("KP_Left") << int(Qt::Key_Left);
    }
    void keypadArrowsAreLeftToTheReader()
    {
        QFETCH(int, key);
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_->Img1, Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(int(curves::IndexOf(window_->Shown())), kPolarTwo);
        QCOMPARE(Picture(), ExpectedPolar(2));
        QTest::keyClick(window_->Img1, Qt::Key(key));
        QVERIFY(int(curves::IndexOf(window_->Shown())) != kPolarTwo);
    }

    // The keys the README lists: F1 … F12 for the Cartesian curves in panel
    // order, Shift+F1 … Shift+F9 for the polar ones.
    void keys_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("button");
        for (int n = 1; n <= 12; ++n)
            QTest::addRow("F%d", n) << QKeySequence(Qt::Key_F1 + (n - 1)) << n - 1;
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("Shift+F%d", n) << QKeySequence(Qt::SHIFT | (Qt::Key_F1 + (n - 1))) << 12 + n - 1;
    }
    void keys()
    {
        QFETCH(QKeySequence, key);
        QFETCH(int, button);
        // From another curve, so that the key has to change it.
        window_->RunCommand(button == 0 ? 1 : 0);
        QTest::keySequence(window_.get(), key);
        QCOMPARE(int(curves::IndexOf(window_->Shown())), button);
        QCOMPARE(Picture(), ExpectedForButton(button));
    }

    // The arrows step through the panel's curves and wrap at both ends.
    void stepping_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("next from the start") << -1 << int(Qt::Key_Right) << kPolarTwo + 1;
        QTest::newRow("previous from the start") << -1 << int(Qt::Key_Left) << kPolarTwo - 1;
        QTest::newRow("Cartesian 12 to polar 1") << 11 << int(Qt::Key_Right) << 12;
        QTest::newRow("wraps forward") << kLastCurve << int(Qt::Key_Right) << 0;
        QTest::newRow("wraps back") << 0 << int(Qt::Key_Left) << kLastCurve;
    }
    void stepping()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        if (from >= 0)
            window_->RunCommand(from);
        QTest::keyClick(window_.get(), Qt::Key(key));
        QCOMPARE(int(curves::IndexOf(window_->Shown())), to);
        QCOMPARE(Picture(), ExpectedForButton(to));
        QCOMPARE(window_->Img1->accessibleName(), qtlayer::Title(CurveOfButton(to)));
    }

    // Escape stops a sound; with none playing, it does nothing.
    void escapeDoesNothing()
    {
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(window_->isVisible());
        QCOMPARE(Picture(), ExpectedPolar(2));
    }

    // A held key, as the keyboard repeats it: an arrow steps on with each
    // repeat, while Space starts the sound once, its repeats neither
    // stopping it nor starting another.
    void heldKeys()
    {
        QTemporaryDir folder;
        ScopedEnvironment environment;
        WithoutSoundServer(folder, environment);
        QString said;
        AnswerNextDialog(QMessageBox::Ok, &said);
        QWindow* window = window_->windowHandle();
        const auto hold = [window](Qt::Key key, const QString& text) {
            QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
            for (int repeat = 0; repeat < 5; ++repeat) {
                QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
                QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
            }
            QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
        };
        hold(Qt::Key_Right, {});
        QCOMPARE(int(curves::IndexOf(window_->Shown())), kPolarTwo + 6);
        hold(Qt::Key_Space, " ");
        QVERIFY(window_->Sounds().IsPlaying());
        QTRY_VERIFY(!said.isEmpty());
    }

    // With no sound server, Space says so: one message box, its text
    // announced too; the program goes on, and nothing plays.
    void noSoundServer_data()
    {
        QTest::addColumn<QString>("stop"); // what comes between the two Spaces
        QTest::newRow("nothing") << "";
        QTest::newRow("a drawing") << "F3";
        QTest::newRow("Escape") << "Escape";
    }
    void noSoundServer()
    {
        QFETCH(QString, stop);
        QTemporaryDir folder;
        ScopedEnvironment environment;
        WithoutSoundServer(folder, environment);
        if (!stop.isEmpty()) {
            // Stopped before the server's answer is read: nothing to say.
            QTest::keyClick(window_.get(), Qt::Key_Space);
            QTest::keyClick(window_.get(), QKeySequence(stop)[0].key());
            QVERIFY(!window_->Sounds().IsPlaying());
        }
        QString said;
        AnswerNextDialog(QMessageBox::Ok, &said);
        QTest::keyClick(window_.get(), Qt::Key_Space);
        QVERIFY(window_->Sounds().IsPlaying());
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.startsWith("The sound cannot be played: no sound server answers ("), qPrintable(said));
        QCOMPARE(window_->findChild<app::Announcer*>()->accessibleName(), said);
        QVERIFY(!window_->Sounds().IsPlaying());
        QVERIFY(window_->isVisible());
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
