// The contrast rule that decides whether the headings keep the theme's text
// colour on the panel's fixed one.
#include "contrast.h"

#include <QTest>

// Measures the contrast ratio of colour pairs from a table and compares it with known values, from
// 1 for equal colours to 21 for black and white. Each pair is also measured with its colours
// swapped.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void contrast_data()
    {
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << 0x000000u << 0xffffffu << 21.0;
        QTest::newRow("same colour") << 0x808080u << 0x808080u << 1.0;
        QTest::newRow("alpha ignored") << 0xff000000u << 0x00ffffffu << 21.0;
        QTest::newRow("a dark theme's light text on the panel") << 0xeeeeecu << 0xfffaeau << 1.11;
        QTest::newRow("black on the panel") << 0x000000u << 0xfffaeau << 20.11;
        QTest::newRow("just above AA") << 0x767676u << 0xffffffu << 4.54;
    }
    void contrast()
    {
        QFETCH(uint, a);
        QFETCH(uint, b);
        QFETCH(double, ratio);
        const double measured = qtlayer::contrast::Ratio(a, b);
        // The table gives ratios to two decimals, such as 4.54, so an exact comparison would fail
        // on the digits left out.
        QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
        QCOMPARE(qtlayer::contrast::Ratio(b, a), measured);
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
