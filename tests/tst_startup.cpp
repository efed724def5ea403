// What the program decides before its application object exists.
#include "scoped_environment.h"
#include "startup.h"

#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void preferredPlatform_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("Wayland with XWayland") << false << true << true << QByteArray("xcb");
        QTest::newRow("Wayland alone") << false << true << false << QByteArray();
        QTest::newRow("X11 alone") << false << false << true << QByteArray();
        QTest::newRow("user's choice") << true << true << true << QByteArray();
    }
    void preferredPlatform()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, wayland);
        QFETCH(bool, x11);
        QFETCH(QByteArray, platform);
        QCOMPARE(app::PreferredPlatform(chosen, wayland, x11), platform);
    }

    void scaleFactors_data()
    {
        QTest::addColumn<QByteArray>("screens");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QByteArray>("dropped");
        QTest::newRow("all good") << QByteArray("1.5;2") << QByteArray("1.5;2") << QByteArray();
        QTest::newRow("named") << QByteArray("HDMI-1=2;DP-1=0") << QByteArray("HDMI-1=2") << QByteArray("DP-1=0");
        QTest::newRow("zero, negative, text") << QByteArray("0;-1;abc;1.25") << QByteArray("1.25")
                                              << QByteArray("0;-1;abc");
        QTest::newRow("infinity") << QByteArray("inf") << QByteArray() << QByteArray("inf");
        // The monitors there are: no window invisible, none larger than a
        // screen could show at 8×.
        QTest::newRow("the range's ends") << QByteArray("0.1;8") << QByteArray("0.1;8") << QByteArray();
        QTest::newRow("just outside") << QByteArray("0.09;8.01") << QByteArray() << QByteArray("0.09;8.01");
        QTest::newRow("huge and tiny") << QByteArray("100;1e308;0.0001;1e-300;2")
                                       << QByteArray("2") << QByteArray("100;1e308;0.0001;1e-300");
        QTest::newRow("not a number") << QByteArray("nan") << QByteArray() << QByteArray("nan");
    }
    void scaleFactors()
    {
        QFETCH(QByteArray, screens);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, dropped);
        QByteArrayList out;
        QCOMPARE(app::SaneScreenScaleFactors(screens, &out), kept);
        QCOMPARE(out.join(';'), dropped);
    }

    // A factor that makes no sense is dropped before Qt reads it; a good
    // one stays.
    void environmentScaleFactor_data()
    {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<bool>("kept");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("-1") << QByteArray("-1") << false;
        QTest::newRow("abc") << QByteArray("abc") << false;
        QTest::newRow("100") << QByteArray("100") << false;
        QTest::newRow("1e-300") << QByteArray("1e-300") << false;
        QTest::newRow("1.5") << QByteArray("1.5") << true;
        QTest::newRow("8") << QByteArray("8") << true;
    }
    void environmentScaleFactor()
    {
        QFETCH(QByteArray, factor);
        QFETCH(bool, kept);
        ScopedEnvironment environment;
        environment.Set("QT_SCALE_FACTOR", factor);
        environment.Set("QT_SCREEN_SCALE_FACTORS", factor);
        app::PrepareEnvironment();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), kept ? factor : QByteArray());
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"), kept);
    }

    // The variable named is the one the platform asked for reads.
    void noDisplayMessage_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("says");
        QTest::newRow("Wayland asked for, stale") << QByteArray("wayland") << QByteArray(":0") << QByteArray("w-1")
                                                  << "none answers at WAYLAND_DISPLAY=w-1";
        QTest::newRow("Wayland asked for, unset") << QByteArray("wayland") << QByteArray(":0") << QByteArray()
                                                  << "WAYLAND_DISPLAY is not set";
        QTest::newRow("X asked for") << QByteArray("xcb") << QByteArray(":3") << QByteArray("w-1")
                                     << "none answers at DISPLAY=:3";
        QTest::newRow("Qt's choice, both set") << QByteArray() << QByteArray(":3") << QByteArray("w-1")
                                               << "none answers at DISPLAY=:3";
        QTest::newRow("Qt's choice, Wayland only") << QByteArray() << QByteArray() << QByteArray("w-1")
                                                   << "none answers at WAYLAND_DISPLAY=w-1";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray()
                                     << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    void noDisplayMessage()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, says);
        QCOMPARE(app::NoDisplayMessage(platform, display, wayland),
                 QStringLiteral("sinuvel: a graphical display is needed, and ") + says);
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
