// The main window and its surface, as real widgets.
#include "sinuvel_main.h"
#include "testkit.h"

#include "dispatch.h"
#include "startup.h"

#include <QImageReader>
#include <QPixmap>
#include <QProcess>
#include <QTest>

#include <array>
#include <climits>
#include <cstring>
#include <memory>

// Checks the main window's geometry, icon, drawing and fault handling on live widgets, and how its
// process ends. Drawing cases call a plot function or click handler, then compare Picture() with
// an expected image. Cases that expect polar curve 2 without drawing it count on the fixture to
// give them a newly started window, whatever earlier cases drew. The exit and translation cases
// run the program at EXIT_CHILD, as an exit code or a locale belongs to a whole process.
class TestWindow : public WindowTest {
    Q_OBJECT

private slots:
    void fixedSizeWindow()
    {
        // Minimum and maximum equal to the size leave no room for resizing.
        QCOMPARE(window_->size(), QSize(708, 766));
        QCOMPARE(window_->minimumSize(), QSize(708, 766));
        QCOMPARE(window_->maximumSize(), QSize(708, 766));
        QCOMPARE(window_->windowTitle(), QStringLiteral(" Sinuvel - v1.05  by Vostrand"));
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Verified one by one, since testing the combined flags would pass with just one of them
        // set.
        for (Qt::WindowType hint :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(flags & hint);
    }

    void controls_data()
    {
        // "geometry" is in the parent's coordinates, "inside" in the control's own. The rows nest:
        // Pa2 ends at y 60 + 704 = 764, where Pa0's contents end (2 + 762), and Img1 fills Pa2's
        // 700 by 700 contents.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("inside");
        QTest::newRow("Pa0") << "Pa0"
                             << "WdMain" << QRect(0, 0, 708, 766) << QRect(2, 2, 704, 762);
        QTest::newRow("Pa2") << "Pa2"
                             << "Pa0" << QRect(2, 60, 704, 704) << QRect(2, 2, 700, 700);
        QTest::newRow("Img1") << "Img1"
                              << "Pa2" << QRect(2, 2, 700, 700) << QRect(0, 0, 700, 700);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QRect, inside);
        // findChild looks through all levels by object name, so finding a control says nothing of
        // where it sits; its parent is compared separately.
        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->contentsRect(), inside);
    }

    // Sharp at every size a title bar or a task switcher asks for.
    void windowIconSizes()
    {
        const QIcon icon = app::WindowIcon();
        // The list comparison is strict on order and count, so an extra size fails as a missing
        // one does.
        QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        // One coloured pixel is enough; a blank or purely grey picture fails.
        QVERIFY(!icon.pixmap(16).toImage().allGray());
    }

    // Each size byte for byte as its PNG, decoded when the program is built,
    // would be were it decoded at start-up.
    void windowIconAsItsPng_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64})
            QTest::addRow("%d", size) << size;
    }
    void windowIconAsItsPng()
    {
        QFETCH(int, size);
        QImageReader reader(QStringLiteral(WINDOW_ICON_PNG).arg(size), "png");
        // The detour through QPixmap converts the image as an icon's pixmap is converted, so that
        // format and row length can be compared with the shown one.
        const QImage decoded = QPixmap::fromImage(reader.read()).toImage();
        QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
        const QImage shown = app::WindowIcon().pixmap(size).toImage();
        QCOMPARE(shown.size(), QSize(size, size));
        // Equal bytes mean equal pixels only with the same format and row length, so both are
        // settled before memcmp runs over the whole buffer.
        QCOMPARE(shown.format(), decoded.format());
        QCOMPARE(shown.bytesPerLine(), decoded.bytesPerLine());
        QVERIFY2(std::memcmp(shown.constBits(), decoded.constBits(), decoded.sizeInBytes()) == 0, "pixels differ");
    }

    void startsWithPolarTwo() { QCOMPARE(Picture(), ExpectedPolar(2)); }

    void boundsFollowTheImageControl()
    {
        // Zeroed first, so that values left from start-up can't pass for the work of InitBounds.
        XMax = YMax = XCenter = YCenter = 0;
        InitBounds();
        // QRect serves only to compare four numbers at once. On a 700-pixel side the last index is
        // 699, and 699 / 2 in whole numbers is 349.
        QCOMPARE(QRect(XMax, YMax, XCenter, YCenter), QRect(699, 699, 349, 349));
    }

    // Hiding, minimising and restoring keep the picture: the start-up
    // drawing is not run again.
    void formShowRunsOnce()
    {
        // Any curve but the start-up one would do: were the start-up drawing run again, polar 2
        // would replace this one.
        PlotPolar(5);
        window_->hide();
        window_->show();
        window_->showMinimized();
        window_->showNormal();
        // Handles events until the window is on screen, so the show and restore events have had
        // their effect before the picture is read.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(Picture(), ExpectedPolar(5));
    }

    void clearPaintsEveryPixelCream()
    {
        ClearImage();
        QCOMPARE(Picture(), CreamSurface());
        // The last pixel of the 700 by 700 surface. Its colour is spelled out below, so a wrong
        // shade shared by the program and CreamSurface() still fails.
        const QColor corner = Picture().pixelColor(699, 699);
        QCOMPARE(QList<int>({corner.red(), corner.green(), corner.blue()}), QList<int>({255, 251, 240}));
    }

    void drawingLeavesNoTraceOfTheLastCurve()
    {
        PlotPolar(9);
        PlotPolar(1);
        QCOMPARE(Picture(), ExpectedPolar(1));
    }

    // The panel's names for its click handlers: each draws its button's curve.
    void namedHandlersDrawTheirButtonsCurves()
    {
        // The order carries meaning: entry i must draw the curve of button i, counted from 0, so
        // SpeedButton1Click goes with 0 and SpeedButton21Click with 20.
        constexpr std::array handlers{
            &TWdMain::SpeedButton1Click,  &TWdMain::SpeedButton2Click,  &TWdMain::SpeedButton3Click,
            &TWdMain::SpeedButton4Click,  &TWdMain::SpeedButton5Click,  &TWdMain::SpeedButton6Click,
            &TWdMain::SpeedButton7Click,  &TWdMain::SpeedButton8Click,  &TWdMain::SpeedButton9Click,
            &TWdMain::SpeedButton10Click, &TWdMain::SpeedButton11Click, &TWdMain::SpeedButton12Click,
            &TWdMain::SpeedButton13Click, &TWdMain::SpeedButton14Click, &TWdMain::SpeedButton15Click,
            &TWdMain::SpeedButton16Click, &TWdMain::SpeedButton17Click, &TWdMain::SpeedButton18Click,
            &TWdMain::SpeedButton19Click, &TWdMain::SpeedButton20Click, &TWdMain::SpeedButton21Click,
        };
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            (window_.get()->*handlers[i])();
            // A mismatch leaves the slot at once, so the handlers after it are not tried.
            QCOMPARE(Picture(), ExpectedForButton(int(i)));
        }
    }

    // A curve number outside its family draws nothing and raises nothing.
    void unknownCurveKeepsThePicture_data()
    {
        QTest::addColumn<bool>("polar");
        QTest::addColumn<int>("n");
        // 0 and 13 lie just outside the Cartesian numbers 1 to 12, and the two extremes would show
        // up arithmetic that overflows before the range is tested.
        for (int n : {INT_MIN, -1, 0, 13, INT_MAX})
            QTest::addRow("cartesian %d", n) << false << n;
        // The polar family is shorter, 1 to 9, so its upper neighbour is 10.
        for (int n : {INT_MIN, -1, 0, 10, INT_MAX})
            QTest::addRow("polar %d", n) << true << n;
    }
    void unknownCurveKeepsThePicture()
    {
        QFETCH(bool, polar);
        QFETCH(int, n);
        // Caught here so that an exception fails this row alone instead of ending the whole test
        // run.
        try {
            polar ? PlotPolar(n) : PlotCartesian(n);
        } catch (...) {
            QFAIL("raised");
        }
        QCOMPARE(Picture(), ExpectedPolar(2));
    }

    // A fault ends the drawing where it stands and is reported; OK goes on,
    // and the next command draws a whole picture.
    void faultIsReportedAndOkGoesOn()
    {
        QString text;
        // Set up before Dispatch, because the dialog opens while Dispatch runs and its text is
        // compared as soon as that returns.
        AnswerNextDialog(QMessageBox::Ok, &text);
        app::Dispatch(PlotFaultingSweep);
        QCOMPARE(text, QStringLiteral("Division by zero"));
        QImage partial = CreamSurface();
        // The sweep's points run along the top row from column 1: after three points, (1,0), (2,0)
        // and (3,0) are black and (0,0) is still cream.
        for (int x = 1; x <= kPointsBeforeFault; ++x)
            partial.setPixel(x, 0, qRgb(0, 0, 0));
        QCOMPARE(Picture(), partial);

        // A full match shows that neither the partial drawing nor the fault carries over into the
        // next curve.
        PlotPolar(4);
        QCOMPARE(Picture(), ExpectedPolar(4));
    }

    // How a process ends: each case runs a window in a process of its own.
    void exits_data()
    {
        // The value is the argument that tells the child which way to end.
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel in the error dialog") << "cancel";
        QTest::newRow("Cancel before the event loop runs") << "cancel-at-start";
        QTest::newRow("close request") << "close";
        QTest::newRow("Sortie") << "sortie";
        QTest::newRow("Ctrl+Q") << "ctrl-q";
    }
    void exits()
    {
        QFETCH(QString, how);
        QProcess child;
        child.start(QStringLiteral(EXIT_CHILD), {how});
        // The limit, in milliseconds, turns a child that never ends into a failure instead of a
        // hang.
        QVERIFY(child.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // An exit code of 0 is not enough: the child must also have printed this line and nothing
        // else.
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("loop ended"));
    }

    // Qt's own texts follow the user's language; LANGUAGE and LC_ALL both
    // override LANG, so all three are set.
    void qtTranslations_data()
    {
        // Locale and language are separate columns because LANGUAGE takes plain language codes,
        // without the encoding.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("cancel");
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << "fr" << QByteArray("Annuler");
        QTest::newRow("C") << "C"
                           << "C" << QByteArray("Cancel");
    }
    void qtTranslations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QByteArray, cancel);
        // Starts from the full environment, so the child keeps whatever else it needs to run, such
        // as its display settings.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        env.insert("LANGUAGE", language);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(EXIT_CHILD), {"cancel-caption"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // Only the first line counts; value(0) gives an empty array where there is none, which
        // fails the comparison without an index error.
        QCOMPARE(child.readAllStandardOutput().split('\n').value(0), cancel);
    }
};

// Supplies main(). The moc include has to follow the class, as Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
