// The file formats: the table read from a file's extension; the PNG exactly
// the picture at its scale; the vector formats, PDF and SVG, drawn by the
// tools people view them with, pixel for pixel the PNG at the same scale,
// for every curve, small, with their title and their printed size; and the
// picture's place on a printed page.
#include "encoders.h"
#include "formats.h"
#include "page.h"
#include "pictures.h"
#include "png.h"
#include "raster.h"
#include "render.h"
#include "svg.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Runs a tool; its standard output, or nothing where it fails.
std::optional<QByteArray> Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QImage Read(const QString& file)
{
    QImage image = QImageReader(file).read().convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

const exporting::OutputFormat& Format(const char* extension)
{
    return *exporting::FormatFor(QStringLiteral("x.") + QLatin1String(extension));
}

// The picture's runs of black pixels, counted here on their own.
int BlackRuns(const QImage& picture)
{
    int runs = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(0, 0, 0) && (x == 0 || picture.pixel(x - 1, y) != qRgb(0, 0, 0)))
                ++runs;
    return runs;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Saved(const curves::Curve& curve, const char* extension, int scale = 1)
    {
        const QString file = dir_.filePath(
            QStringLiteral("%1-%2.%3").arg(QLatin1String(curve.name)).arg(scale).arg(QLatin1String(extension)));
        QString error;
        // A file that could not be written fails the test that asked for it.
        if (!exporting::Save(Format(extension), {render::Picture(curve), scale, qtlayer::Title(curve)}, file, &error))
            QTest::qFail(qPrintable(QStringLiteral("%1: %2").arg(file, error)), __FILE__, __LINE__);
        return file;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdftocairo", "pdfinfo", "pdfimages", "rsvg-convert"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (poppler-utils, librsvg2-bin)").arg(tool)));
    }

    // Each row of the table, read from its extension.
    void formatTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("raster");
        QTest::newRow("png") << "a.png"
                             << "PNG" << true;
        QTest::newRow("pdf") << "a.pdf"
                             << "PDF" << false;
        QTest::newRow("PDF") << "a.PDF"
                             << "PDF" << false;
        QTest::newRow("svg") << "a.svg"
                             << "SVG" << false;
        QTest::newRow("Svg") << "a.Svg"
                             << "SVG" << false;
        QTest::newRow("wav") << "a.wav"
                             << "WAV" << false;
        QTest::newRow("WAV") << "a.WAV"
                             << "WAV" << false;
        QTest::newRow("txt") << "a.txt"
                             << "Braille" << false;
        QTest::newRow("BRF") << "a.BRF"
                             << "BRF" << false;
        QTest::newRow("none") << "-"
                              << "PNG" << true;
        QTest::newRow("svgz") << "a.svgz"
                              << "" << false;
        QTest::newRow("eps") << "a.eps"
                             << "" << false;
        QTest::newRow("PNG") << "a.PNG"
                             << "PNG" << true;
        QTest::newRow("two extensions, png last") << "a.jpg.png"
                                                  << "PNG" << true;
        QTest::newRow("/dev/stdout") << "/dev/stdout"
                                     << "PNG" << true;
        QTest::newRow("no extension") << "picture"
                                      << "PNG" << true;
        QTest::newRow("dot in a folder only") << "a.d/picture"
                                              << "PNG" << true;
        QTest::newRow("jpg") << "a.jpg"
                             << "" << false;
        QTest::newRow("two extensions, jpg last") << "a.png.jpg"
                                                  << "" << false;
    }
    void formatTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(bool, raster);
        const exporting::OutputFormat* found = exporting::FormatFor(file);
        QCOMPARE(found ? QString::fromLatin1(found->name) : QString(), format);
        if (found)
            QCOMPARE(found->holds == exporting::Holds::Pixels, raster);
        QCOMPARE(exporting::KnownExtensions(), QStringLiteral(".png, .pdf, .svg, .wav, .txt, .brf"));
    }

    // Drawn at 96·N dpi by poppler's cairo back end and by librsvg, with no
    // smoothing, each is the PNG at scale N.
    void exactAtAnySize_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("scale");
        for (int i = 0; i < int(curves::kCatalogue.size()); ++i)
            for (const char* extension : {"pdf", "svg"})
                for (const int scale : {1, 3})
                    QTest::addRow("%s %s at %d", curves::kCatalogue[i].name, extension, scale)
                        << i << QString::fromLatin1(extension) << scale;
    }
    void exactAtAnySize()
    {
        QFETCH(int, entry);
        QFETCH(QString, extension);
        QFETCH(int, scale);
        const curves::Curve& curve = curves::kCatalogue[std::size_t(entry)];
        const QString vector = Saved(curve, qPrintable(extension));
        const QString drawn = vector + QStringLiteral(".drawn");
        if (extension == QLatin1String("pdf"))
            QVERIFY(Tool("pdftocairo", {"-png", "-r", QString::number(96 * scale), "-antialias", "none", "-singlefile",
                                        vector, drawn}));
        else
            QVERIFY(Tool("rsvg-convert", {"--zoom", QString::number(scale), "--output", drawn + ".png", vector}));
        QCOMPARE(Read(drawn + ".png"), Read(Saved(curve, "png", scale)));
    }

    // One rectangle per run of black pixels: the SVG has no more shapes than
    // runs, the PDF of the densest curves stays within 5 × the PNG.
    void sizesStaySmall_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("Cartesian 11") << 10;
        QTest::newRow("polar 9") << 20;
        QTest::newRow("Cartesian 1") << 0;
    }
    void sizesStaySmall()
    {
        QFETCH(int, entry);
        const curves::Curve& curve = curves::kCatalogue[std::size_t(entry)];
        const qint64 png = QFile(Saved(curve, "png")).size();
        QVERIFY2(QFile(Saved(curve, "pdf")).size() <= 5 * png, qPrintable(QString::number(png)));
        QFile svg(Saved(curve, "svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        const int shapes = int(text.count("<rect") + text.count("<path") + text.count("<polygon"));
        QVERIFY(shapes <= BlackRuns(render::Picture(curve)));
    }

    // Both carry the curve's title; the PDF is one page of 525 points (700
    // pixels at 96 dpi) holding no image, the SVG 700 CSS pixels with crisp
    // edges.
    void documents()
    {
        const curves::Curve& curve = CurveOfButton(15);
        const QString pdf = Saved(curve, "pdf");
        const QString info = QString::fromUtf8(Tool("pdfinfo", {pdf}).value_or(QByteArray()));
        QVERIFY2(info.contains(
                     QRegularExpression("Title: +" + QRegularExpression::escape(qtlayer::Title(curve)) + "\n")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Page size:       525 x 525 pts")), qPrintable(info));
        QCOMPARE(Tool("pdfimages", {"-list", pdf}).value_or(QByteArray()).count('\n'), 2);

        QFile svg(Saved(curve, "svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        const QXmlStreamAttributes root = xml.attributes();
        QCOMPARE(root.value("width"), QStringLiteral("700"));
        QCOMPARE(root.value("height"), QStringLiteral("700"));
        QCOMPARE(root.value("viewBox"), QStringLiteral("0 0 700 700"));
        QCOMPARE(root.value("shape-rendering"), QStringLiteral("crispEdges"));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("title"));
        QCOMPARE(xml.readElementText(), qtlayer::Title(curve));
        // Every shape says it has no outline: a renderer that strokes by
        // default (ImageMagick's own) would otherwise draw one.
        int shapes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != QLatin1String("title")) {
                QCOMPARE(xml.attributes().value("stroke"), QStringLiteral("none"));
                ++shapes;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(shapes, 2);
    }

    // A title is character data whatever it holds: the document still
    // parses, and gives back the very title.
    void svgTitleEscaped_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("ampersand") << "Courbes & sons";
        QTest::newRow("less than") << "r < 7";
        QTest::newRow("quote") << "the \"rose\"";
        QTest::newRow("an entity's spelling") << "&amp; &lt;";
    }
    void svgTitleEscaped()
    {
        QFETCH(QString, title);
        const std::string svg = curves::SvgDocument(curves::Raster(2, 2), title.toStdString());
        QXmlStreamReader xml(QByteArray::fromStdString(svg));
        QVERIFY(xml.readNextStartElement() && xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("title"));
        QCOMPARE(xml.readElementText(), title);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // The title and the description, escaped where they must be, read back
    // by each format's own readers: xmllint for the SVG's <title> and
    // <desc>, Python's zlib for the PNG's iTXt chunks and their language,
    // pdfinfo for the PDF's document information.
    void metadata_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("language");
        QTest::newRow("SVG") << "svg"
                             << "";
        QTest::newRow("PNG") << "png"
                             << "en";
        QTest::newRow("PDF") << "pdf"
                             << "";
    }
    void metadata()
    {
        QFETCH(QString, extension);
        QFETCH(QString, language);
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QSKIP("xmllint is not installed (libxml2-utils)");
        const QString title = QStringLiteral("Courbe <1> & « 2 »");
        const QString description = QStringLiteral("x < 0 & y > 1: “θ” ends</desc> ]]> here");
        const QString file = dir_.filePath(QStringLiteral("metadata.") + extension);
        QString error;
        QVERIFY2(exporting::Save(Format(qPrintable(extension)),
                                 {render::Picture(CurveOfButton(13)), 1, title, nullptr, description}, file, &error),
                 qPrintable(error));
        QStringList read;
        if (extension == QLatin1String("svg")) {
            for (const char* element : {"title", "desc"})
                read << QString::fromUtf8(
                            Tool("xmllint", {"--xpath",
                                             QStringLiteral("string(/*[local-name()='svg']/*[local-name()='%1'])")
                                                 .arg(QLatin1String(element)),
                                             file})
                                .value_or("unreadable"))
                            .trimmed(); // xmllint ends it with a newline
        } else if (extension == QLatin1String("png")) {
            // Each iTXt chunk, its CRC checked: keyword, language, text.
            read = QString::fromUtf8(Tool("python3", {QStringLiteral(PNG_TEXT), file}).value_or("unreadable"))
                       .split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(read, QStringList(
                               {"Title\t" + language + '\t' + title, "Description\t" + language + '\t' + description}));
            return;
        } else {
            const QString info = QString::fromUtf8(Tool("pdfinfo", {file}).value_or("unreadable"));
            for (const char* field : {"Title", "Subject"})
                read << QRegularExpression(QStringLiteral("(?m)^%1: +(.*)$").arg(QLatin1String(field)))
                            .match(info)
                            .captured(1);
            // Still one page, drawn as before.
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));
        }
        QCOMPARE(read, QStringList({title, description}));
    }

    // ImageMagick's own renderer, the one a plain `convert` uses without
    // another: no outline along the edges the curve never reaches, and the
    // picture's pixels but for its anti-aliased slack at the runs' ends.
    void imageMagickDrawsNoOutline()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
            QSKIP("ImageMagick is not installed");
        const curves::Curve& curve = CurveOfButton(14);
        const QString drawn = dir_.filePath(QStringLiteral("imagemagick.png"));
        QVERIFY(Tool("convert", {"MSVG:" + Saved(curve, "svg"), drawn}));
        const QImage image = Read(drawn);
        const QImage expected = render::Picture(curve).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), expected.size());
        const QRgb cream = render::ToQRgb(clCream);
        for (int i = 0; i < image.width(); ++i) {
            QCOMPARE(image.pixel(i, 0), cream);
            QCOMPARE(image.pixel(0, i), cream);
        }
        // Whatever it inks lies within a pixel of the picture's own ink.
        const QRect inside(QPoint(0, 0), expected.size());
        const auto nearInk = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inside.contains(x + dx, y + dy) && expected.pixel(x + dx, y + dy) != cream)
                        return true;
            return false;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != cream)
                    QVERIFY2(nearInk(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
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
        render::PlotCanvas fresh(qtlayer::kSurfaceSize);
        render::PointBatch(fresh, clCream).Add(3, 4);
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

    // The web page's PNG file, from the curves library alone: read back,
    // the raster's pixels at the program's 96 dpi, 1 bit a pixel, whichever
    // colour its first pixel is.
    void pagePng_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<bool>("firstBlack");
        QTest::newRow("cream") << -1 << false;
        QTest::newRow("first pixel black") << -1 << true;
        QTest::newRow("polaire-2") << 13 << false;
        QTest::newRow("parametrique-11") << 10 << true;
    }
    void pagePng()
    {
        QFETCH(int, curve);
        QFETCH(bool, firstBlack);
        curves::Raster raster(curves::kSurfaceWidth, curves::kSurfaceHeight);
        raster.Clear();
        if (curve >= 0)
            curves::Draw(raster, curves::kCatalogue[std::size_t(curve)]);
        if (firstBlack)
            raster.Plot({0, 0});
        const std::string file = curves::PngFile(raster);
        const QImage read = QImage::fromData(reinterpret_cast<const uchar*>(file.data()), int(file.size()), "PNG");
        QCOMPARE(read.size(), QSize(curves::kSurfaceWidth, curves::kSurfaceHeight));
        QCOMPARE(read.depth(), 1);
        QCOMPARE(read.dotsPerMeterX(), exporting::kDotsPerMetre);
        QCOMPARE(read.dotsPerMeterY(), exporting::kDotsPerMetre);
        int differing = 0;
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x)
                differing += (read.pixel(x, y) & 0xFFFFFF)
                             != (raster.IsBlack(x, y) ? curves::kBlackRgb : curves::kCreamRgb);
        QCOMPARE(differing, 0);
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
