// Exploring the curve in the window: Enter on the picture starts it, the
// cursor's keys are its own meanwhile (the window's arrows draw nothing),
// each move is said, a curve's key goes on exploring the new curve, Escape
// ends it; the ring is drawn over the picture, never into it nor a copy. With no sound
// server, so that no tone reaches the machine's.
#include "announcer.h"
#include "contrast.h"
#include "explorer.h"
#include "plot_image.h"
#include "raster.h"
#include "scoped_environment.h"
#include "sound_actions.h"
#include "testkit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kPolarTwo = 13;

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

class TestExplorer : public WindowTest {
    Q_OBJECT

    QTemporaryDir folder_;
    ScopedEnvironment environment_;

    app::Explorer& Exploring() const { return window_->Exploring(); }

private slots:
    void initTestCase() { WithoutSoundServer(folder_, environment_); }

    // polaire-2 has 12567 samples: steps of 126 and 1257.
    void keys_data()
    {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("said");
        QTest::newRow("Enter") << QList<Key>{} << 0 << "θ 0: r 1.25, start of the curve, rightmost point, tip";
        QTest::newRow("→") << QList<Key>{{Qt::Key_Right, Qt::NoModifier}} << 126 << "θ 0.126: r 1.154";
        QTest::newRow("Shift+→") << QList<Key>{{Qt::Key_Right, Qt::ShiftModifier}} << 1257 << "θ 1.257: r -0.057";
        QTest::newRow("Ctrl+→") << QList<Key>{{Qt::Key_Right, Qt::ControlModifier}} << 1 << "θ 0.001: r 1.25";
        QTest::newRow("← at the start") << QList<Key>{{Qt::Key_Left, Qt::NoModifier}} << 0 << "start of the curve";
        QTest::newRow("End") << QList<Key>{{Qt::Key_End, Qt::NoModifier}} << 12566
                             << "θ 12.566: r 1.25, end of the curve";
        QTest::newRow("End, Home") << QList<Key>{{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier}} << 0
                                   << "θ 0: r 1.25, start of the curve, rightmost point, tip";
        QTest::newRow("Page Down") << QList<Key>{{Qt::Key_PageDown, Qt::NoModifier}} << 276
                                   << "Landmark 2 of 50: bottom. θ 0.276: r 0.818";
        QTest::newRow("Page Up at the first")
            << QList<Key>{{Qt::Key_PageUp, Qt::NoModifier}} << 0 << "no more landmarks";
        QTest::newRow("Enter again")
            << QList<Key>{{Qt::Key_Return, Qt::NoModifier}} << 0
            << "Point 1 of 12567. θ 0: r 1.25, x 1.25, y 0; on the picture at column 649, row 349; start of the curve, "
               "rightmost point, tip.";
    }
    void keys()
    {
        QFETCH(QList<Key>, keys);
        QFETCH(int, cursor);
        QFETCH(QString, said);
        QSignalSpy spy(&Exploring(), &app::Explorer::announce);
        QTest::keyClick(window_->Img1, Qt::Key_Return);
        QVERIFY(Exploring().IsExploring());
        for (const Key& key : keys)
            QTest::keyClick(window_->Img1, Qt::Key(key.key), key.modifiers);
        QCOMPARE(int(Exploring().Cursor()), cursor);
        QCOMPARE(spy.last().at(0).toString(), said);
        // The window's own keys drew nothing meanwhile.
        QCOMPARE(int(curves::IndexOf(window_->Shown())), kPolarTwo);
        QCOMPARE(Picture(), ExpectedPolar(2));
    }

    // A curve's key draws it, and the cursor goes on from its first sample.
    void aCurvesKeyGoesOnExploring()
    {
        QTest::keyClick(window_->Img1, Qt::Key_Return);
        QTest::keyClick(window_->Img1, Qt::Key_End);
        QTest::keyClick(window_.get(), Qt::Key_F3);
        QCOMPARE(int(curves::IndexOf(window_->Shown())), 2);
        QVERIFY(Exploring().IsExploring());
        QCOMPARE(int(Exploring().Cursor()), 0);
        QCOMPARE(window_->findChild<app::Announcer*>()->accessibleName(),
                 QStringLiteral("Parametric curve 3. t 0: x 1, y 0, start of the curve, rightmost point"));
    }

    // Escape ends it: the arrows step through the curves again.
    void escapeEnds()
    {
        QSignalSpy spy(&Exploring(), &app::Explorer::announce);
        QTest::keyClick(window_->Img1, Qt::Key_Return);
        QTest::keyClick(window_->Img1, Qt::Key_Escape);
        QVERIFY(!Exploring().IsExploring());
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("Exploring ended"));
        QTest::keyClick(window_->Img1, Qt::Key_Right);
        QCOMPARE(int(curves::IndexOf(window_->Shown())), kPolarTwo + 1);
    }

    // On the picture's context menu, as Enter.
    void contextMenu()
    {
        QAction* explore = Exploring().ExploreAction();
        QVERIFY(window_->Img1->actions().contains(explore));
        QCOMPARE(explore->text(), QStringLiteral("Explore the curve"));
        explore->trigger();
        QVERIFY(Exploring().IsExploring());
    }

    // The ring, 7 px round the cursor's pixel, is seen on the surface but
    // is no part of the picture copied, saved or printed.
    void ringOverThePicture()
    {
        QTest::keyClick(window_->Img1, Qt::Key_Return);
        const QImage shown = window_->Img1->grab().toImage();
        QCOMPARE(Picture(), ExpectedPolar(2));
        // The cursor is on (649, 349): the ring is drawn round it.
        int red = 0;
        for (int y = 340; y <= 359; ++y)
            for (int x = 640; x <= 659; ++x)
                red += shown.pixelColor(x, y).red() > 150 && shown.pixelColor(x, y).green() < 100;
        QVERIFY2(red > 30, qPrintable(QString::number(red)));
        // Copied while it is shown, the picture is the curve alone.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ExpectedPolar(2));
        QTest::keyClick(window_->Img1, Qt::Key_Escape);
        QCOMPARE(window_->Img1->grab().toImage().convertToFormat(Picture().format()), Picture());
        // Seen by a teacher beside the pupil: at least 3:1 against cream.
        QVERIFY(qtlayer::contrast::Ratio(app::PlotImage::kRingRgb, curves::kCreamRgb) >= 3);
    }
};

QTEST_MAIN(TestExplorer)
#include "tst_explorer.moc"
