// Placement rules of the window, as pure functions.
#include "layout.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<layout::Screen>)

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void desktopCentre_data()
    {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(606, 157);
        QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QPoint(329, 1);
        // 1920 x 1080 with a 1280 x 1024 screen to its right: centred on both.
        QTest::newRow("two monitors") << QRect(0, 0, 3200, 1080) << QPoint(1246, 157);
        QTest::newRow("second monitor on the left") << QRect(-1280, 0, 3200, 1080) << QPoint(-34, 157);
        // Halves of negative differences truncate toward zero.
        QTest::newRow("smaller than the window") << QRect(0, 0, 640, 480) << QPoint(-34, -143);
    }
    void desktopCentre()
    {
        QFETCH(QRect, desktop);
        QFETCH(QPoint, corner);
        QCOMPARE(layout::DesktopCentre(desktop), corner);
    }

    // Screens as {geometry, available area}; the primary one by index.
    void windowCorner_data()
    {
        using Screens = std::vector<layout::Screen>;
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QPoint>("corner");
        const QRect hd(0, 0, 1920, 1080), right(1920, 0, 1920, 1080), below(0, 1080, 1920, 1080);
        const QRect small(1920, 0, 1280, 1024);
        QTest::newRow("1920 x 1080") << Screens{{hd, hd}} << 0 << QPoint(606, 157);
        QTest::newRow("1366 x 768") << Screens{{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}} << 0 << QPoint(329, 1);
        QTest::newRow("1280 x 720: top on screen") << Screens{{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720)}} << 0
                                                   << QPoint(286, 0);
        QTest::newRow("1920 x 1080 at scale 1.5") << Screens{{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720)}} << 0
                                                  << QPoint(286, 0);
        QTest::newRow("800 x 600: the panel on screen") << Screens{{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)}}
                                                        << 0 << QPoint(46, 0);
        QTest::newRow("32-pixel top panel") << Screens{{QRect(0, 0, 1366, 768), QRect(0, 32, 1366, 736)}} << 0
                                            << QPoint(329, 32);
        QTest::newRow("40-pixel bottom taskbar, fits") << Screens{{hd, QRect(0, 0, 1920, 1040)}} << 0
                                                       << QPoint(606, 157);
        QTest::newRow("side by side, primary first") << Screens{{hd, hd}, {right, right}} << 0 << QPoint(606, 157);
        QTest::newRow("side by side, primary second") << Screens{{hd, hd}, {right, right}} << 1 << QPoint(2526, 157);
        QTest::newRow("stacked, primary first") << Screens{{hd, hd}, {below, below}} << 0 << QPoint(606, 157);
        QTest::newRow("stacked, primary second") << Screens{{hd, hd}, {below, below}} << 1 << QPoint(606, 1237);
        QTest::newRow("different sizes, primary first") << Screens{{hd, hd}, {small, small}} << 0 << QPoint(606, 157);
        QTest::newRow("different sizes, primary second") << Screens{{hd, hd}, {small, small}} << 1
                                                         << QPoint(2206, 129);
        // The desktop's centre falls inside the middle screen: it stays there.
        const QRect third(3840, 0, 1920, 1080);
        QTest::newRow("three side by side, primary first") << Screens{{hd, hd}, {right, right}, {third, third}} << 0
                                                           << QPoint(2526, 157);
        QTest::newRow("three side by side, primary last") << Screens{{hd, hd}, {right, right}, {third, third}} << 2
                                                          << QPoint(2526, 157);
        QTest::newRow("secondary on the left") << Screens{{hd, hd}, {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)}}
                                               << 0 << QPoint(606, 157);
    }
    void windowCorner()
    {
        QFETCH(std::vector<layout::Screen>, screens);
        QFETCH(int, primary);
        QFETCH(QPoint, corner);
        QCOMPARE(layout::WindowCorner(screens, std::size_t(primary)), corner);
    }

    // With the label sizes the designer saw, the panel is the designed one.
    void panelWithDesignedLabels()
    {
        const layout::PanelLayout placed = layout::LayOutPanel(
            {QSize(72, 15), QSize(52, 15), QSize(52, 15), QSize(41, 15)}, 704);
        const std::array<QRect, 4> labels = {QRect(34, 32, 72, 15), QRect(34, 10, 52, 15),
                                             QRect(322, 10, 52, 15), QRect(322, 31, 41, 15)};
        QCOMPARE(placed.labels, labels);

        const std::array<QPoint, layout::kButtonCount> corners = {{
            {114, 6}, {144, 6}, {174, 6}, {204, 6}, {234, 6}, {264, 6},
            {114, 32}, {144, 32}, {174, 32}, {204, 32}, {234, 32}, {264, 32},
            {390, 6}, {420, 6}, {450, 6}, {480, 6},
            {390, 32}, {420, 32}, {450, 32}, {480, 32},
            {510, 19}, {638, 19},
        }};
        for (int i = 0; i < layout::kButtonCount; ++i) {
            const QSize size = i == 21 ? QSize(56, 22) : QSize(26, 22);
            QCOMPARE(placed.buttons[i], QRect(corners[i], size));
        }
    }
};

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
