// The picture as braille: three curves against the files they must give,
// every curve against the rule of blocks and dots evaluated here from the
// picture's pixels, single pixels at the blocks' edges, and the bytes of a
// Braille ASCII page (the table, CR LF, the form feed).
#include "braille.h"
#include "pictures.h"

#include <QFile>
#include <QTest>

namespace {

// North American Braille ASCII, indexed by the pattern, dot 1 its lowest bit.
const QByteArray kAscii = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

curves::Raster Drawn(const curves::Curve& curve)
{
    curves::Raster raster(curves::kSurfaceWidth, curves::kSurfaceHeight);
    curves::Draw(raster, curve);
    return raster;
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Whether any black pixel lies in the block of dot (column, row) when the
// picture is cut into 80 dot columns and `rows` dot rows.
bool Raised(const QImage& picture, int column, int row, int rows)
{
    for (int y = 700 * row / rows; y < 700 * (row + 1) / rows; ++y)
        for (int x = 700 * column / 80; x < 700 * (column + 1) / 80; ++x)
            if (picture.pixel(x, y) == qRgb(0, 0, 0))
                return true;
    return false;
}

// A raster with the pixels given black.
curves::Raster WithPixels(const QList<QPoint>& pixels)
{
    curves::Raster raster(700, 700);
    for (const QPoint p : pixels)
        raster.Set(p.x(), p.y(), true);
    return raster;
}

} // namespace

class TestBraille : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("file");
        QTest::newRow("polar 2") << "polaire-2"
                                 << "polaire-2.txt";
        QTest::newRow("Cartesian 1") << "parametrique-1"
                                     << "parametrique-1.txt";
        QTest::newRow("polar 9, off the picture") << "polaire-9"
                                                  << "polaire-9.txt";
        QTest::newRow("polar 2 for an embosser") << "polaire-2"
                                                 << "polaire-2.brf";
    }
    void fixtures()
    {
        QFETCH(QString, curve);
        QFETCH(QString, file);
        QFile expected(QStringLiteral(BRAILLE_DIR "/") + file);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const curves::Raster raster = Drawn(*curves::FindByName(curve.toStdString()));
        const std::string text = file.endsWith(QLatin1String(".brf")) ? curves::BrailleAscii(raster)
                                                                      : curves::UnicodeBraille(raster);
        QCOMPARE(Bytes(text), expected.readAll());
    }

    // Each cell read back, dot by dot: Unicode's bits (dots 1, 2, 3, 7 down
    // the left, 4, 5, 6, 8 down the right) and Braille ASCII's table.
    void everyCurveByTheRule_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < int(curves::kCatalogue.size()); ++i)
            QTest::addRow("%s", curves::kCatalogue[std::size_t(i)].name) << i;
    }
    void everyCurveByTheRule()
    {
        QFETCH(int, entry);
        const curves::Curve& curve = curves::kCatalogue[std::size_t(entry)];
        const QImage picture = Expected(curve);
        const QStringList unicode = QString::fromUtf8(Bytes(curves::UnicodeBraille(Drawn(curve)))).split(u'\n');
        QCOMPARE(unicode.size(), 21);
        QCOMPARE(unicode.last(), QString());
        const int unicodeBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
        for (int line = 0; line < 20; ++line) {
            QCOMPARE(unicode[line].size(), 40);
            for (int cell = 0; cell < 40; ++cell) {
                int pattern = 0;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 2; ++c)
                        if (Raised(picture, 2 * cell + c, 4 * line + r, 80))
                            pattern |= unicodeBits[r][c];
                QCOMPARE(int(unicode[line][cell].unicode()), 0x2800 + pattern);
            }
        }
        const QList<QByteArray> brf = Bytes(curves::BrailleAscii(Drawn(curve))).split('\n');
        QCOMPARE(brf.size(), 26);
        for (int line = 0; line < 25; ++line) {
            QCOMPARE(brf[line].size(), 41);
            for (int cell = 0; cell < 40; ++cell) {
                int pattern = 0;
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 2; ++c)
                        if (Raised(picture, 2 * cell + c, 3 * line + r, 75))
                            pattern |= 1 << (r + 3 * c);
                QCOMPARE(brf[line][cell], kAscii[pattern]);
            }
        }
        QVERIFY(Bytes(curves::UnicodeBraille(Drawn(curve))).size() < 4096);
    }

    // One pixel at a block's edge raises the dot of the block it is in:
    // columns 0 to 7 are dot column 0, 8 to 16 column 1; rows 0 to 7 are
    // Unicode's dot row 0, 0 to 8 Braille ASCII's.
    void blockEdges_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("unicodeLine");
        QTest::addColumn<int>("unicodeCell");
        QTest::addColumn<int>("codePoint");
        QTest::addColumn<int>("brfLine");
        QTest::addColumn<int>("brfCell");
        QTest::addColumn<char>("ascii");
        QTest::newRow("top left") << QPoint(0, 0) << 0 << 0 << 0x2801 << 0 << 0 << 'A';
        QTest::newRow("last of the first blocks") << QPoint(7, 8) << 0 << 0 << 0x2802 << 0 << 0 << 'A';
        QTest::newRow("first of the second blocks") << QPoint(8, 9) << 0 << 0 << 0x2810 << 0 << 0 << '"';
        QTest::newRow("bottom right") << QPoint(699, 699) << 19 << 39 << 0x2880 << 24 << 39 << ',';
        QTest::newRow("dot 7") << QPoint(352, 65) << 1 << 20 << 0x2840 << 2 << 20 << '1';
    }
    void blockEdges()
    {
        QFETCH(QPoint, pixel);
        QFETCH(int, unicodeLine);
        QFETCH(int, unicodeCell);
        QFETCH(int, codePoint);
        QFETCH(int, brfLine);
        QFETCH(int, brfCell);
        QFETCH(char, ascii);
        const curves::Raster raster = WithPixels({pixel});
        const QStringList unicode = QString::fromUtf8(Bytes(curves::UnicodeBraille(raster))).split(u'\n');
        for (int line = 0; line < 20; ++line)
            for (int cell = 0; cell < 40; ++cell)
                QCOMPARE(int(unicode[line][cell].unicode()),
                         line == unicodeLine && cell == unicodeCell ? codePoint : 0x2800);
        const QList<QByteArray> brf = Bytes(curves::BrailleAscii(raster)).split('\n');
        for (int line = 0; line < 25; ++line)
            for (int cell = 0; cell < 40; ++cell)
                QCOMPARE(brf[line][cell], line == brfLine && cell == brfCell ? ascii : ' ');
    }

    // The table read the embosser's way: a letter's dots give its letter.
    void asciiTable_data()
    {
        QTest::addColumn<QString>("dots");
        QTest::addColumn<char>("ascii");
        QTest::newRow("none") << "" << ' ';
        QTest::newRow("a") << "1" << 'A';
        QTest::newRow("b") << "12" << 'B';
        QTest::newRow("c") << "14" << 'C';
        QTest::newRow("l") << "123" << 'L';
        QTest::newRow("x") << "1346" << 'X';
        QTest::newRow("w") << "2456" << 'W';
        QTest::newRow("number sign") << "3456" << '#';
        QTest::newRow("all six") << "123456" << '=';
        QTest::newRow("dot 6") << "6" << ',';
    }
    void asciiTable()
    {
        QFETCH(QString, dots);
        QFETCH(char, ascii);
        // Dots 1, 2, 3 down the left column of the first cell, 4, 5, 6 the right.
        const QPoint at[6] = {{0, 0}, {0, 9}, {0, 18}, {8, 0}, {8, 9}, {8, 18}};
        QList<QPoint> pixels;
        for (const QChar dot : dots)
            pixels << at[dot.digitValue() - 1];
        QCOMPARE(Bytes(curves::BrailleAscii(WithPixels(pixels))).at(0), ascii);
    }

    // 25 lines of 40 cells, each ending in CR LF, one form feed after the
    // last: 1,051 bytes, all of the table's.
    void brfBytes()
    {
        const QByteArray brf = Bytes(curves::BrailleAscii(Drawn(CurveOfButton(10))));
        QCOMPARE(brf.size(), 25 * 42 + 1);
        QCOMPARE(brf.count("\r\n"), 25);
        QCOMPARE(brf.count('\n'), 25);
        QCOMPARE(brf.count('\r'), 25);
        QCOMPARE(brf.count('\f'), 1);
        QVERIFY(brf.endsWith("\r\n\f"));
        for (int line = 0; line < 25; ++line)
            QCOMPARE(brf.mid(line * 42 + 40, 2), QByteArray("\r\n"));
        for (const char c : brf)
            QVERIFY(c == '\r' || c == '\n' || c == '\f' || kAscii.contains(c));
    }
};

QTEST_GUILESS_MAIN(TestBraille)
#include "tst_braille.moc"
