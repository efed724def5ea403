// The command panel of a real window: its controls, where the live default
// font puts them, and what each button does when clicked.
#include "panel_layout.h"
#include "sinuvel_main.h"
#include "testkit.h"

#include "bevel_panel.h"
#include "contrast.h"
#include "render.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

#include <memory>
#include <tuple>

namespace {

constexpr int kExit = int(app::kExitButton);

QString Family(int index)
{
    return CurveOfButton(index).id.family == curves::Family::Cartesian ? QStringLiteral("Equations carthésiennes ")
                                                                       : QStringLiteral("Equations polaires ");
}

// The bevel as Qt's shade panels draw it, a raised one around a lowered
// one, to compare the panel's own drawing with.
class ShadePanel : public app::BevelPanel {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
    }
};

// A panel of `like`'s size, background and palette, with nothing in it, as
// it shows on the screen.
template <class Panel>
QImage Drawn(const app::BevelPanel& like, const QPalette& palette)
{
    Panel panel;
    panel.resize(like.size());
    panel.setAutoFillBackground(like.autoFillBackground());
    panel.setPalette(palette);
    return panel.grab().toImage();
}

} // namespace

class TestPanel : public WindowTest {
    Q_OBJECT

    QToolButton* Button(int index) const { return window_->Buttons()[index]; }

    std::array<QLabel*, 4> Headings() const
    {
        return {window_->Label1, window_->Label2, window_->Label3, window_->Label4};
    }

    // The panel's controls as they were placed.
    qtlayer::layout::PanelLayout Placed() const
    {
        qtlayer::layout::PanelLayout placed;
        for (std::size_t i = 0; i < placed.labels.size(); ++i)
            placed.labels[i] = Headings()[i]->geometry();
        for (std::size_t i = 0; i < placed.buttons.size(); ++i)
            placed.buttons[i] = Button(int(i))->geometry();
        return placed;
    }

    // A new window, made under the application palette or font given.
    void Remake()
    {
        window_ = std::make_unique<TWdMain>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

private slots:
    // The theme's text colour where it reads on the panel, black where not.
    void headingsReadable_data()
    {
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("headings");
        QTest::newRow("light theme") << QColor(0x20, 0x20, 0x20) << QColor(0x20, 0x20, 0x20);
        QTest::newRow("dark theme") << QColor(0xee, 0xee, 0xec) << QColor(Qt::black);
    }
    void headingsReadable()
    {
        QFETCH(QColor, windowText);
        QFETCH(QColor, headings);
        const QPalette before = QApplication::palette();
        QPalette theme = before;
        theme.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
        theme.setColor(QPalette::WindowText, windowText);
        QApplication::setPalette(theme);
        Remake();
        QApplication::setPalette(before);
        const QRgb panel = window_->Pa1->palette().color(QPalette::Window).rgb();
        for (QLabel* label : Headings()) {
            const QColor shown = label->palette().color(QPalette::WindowText);
            QCOMPARE(shown, headings);
            QVERIFY(qtlayer::contrast::Ratio(shown.rgb(), panel) >= qtlayer::contrast::kReadable);
        }
    }

    // A large desktop font: the headings step down until nothing overlaps,
    // and "Sortie" stays where it belongs.
    void largeFont()
    {
        const QFont before = QApplication::font();
        QFont large(QStringLiteral("DejaVu Sans"));
        large.setPointSize(16);
        QApplication::setFont(large);
        Remake();
        QApplication::setFont(before);
        QVERIFY(qtlayer::layout::Fits(Placed(), window_->Pa1->size()));
        QVERIFY(window_->Label1->font().pointSize() < 16);
        QCOMPARE(Button(kExit)->geometry(), QRect(638, 19, 56, 22));
    }

    // At the default font the rule changes nothing.
    void defaultFontKept()
    {
        QCOMPARE(window_->Label1->font(), QApplication::font(window_->Label1));
        QVERIFY(qtlayer::layout::Fits(Placed(), window_->Pa1->size()));
    }

    void panel()
    {
        QCOMPARE(window_->Pa1->parentWidget(), window_->Pa0);
        QCOMPARE(window_->Pa1->geometry(), QRect(2, 2, 704, 58));
        QCOMPARE(window_->Pa1->contentsRect(), QRect(2, 2, 700, 54));
        QVERIFY(window_->Pa1->autoFillBackground());
        const QColor face = window_->Pa1->palette().color(QPalette::Window);
        QCOMPARE(QList<int>({face.red(), face.green(), face.blue()}), QList<int>({255, 250, 234}));
    }

    // Each panel's bevel has the very pixels of the shade panels it stands
    // for, under any theme's colours, translucent ones too.
    void bevelAsShadePanels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        for (const char* name : {"Pa0", "Pa1", "Pa2"})
            QTest::newRow(name) << name << QColor() << QColor();
        QTest::newRow("Pa1, dark theme") << "Pa1" << QColor(0x4a, 0x4a, 0x4a) << QColor(0x10, 0x10, 0x10);
        QTest::newRow("Pa0, translucent") << "Pa0" << QColor(255, 255, 255, 160) << QColor(0, 0, 40, 96);
    }
    void bevelAsShadePanels()
    {
        QFETCH(QString, name);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        auto* panel = window_->findChild<app::BevelPanel*>(name);
        QVERIFY(panel);
        QPalette palette = panel->palette();
        if (light.isValid()) {
            palette.setColor(QPalette::Light, light);
            palette.setColor(QPalette::Dark, dark);
        }
        const QImage drawn = Drawn<app::BevelPanel>(*panel, palette);
        QCOMPARE(drawn.size(), panel->size());
        QCOMPARE(drawn, Drawn<ShadePanel>(*panel, palette));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1"
                                << "carthésiennes";
        QTest::newRow("Label2") << "Label2"
                                << "Equations";
        QTest::newRow("Label3") << "Label3"
                                << "Equations";
        QTest::newRow("Label4") << "Label4"
                                << "polaires";
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* label = window_->Pa1->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(!label->autoFillBackground());
        QVERIFY(!label->wordWrap());
    }

    void buttons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("spoken");
        for (int i = 0; i < kExit; ++i) {
            const QString caption = QString::number(CurveOfButton(i).id.number);
            QTest::addRow("SpeedButton%d", i + 1) << i << caption << QSize(26, 22) << Family(i) + caption;
        }
        QTest::newRow("SpeedButton22") << kExit << "Sortie" << QSize(56, 22) << "Sortie";
    }
    void buttons()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, spoken);
        QToolButton* button = Button(index);
        QCOMPARE(button->objectName(), QStringLiteral("SpeedButton%1").arg(index + 1));
        QCOMPARE(button->parentWidget(), window_->Pa1);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->size(), size);
        QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(), spoken);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->isCheckable());
        QVERIFY(!button->autoRepeat());
        QVERIFY(!button->autoRaise());
        QVERIFY(!button->group());
        const QFont font = button->font();
        // The font the captions are drawn in: Cambria, or where it is
        // missing its metric-compatible stand-in.
        const QFontInfo used(font);
        const bool cambria = QFontDatabase::families().contains(QStringLiteral("Cambria"), Qt::CaseInsensitive);
        QCOMPARE(used.family(), cambria ? QStringLiteral("Cambria") : QStringLiteral("Caladea"));
        QCOMPARE(used.pixelSize(), 13);
        QVERIFY(!used.fixedPitch());
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(!font.fixedPitch());
        QVERIFY(font.resolveMask() & QFont::FamiliesResolved); // its own, not the panel's
    }

    // Whatever size the default font gives the labels, the placement rules
    // hold and no two controls overlap.
    void placementWithTheLiveFont()
    {
        const auto b = [this](int n) { return Button(n - 1)->geometry(); };
        const QRect label1 = window_->Label1->geometry(), label2 = window_->Label2->geometry();
        const QRect label3 = window_->Label3->geometry(), label4 = window_->Label4->geometry();
        const int innerLeft = 2, innerTop = 2, innerRight = window_->Pa1->width() - 2;

        QCOMPARE(label1.left(), innerLeft + 32);
        QCOMPARE(label2.left(), innerLeft + 32);
        QCOMPARE(b(1).left(), label1.right() + 1 + 8);
        QCOMPARE(b(1).top(), innerTop + 4);
        QCOMPARE(label3.left(), b(6).right() + 1 + 32);
        QCOMPARE(label4.left(), label3.left());
        QCOMPARE(b(13).left(), label3.right() + 1 + 16);
        QCOMPARE(b(13).top(), b(1).top());
        QCOMPARE(b(21).left(), b(16).right() + 1 + 4);
        QCOMPARE(b(21).top(), b(13).top() + 13);
        QCOMPARE(b(22).right() + 1, innerRight - 8);
        QCOMPARE(b(22).top(), b(21).top());
        // Rows of buttons 4 apart, columns 4 apart.
        for (const auto& [first, last, below] : {std::tuple{1, 6, 7}, std::tuple{13, 16, 17}}) {
            for (int n = first; n <= last; ++n) {
                if (n > first)
                    QCOMPARE(b(n).left(), b(n - 1).right() + 1 + 4);
                QCOMPARE(b(n).top(), b(first).top());
                QCOMPARE(b(n + below - first).topLeft(), b(n).bottomLeft() + QPoint(0, 1 + 4));
            }
        }
        // The first headings centred on the first row, as integer halves.
        QCOMPARE(label2.top() + label2.height() / 2, b(1).top() + b(1).height() / 2);
        QCOMPARE(label3.top() + label3.height() / 2, b(13).top() + b(13).height() / 2);

        QList<QWidget*> controls = {window_->Label1, window_->Label2, window_->Label3, window_->Label4};
        for (QToolButton* button : window_->Buttons())
            controls << button;
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(window_->Pa1->contentsRect().contains(controls[i]->geometry()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
        }
    }

    // Each click replaces the picture with its curve; polar 9 beforehand
    // scatters points everywhere, so any trace of it would show.
    void clickDrawsItsCurve_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kExit; ++i)
            QTest::addRow("%s%d", Family(i).toUtf8().constData(), CurveOfButton(i).id.number) << i;
    }
    void clickDrawsItsCurve()
    {
        QFETCH(int, index);
        PlotPolar(9);
        QTest::mouseClick(Button(index), Qt::LeftButton);
        QCOMPARE(Picture(), ExpectedForButton(index));
        // The render unit on a canvas of its own draws the same picture.
        QCOMPARE(Picture(), render::Picture(CurveOfButton(index)));
    }

    // Every entry of the panel runs through the one command runner, as its
    // button's click does.
    void runCommandDrawsEachEntry()
    {
        for (int i = 0; i < kExit; ++i) {
            window_->RunCommand(i);
            QCOMPARE(Picture(), ExpectedForButton(i));
        }
        for (int outside : {-1, kExit + 1}) {
            window_->RunCommand(outside);
            QCOMPARE(Picture(), ExpectedForButton(kExit - 1));
        }
    }

    void polarTwoRedrawsTheStartUpPicture()
    {
        const QImage startUp = Picture();
        QTest::mouseClick(window_->Buttons()[12], Qt::LeftButton);
        QTest::mouseClick(window_->Buttons()[13], Qt::LeftButton);
        QCOMPARE(Picture(), startUp);
    }

    // Only a left press and release on the same button is a click.
    void clicksThatAreNot_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("releasedElsewhere");
        QTest::newRow("released over another button") << Qt::LeftButton << true;
        QTest::newRow("right button") << Qt::RightButton << false;
        QTest::newRow("middle button") << Qt::MiddleButton << false;
    }
    void clicksThatAreNot()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, releasedElsewhere);
        QToolButton* pressed = window_->Buttons()[0];
        // The pressed button holds the mouse, so the release comes to it,
        // at a point over the other button.
        const QPoint release = releasedElsewhere
                                   ? pressed->mapFrom(window_->Pa1, window_->Buttons()[1]->geometry().center())
                                   : pressed->rect().center();
        QTest::mousePress(pressed, mouseButton, {}, pressed->rect().center());
        QTest::mouseRelease(pressed, mouseButton, {}, release);
        QCOMPARE(Picture(), ExpectedPolar(2));
        QVERIFY(!pressed->isDown());
    }
};

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
