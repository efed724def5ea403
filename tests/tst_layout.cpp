// The window's placement and the command panel's layout, as pure functions.
#include "panel_layout.h"
#include "placement.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<qtlayer::layout::Screen>)

namespace {

// The headings' sizes in DejaVu Sans, measured once with Qt from 6 to 20 pt:
// "Equations", "carthésiennes", "polaires".
struct Measured {
    int pointSize;
    QSize equations, cartesian, polar;
};
constexpr Measured kDejaVuSans[] = {
    {6, {40, 10}, {57, 10}, {32, 10}},    {7, {45, 11}, {64, 11}, {36, 11}},    {8, {55, 13}, {78, 13}, {44, 13}},
    {9, {60, 14}, {85, 14}, {48, 14}},    {10, {65, 16}, {92, 16}, {52, 16}},   {11, {75, 18}, {106, 18}, {60, 18}},
    {12, {80, 19}, {113, 19}, {64, 19}},  {13, {85, 20}, {120, 20}, {67, 20}},  {14, {94, 23}, {134, 23}, {75, 23}},
    {15, {99, 24}, {141, 24}, {79, 24}},  {16, {104, 25}, {148, 25}, {83, 25}}, {17, {114, 27}, {162, 27}, {91, 27}},
    {18, {119, 28}, {169, 28}, {95, 28}}, {19, {124, 30}, {176, 30}, {99, 30}}, {20, {134, 32}, {190, 32}, {107, 32}},
};

qtlayer::layout::LabelSizes DejaVuSans(int pointSize)
{
    for (const Measured& m : kDejaVuSans)
        if (m.pointSize == pointSize)
            return {m.cartesian, m.equations, m.equations, m.polar};
    return {};
}

// The width alone goes to LayOutPanel; the height matters to Fits. The lower row of buttons ends
// at 32 + 22 = 54, inside the 58.
constexpr QSize kPanel{704, 58};

} // namespace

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
        QCOMPARE(qtlayer::layout::DesktopCentre(desktop), corner);
    }

    // Screens as {geometry, available area}; the primary one by index.
    void windowCorner_data()
    {
        using Screens = std::vector<qtlayer::layout::Screen>;
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QPoint>("corner");
        const QRect hd(0, 0, 1920, 1080), right(1920, 0, 1920, 1080), below(0, 1080, 1920, 1080);
        const QRect small(1920, 0, 1280, 1024);
        QTest::newRow("1920 x 1080") << Screens{{hd, hd}} << 0 << QPoint(606, 157);
        QTest::newRow("1366 x 768") << Screens{{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}} << 0 << QPoint(329, 1);
        QTest::newRow("1280 x 720: top on screen")
            << Screens{{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720)}} << 0 << QPoint(286, 0);
        // Qt hands over logical sizes: 2560 x 1440 at scale 1.5 is 1707 x 960,
        // whose odd margin is halved toward zero.
        QTest::newRow("2560 x 1440 at scale 1.5")
            << Screens{{QRect(0, 0, 1707, 960), QRect(0, 0, 1707, 960)}} << 0 << QPoint(499, 97);
        QTest::newRow("800 x 600: the panel on screen")
            << Screens{{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)}} << 0 << QPoint(46, 0);
        QTest::newRow("32-pixel top panel")
            << Screens{{QRect(0, 0, 1366, 768), QRect(0, 32, 1366, 736)}} << 0 << QPoint(329, 32);
        QTest::newRow("40-pixel bottom taskbar, fits")
            << Screens{{hd, QRect(0, 0, 1920, 1040)}} << 0 << QPoint(606, 157);
        QTest::newRow("side by side, primary first") << Screens{{hd, hd}, {right, right}} << 0 << QPoint(606, 157);
        QTest::newRow("side by side, primary second") << Screens{{hd, hd}, {right, right}} << 1 << QPoint(2526, 157);
        QTest::newRow("stacked, primary first") << Screens{{hd, hd}, {below, below}} << 0 << QPoint(606, 157);
        QTest::newRow("stacked, primary second") << Screens{{hd, hd}, {below, below}} << 1 << QPoint(606, 1237);
        QTest::newRow("different sizes, primary first") << Screens{{hd, hd}, {small, small}} << 0 << QPoint(606, 157);
        QTest::newRow("different sizes, primary second") << Screens{{hd, hd}, {small, small}} << 1 << QPoint(2206, 129);
        // The desktop's centre falls inside the middle screen: it stays there.
        const QRect third(3840, 0, 1920, 1080);
        QTest::newRow("three side by side, primary first")
            << Screens{{hd, hd}, {right, right}, {third, third}} << 0 << QPoint(2526, 157);
        QTest::newRow("three side by side, primary last")
            << Screens{{hd, hd}, {right, right}, {third, third}} << 2 << QPoint(2526, 157);
        QTest::newRow("secondary on the left")
            << Screens{{hd, hd}, {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)}} << 0 << QPoint(606, 157);
    }
    void windowCorner()
    {
        QFETCH(std::vector<qtlayer::layout::Screen>, screens);
        QFETCH(int, primary);
        QFETCH(QPoint, corner);
        QCOMPARE(qtlayer::layout::WindowCorner(screens, std::size_t(primary)), corner);
    }

    // The desktop's font is kept while the panel fits, else made smaller a
    // point at a time; "Sortie" never moves.
    void headingPointSize_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("headings");
        QTest::newRow("10 pt fits") << 10 << 10;
        QTest::newRow("13 pt fits") << 13 << 13;
        QTest::newRow("14 pt: headings touch") << 14 << 13;
        QTest::newRow("16 pt: polar 9 over Sortie") << 16 << 13;
        QTest::newRow("20 pt") << 20 << 13;
    }
    void headingPointSize()
    {
        QFETCH(int, desktop);
        QFETCH(int, headings);
        QCOMPARE(qtlayer::layout::HeadingPointSize(desktop, DejaVuSans, kPanel), headings);
        const qtlayer::layout::PanelLayout kept = qtlayer::layout::LayOutPanel(DejaVuSans(headings), kPanel.width());
        QVERIFY(qtlayer::layout::Fits(kept, kPanel));
        QCOMPARE(kept.buttons[21], QRect(638, 19, 56, 22));
    }

    // What the rule is for: at 14 pt the headings come within 3 pixels of
    // each other, at 16 pt polar 9 overlaps "Sortie" and the second heading
    // line nearly reaches the bevel.
    void largeFontsDoNotFit()
    {
        for (int pointSize : {14, 16, 20})
            QVERIFY(
                !qtlayer::layout::Fits(qtlayer::layout::LayOutPanel(DejaVuSans(pointSize), kPanel.width()), kPanel));
        const qtlayer::layout::PanelLayout at16 = qtlayer::layout::LayOutPanel(DejaVuSans(16), kPanel.width());
        QVERIFY(at16.buttons[20].intersects(at16.buttons[21]));
    }

    // With the label sizes the designer saw, the panel is the designed one.
    void panelWithDesignedLabels()
    {
        const qtlayer::layout::PanelLayout placed = qtlayer::layout::LayOutPanel({QSize(72, 15), QSize(52, 15),
                                                                                  QSize(52, 15), QSize(41, 15)},
                                                                                 704);
        const std::array<QRect, 4> labels = {QRect(34, 32, 72, 15), QRect(34, 10, 52, 15), QRect(322, 10, 52, 15),
                                             QRect(322, 31, 41, 15)};
        QCOMPARE(placed.labels, labels);

        const std::array<QPoint, qtlayer::layout::kButtonCount> corners = {{
            {114, 6},  {144, 6},  {174, 6},  {204, 6},  {234, 6},  {264, 6},  {114, 32}, {144, 32},
            {174, 32}, {204, 32}, {234, 32}, {264, 32}, {390, 6},  {420, 6},  {450, 6},  {480, 6},
            {390, 32}, {420, 32}, {450, 32}, {480, 32}, {510, 19}, {638, 19},
        }};
        for (int i = 0; i < qtlayer::layout::kButtonCount; ++i) {
            const QSize size = i == 21 ? QSize(56, 22) : QSize(26, 22);
            QCOMPARE(placed.buttons[i], QRect(corners[i], size));
        }
    }
};

// No application object is created, which is enough here because the tests use plain geometry and
// the font table instead of real fonts or screens.
QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
