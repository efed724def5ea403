// What the program decides before its application object exists.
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
        QCOMPARE(PreferredPlatform(chosen, wayland, x11), platform);
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
