// The canvas and the drawing on their own, with no window: pixels, the
// clear, the change callback, every curve's picture, PNG encoding and the
// checked writing of files.
#include "file_limit.h"
#include "output.h"
#include "page.h"
#include "curve_texts.h"
#include "encoders.h"
#include "formats.h"
#include "render.h"
#include "pictures.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#include <climits>

#include <sys/stat.h>

namespace {

// One point as a drawing sets it.
void SetPixel(render::PlotCanvas& canvas, std::int32_t x, std::int32_t y, TColor colour)
{
    render::PointBatch(canvas, colour).Add(x, y);
}

// A device that takes at most `chunk` bytes per write and fails, as a full
// disk does, once it holds `capacity`.
class FillingDevice : public QIODevice {
public:
    FillingDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk) { open(WriteOnly | Unbuffered); }
    QByteArray held;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 taken = std::min({size, chunk_, capacity_ - held.size()});
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        held.append(data, taken);
        return taken;
    }

private:
    qint64 capacity_;
    qint64 chunk_;
};

QByteArray Contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Sample i (t = i · 0.0001) lands on pixel (i + 1, 0) until the fourth, whose
// Y no integer holds: the curve's own arithmetic raises nothing, only the
// rounding into a pixel does. That sample's X is `farYAtX`.
volatile double farY = 1e300;
double farYAtX = 0;
curves::CartesianPoint FarY(double t)
{
    if (t > 0.00025)
        return {farYAtX, farY};
    return {t * 10000.0 + 1.0 - 349.0, -349.0};
}
const curves::Curve kFarYCurve = {{curves::Family::Cartesian, 0}, 1, curves::kTwoPi, FarY, nullptr, "test", {}, ""};

} // namespace

class TestRender : public QObject {
    Q_OBJECT

    static QImage Cleared(render::PlotCanvas& canvas)
    {
        render::Clear(canvas);
        return canvas.Picture();
    }

private slots:
    void newCanvasIsBlack()
    {
        const render::PlotCanvas canvas(core::kSurfaceSize);
        QImage black(core::kSurfaceSize, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), black);
    }

    // The clear rewrites only what was drawn since the last one: whatever
    // was set, nothing of it may survive.
    void clearRemovesEveryPointSet_data()
    {
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("every pixel") << QRect(0, 0, 700, 700);
        QTest::newRow("first pixel") << QRect(0, 0, 1, 1);
        QTest::newRow("last pixel") << QRect(699, 699, 1, 1);
        QTest::newRow("last column") << QRect(699, 0, 1, 700);
    }
    void clearRemovesEveryPointSet()
    {
        QFETCH(QRect, drawn);
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Clear(canvas);
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                SetPixel(canvas, x, y, clBlack);
        QCOMPARE(Cleared(canvas), CreamSurface());
    }

    void pixelsOutsideAreIgnored_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left") << QPoint(-1, 10);
        QTest::newRow("above") << QPoint(10, -1);
        QTest::newRow("right") << QPoint(700, 10);
        QTest::newRow("below") << QPoint(10, 700);
        QTest::newRow("far negative") << QPoint(INT_MIN, INT_MIN);
        QTest::newRow("far positive") << QPoint(INT_MAX, INT_MAX);
    }
    void pixelsOutsideAreIgnored()
    {
        QFETCH(QPoint, point);
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Clear(canvas);
        SetPixel(canvas, point.x(), point.y(), clBlack);
        QCOMPARE(canvas.Picture(), CreamSurface());
    }

    void pixelSetsExactlyOnePixel()
    {
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Clear(canvas);
        SetPixel(canvas, 699, 0, clBlack);
        QImage expected = CreamSurface();
        expected.setPixel(699, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), expected);
    }

    // A copy of the picture keeps what it showed: the next drawing writes
    // into the canvas's own memory, not into the copy's.
    void copyTakenBeforeADrawingKeepsItsPicture()
    {
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(0));
        const QImage copy = canvas.Picture();
        render::Draw(canvas, CurveOfButton(20));
        SetPixel(canvas, 0, 0, clBlack);
        QCOMPARE(copy, Expected(CurveOfButton(0)));
    }

    // A copy taken when a change is reported, in the middle of a drawing,
    // keeps the picture it was given while the drawing goes on.
    void copyTakenFromTheChangeCallbackKeepsItsPicture()
    {
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(0));
        render::Clear(canvas);
        QImage copy;
        QImage atCopy;
        canvas.SetChangeCallback([&] {
            if (copy.isNull()) {
                copy = canvas.Picture();
                atCopy = copy.copy();
            }
        });
        render::Plot(canvas, CurveOfButton(20), curves::GeometryFor(CurveOfButton(20), 700, 700));
        QVERIFY(!copy.isNull());
        QCOMPARE(copy, atCopy);
        QCOMPARE(canvas.Picture(), Expected(CurveOfButton(20)));
    }

    // Whoever shows the picture is told once of a change, and again only
    // after it has shown it.
    void changeIsReportedOnceUntilShown()
    {
        render::PlotCanvas canvas(core::kSurfaceSize);
        int calls = 0;
        canvas.SetChangeCallback([&calls] { ++calls; });
        render::Draw(canvas, CurveOfButton(13));
        QCOMPARE(calls, 1);
        canvas.Shown();
        SetPixel(canvas, 1, 1, clBlack);
        SetPixel(canvas, 2, 2, clBlack);
        QCOMPARE(calls, 2);
    }

    // Each curve drawn by the render unit is the picture its sweep makes.
    void drawEveryCurve_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(curves::kCatalogue.size()); ++i)
            QTest::addRow("entry %d", i) << i;
    }
    void drawEveryCurve()
    {
        QFETCH(int, index);
        render::PlotCanvas canvas(core::kSurfaceSize);
        render::Draw(canvas, CurveOfButton(curves::kCatalogue.size() - 1)); // polar 9 scatters everywhere
        const curves::SurfaceGeometry g = render::Draw(canvas, CurveOfButton(index));
        QCOMPARE(g.Scale, CurveOfButton(index).scale);
        QCOMPARE(canvas.Picture(), Expected(CurveOfButton(index)));
    }

    // A fault ends the drawing with the points before it plotted.
    void faultKeepsThePointsBeforeIt()
    {
        render::PlotCanvas canvas(core::kSurfaceSize);
        QVERIFY_THROWS_EXCEPTION(curves::FloatingPointError, render::Draw(canvas, kFaultingCurve));
        QImage partial = CreamSurface();
        for (int x = 1; x <= kPointsBeforeFault; ++x)
            partial.setPixel(x, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), partial);
    }

    // A fault in rounding the second coordinate is seen at its own sample,
    // whether the first lies on the surface or not.
    void roundingFaultKeepsThePointsBeforeIt_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("on the surface") << 4.0 - 349.0;
        QTest::newRow("off the surface") << 1e6;
    }
    void roundingFaultKeepsThePointsBeforeIt()
    {
        QFETCH(double, x);
        farYAtX = x;
        render::PlotCanvas canvas(core::kSurfaceSize);
        QString raised;
        try {
            render::Draw(canvas, kFarYCurve);
        } catch (const curves::FloatingPointError& e) {
            raised = e.what();
        }
        QCOMPARE(raised, QStringLiteral("Invalid floating point operation"));
        QImage partial = CreamSurface();
        for (int px = 1; px <= 3; ++px)
            partial.setPixel(px, 0, qRgb(0, 0, 0));
        QCOMPARE(canvas.Picture(), partial);
    }

    void enlargedMakesBlocks()
    {
        const QImage picture = render::Picture(CurveOfButton(13));
        const QImage big = exporting::Enlarged(picture, 3);
        QCOMPARE(big.size(), QSize(2100, 2100));
        for (const QPoint p : {QPoint(0, 0), QPoint(649, 349), QPoint(699, 699), QPoint(350, 120)})
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    QCOMPARE(big.pixel(p.x() * 3 + dx, p.y() * 3 + dy), picture.pixel(p));
        QCOMPARE(exporting::Enlarged(picture, 1), picture);
    }

    // A plot of two colours goes out as a 1-bit PNG, anything else as it is;
    // read back, each is exactly the picture enlarged to its scale, and
    // claims 96·scale dpi, so that it prints at the same size at every scale.
    void pngHoldsExactlyThePicture_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("oneBit");
        QImage three = CreamSurface();
        three.setPixel(3, 4, qRgb(0, 0, 0));
        three.setPixel(5, 6, qRgb(255, 0, 0));
        QTest::newRow("curve") << render::Picture(CurveOfButton(13)) << 1 << true;
        QTest::newRow("curve at scale 3") << render::Picture(CurveOfButton(0)) << 3 << true;
        QTest::newRow("one colour") << CreamSurface() << 1 << true;
        QTest::newRow("three colours") << three << 1 << false;
        render::PlotCanvas fresh(core::kSurfaceSize);
        SetPixel(fresh, 3, 4, clCream);
        QTest::newRow("a new canvas, black, with one point") << fresh.Picture() << 1 << true;
    }
    void pngHoldsExactlyThePicture()
    {
        QFETCH(QImage, picture);
        QFETCH(int, scale);
        QFETCH(bool, oneBit);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QString error;
        QVERIFY2(exporting::Save(*exporting::FormatFor(file), {picture, scale, {}}, file, &error), qPrintable(error));
        QImageReader reader(file, "png");
        QImage read = reader.read();
        QCOMPARE(read.format() == QImage::Format_Mono, oneBit);
        QCOMPARE(read.dotsPerMeterX(), 3780 * scale);
        QCOMPARE(read.dotsPerMeterY(), 3780 * scale);
        read = read.convertToFormat(QImage::Format_RGB32);
        read.setColorSpace(QColorSpace());
        QCOMPARE(read, exporting::Enlarged(picture, scale));
    }

    // The extension names the format, whatever its case; a name without
    // one is a PNG; any other extension is no format at all.
    void formatFromExtension_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format"); // empty for none
        QTest::newRow("png") << "a.png" << "PNG";
        QTest::newRow("PNG") << "a.PNG" << "PNG";
        QTest::newRow("two extensions, png last") << "a.jpg.png" << "PNG";
        QTest::newRow("standard output") << "-" << "PNG";
        QTest::newRow("/dev/stdout") << "/dev/stdout" << "PNG";
        QTest::newRow("no extension") << "picture" << "PNG";
        QTest::newRow("dot in a folder only") << "a.d/picture" << "PNG";
        QTest::newRow("jpg") << "a.jpg" << "";
        QTest::newRow("two extensions, jpg last") << "a.png.jpg" << "";
    }
    void formatFromExtension()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        const exporting::OutputFormat* found = exporting::FormatFor(file);
        QCOMPARE(found ? QString::fromLatin1(found->name) : QString(), format);
    }

    // Every byte reaches the device however few each write takes; where it
    // fails, the device's own reason is given.
    void writeAllChecksEveryByte_data()
    {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<bool>("written");
        QTest::newRow("room for all") << qint64(10000) << qint64(1 << 20) << true;
        QTest::newRow("a few bytes per write") << qint64(10000) << qint64(7) << true;
        QTest::newRow("room for exactly all") << qint64(5000) << qint64(4096) << true;
        QTest::newRow("full at once") << qint64(0) << qint64(4096) << false;
        QTest::newRow("full after 4 KB") << qint64(4096) << qint64(1 << 20) << false;
        QTest::newRow("full one byte short") << qint64(4999) << qint64(1000) << false;
    }
    void writeAllChecksEveryByte()
    {
        QFETCH(qint64, capacity);
        QFETCH(qint64, chunk);
        QFETCH(bool, written);
        const QByteArray bytes(5000, 'x');
        FillingDevice device(capacity, chunk);
        QString error;
        QCOMPARE(exporting::WriteAll(device, bytes, &error), written);
        QCOMPARE(device.held, bytes.left(std::min<qint64>(capacity, bytes.size())));
        QCOMPARE(error, written ? QString() : QStringLiteral("No space left on device"));
    }

    // A regular file is replaced whole, keeping its mode, or not at all:
    // past the size limit a write takes part of the bytes and then fails,
    // and the old file stays as it was, with no temporary file beside it.
    void regularFileReplacedWholeOrKept_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("limit"); // bytes a file may have, -1 for no limit
        QTest::newRow("new file") << false << -1;
        QTest::newRow("existing file, mode kept") << true << -1;
        QTest::newRow("new file cut off at 4 KB") << false << 4096;
        QTest::newRow("existing file, no room at all") << true << 0;
        QTest::newRow("existing file cut off at 4 KB") << true << 4096;
    }
    void regularFileReplacedWholeOrKept()
    {
        QFETCH(bool, existing);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old("the old picture");
        if (existing) {
            QVERIFY(Put(file, old));
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        }
        const QByteArray bytes(20000, 'p');
        QString error;
        bool written;
        {
            std::optional<FileSizeLimit> limited;
            if (limit >= 0)
                limited.emplace(rlim_t(limit));
            written = exporting::WriteFile(file, bytes, &error);
        }
        QCOMPARE(written, limit < 0);
        if (written) {
            QCOMPARE(Contents(file), bytes);
        } else {
            QCOMPARE(error, QStringLiteral("File too large"));
            QCOMPARE(Contents(file), existing ? old : QByteArray());
        }
        if (existing) {
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0640));
        }
        const QStringList left = existing || written ? QStringList{"picture.png"} : QStringList{};
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), left);
    }

    // Where a print puts the picture, in 1/96 inch: at its true size centred
    // on the paper, its corner on a whole unit; inside the printable area,
    // scaled down as a whole where that area is too small for the picture
    // and its caption.
    void placeOnPage_data()
    {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QRectF>("printable");
        QTest::addColumn<QRectF>("picture");
        const QSizeF a4 = QSizeF(595, 842) * 96 / 72;
        QTest::newRow("A4") << a4 << QRectF(QPointF(13.3, 13.3), a4 - QSizeF(26.6, 26.6)) << QRectF(47, 211, 700, 700);
        QTest::newRow("narrower than the picture")
            << QSizeF(600, 900) << QRectF(10, 10, 580, 880) << QRectF(10, 160, 580, 580);
        QTest::newRow("too short for the caption")
            << QSizeF(1000, 720) << QRectF(0, 0, 1000, 720) << QRectF(156, 0, 688, 688);
        QTest::newRow("printable area off centre")
            << QSizeF(800, 1100) << QRectF(100, 0, 700, 1100) << QRectF(100, 200, 700, 700);
    }
    void placeOnPage()
    {
        QFETCH(QSizeF, paper);
        QFETCH(QRectF, printable);
        QFETCH(QRectF, picture);
        const exporting::PagePlace place = exporting::PlaceOnPage(paper, printable, 700, 20);
        QCOMPARE(place.picture, picture);
        QCOMPARE(place.caption.top(), picture.bottom() + exporting::kCaptionGap);
        QVERIFY(printable.contains(place.caption));
        QCOMPARE(place.caption.center().x(), picture.center().x());
    }

    // A path under a regular file cannot be written, even by root: the
    // write fails, says why, and leaves nothing behind.
    void failedWriteLeavesNoFile()
    {
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString file = dir.filePath(QStringLiteral("plain/picture.png"));
        QString error;
        QVERIFY(!exporting::Save(exporting::kOutputFormats.front(), {render::Picture(CurveOfButton(0)), 1, {}}, file, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain"});
    }
};

QTEST_APPLESS_MAIN(TestRender)
#include "tst_render.moc"
