// The picture's own commands in the window: copying it, its context menu,
// saving it (the file proposed, the formats, the folder remembered, the
// settings file) and printing it.
#include "file_bytes.h"
#include "file_limit.h"
#include "picture_actions.h"
#include "scoped_environment.h"
#include "sinuvel_main.h"
#include "sound.h"
#include "testkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

constexpr int kPolarNine = 20;

// What a tool of poppler's says of a file, or nothing if it fails.
std::optional<QString> Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// While it lives, answers every message box shown with OK and keeps its
// text.
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(10);
    }
    QStringList texts;

private:
    QTimer poll_;
};

// Forgets the folder the save dialog remembers.
void ForgetSettings()
{
    QSettings(QStringLiteral("sinuvel"), QStringLiteral("sinuvel")).clear();
}

} // namespace

class TestPictureActions : public WindowTest {
    Q_OBJECT

    // The settings the program keeps, in a folder of the test's own.
    QTemporaryDir config_;

    // Saves into `file`, runs `between`, then asks again and cancels: what
    // each save proposed.
    QStringList ProposedAfterSaving(
        const QString& file, const std::function<void()>& between = [] {})
    {
        QStringList proposed;
        QString answer = file;
        window_->Pictures().SetFileQuestion([&](QWidget*, const QString& asked) {
            proposed << asked;
            return std::exchange(answer, QString());
        });
        window_->Pictures().Save();
        between();
        window_->Pictures().Save();
        return proposed;
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void copyPutsThePictureOnTheClipboard()
    {
        window_->RunCommand(0);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), ExpectedCartesian(1));
    }

    void contextMenu()
    {
        QCOMPARE(window_->Img1->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> actions = window_->Img1->actions();
        QCOMPARE(actions.size(), 6);
        QCOMPARE(actions[0]->text(), QStringLiteral("Copy picture"));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(actions[1]->text(), QStringLiteral("Save picture…"));
        QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(actions[2]->text(), QStringLiteral("Print…"));
        QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(actions[3]->text(), QStringLiteral("Play the sound"));
        QCOMPARE(actions[3]->shortcut(), QKeySequence(Qt::Key_Space));
        QCOMPARE(actions[4]->text(), QStringLiteral("Explore the curve"));
        QCOMPARE(actions[4]->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(actions[5]->text(), QStringLiteral("Describe the curve"));
    }

    // The file proposed: named after the curve, in the pictures folder where
    // there is one, else at home.
    void proposedFile()
    {
        ForgetSettings();
        QTemporaryDir home;
        ScopedEnvironment environment;
        environment.Set("HOME", home.path().toLocal8Bit());
        environment.Unset("XDG_CONFIG_HOME");
        QStringList proposed;
        window_->Pictures().SetFileQuestion([&proposed](QWidget*, const QString& file) {
            proposed << file;
            return QString();
        });
        window_->Pictures().Save();
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        window_->RunCommand(kPolarNine);
        window_->Pictures().Save();
        QCOMPARE(proposed, QStringList({home.filePath("sinuvel-polaire-2.png"),
                                        home.filePath("Pictures/sinuvel-polaire-9.png")}));
    }

    // Answered with a file in a folder that holds a regular file and an old
    // picture. The extension names the format, a name without one is a PNG;
    // anything that stops the file being written whole is reported in a
    // message box naming the file, what it was to hold and why, and leaves
    // the old one as it was.
    void save_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("savedAs"); // empty for nothing written
        QTest::addColumn<int>("limit");       // bytes a file may have, -1 for no limit
        QTest::addColumn<QString>("reason");  // the report, FILE for the file's name
        QTest::newRow("written") << "polaire.png"
                                 << "polaire.png" << -1 << "";
        QTest::newRow("no extension gets .png") << "polaire"
                                                << "polaire.png" << -1 << "";
        QTest::newRow("a final dot gets png") << "y."
                                              << "y.png" << -1 << "";
        QTest::newRow("upper-case extension") << "polaire.PNG"
                                              << "polaire.PNG" << -1 << "";
        QTest::newRow("replaces an old file") << "old.png"
                                              << "old.png" << -1 << "";
        QTest::newRow("PDF") << "polaire.pdf"
                             << "polaire.pdf" << -1 << "";
        QTest::newRow("SVG") << "polaire.svg"
                             << "polaire.svg" << -1 << "";
        QTest::newRow("WAV, the sound") << "polaire.wav"
                                        << "polaire.wav" << -1 << "";
        QTest::newRow("unknown extension")
            << "polaire.jpg"
            << "" << -1
            << "The picture could not be saved to “FILE”: its extension .jpg names none of the formats known "
               "(.png, .pdf, .svg, .wav, .txt, .brf)";
        QTest::newRow("fails under a regular file")
            << "regular/polaire.png"
            << "" << -1 << "The picture could not be saved to “FILE”: Not a directory";
        QTest::newRow("cut off at 4 KB") << "old.png"
                                         << "" << 4096 << "The picture could not be saved to “FILE”: File too large";
        QTest::newRow("the sound fails") << "regular/polaire.wav"
                                         << "" << -1 << "The sound could not be saved to “FILE”: Not a directory";
        QTest::newRow("cancelled") << ""
                                   << "" << -1 << "";
    }
    void save()
    {
        QFETCH(QString, answer);
        QFETCH(QString, savedAs);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(Put(dir.filePath("regular"), {}) && Put(dir.filePath("old.png"), "old picture"));
        const QString file = answer.isEmpty() ? QString() : dir.filePath(answer);
        window_->Pictures().SetFileQuestion([&file](QWidget*, const QString&) { return file; });
        QString report;
        if (savedAs.isEmpty() && !file.isEmpty())
            AnswerNextDialog(QMessageBox::Ok, &report);

        {
            std::optional<FileSizeLimit> limited;
            if (limit >= 0)
                limited.emplace(rlim_t(limit));
            QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        }

        QStringList left{"old.png", "regular"};
        if (savedAs.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(Contents(dir.filePath(savedAs)).startsWith("%PDF-"));
            left << savedAs;
        } else if (savedAs.endsWith(QLatin1String(".svg"))) {
            QVERIFY(Contents(dir.filePath(savedAs)).contains("<svg"));
            left << savedAs;
        } else if (savedAs.endsWith(QLatin1String(".wav"))) {
            const std::string wav = curves::WavFile(
                curves::SoundOf(curves::SweepPixels(*curves::FindByName("polaire-2"))));
            QCOMPARE(Contents(dir.filePath(savedAs)), QByteArray(wav.data(), qsizetype(wav.size())));
            left << savedAs;
        } else if (!savedAs.isEmpty()) {
            QCOMPARE(QImage(dir.filePath(savedAs), "PNG").convertToFormat(QImage::Format_RGB32), ExpectedPolar(2));
            if (!left.contains(savedAs))
                left << savedAs;
        } else {
            QCOMPARE(Contents(dir.filePath("old.png")), QByteArray("old picture"));
            if (!file.isEmpty()) {
                QCOMPARE(report, QString(reason).replace(QLatin1String("FILE"), file));
            }
        }
        left.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), left);
        QCOMPARE(Picture(), ExpectedPolar(2));
    }

    // The dialog proposes the folder last saved into, named after the
    // curve shown, and the program keeps it in its settings for the next run.
    void saveFolderRemembered()
    {
        ForgetSettings();
        QTemporaryDir dir;
        const QStringList proposed = ProposedAfterSaving(dir.filePath("chosen.png"),
                                                         [this] { window_->RunCommand(kPolarNine); });
        QCOMPARE(proposed.value(1), dir.filePath("sinuvel-polaire-9.png"));
        QSettings(QStringLiteral("sinuvel"), QStringLiteral("sinuvel")).sync();
        QVERIFY2(Contents(config_.filePath("sinuvel/sinuvel.conf")).contains(dir.path().toUtf8()),
                 qPrintable(config_.filePath("sinuvel/sinuvel.conf")));
    }

    // Only a regular settings file, or none, is read or written: with a FIFO
    // or a folder in its place the picture is still saved, nothing blocks and
    // the folder is not remembered.
    void settingsFileNotRegular_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void settingsFileNotRegular()
    {
        QFETCH(bool, fifo);
        ForgetSettings();
        QVERIFY(QDir().mkpath(config_.filePath("sinuvel")));
        const QString conf = config_.filePath("sinuvel/sinuvel.conf");
        QVERIFY(!QFile::exists(conf) || QFile::remove(conf));
        QVERIFY(fifo ? ::mkfifo(QFile::encodeName(conf).constData(), 0600) == 0 : QDir().mkdir(conf));
        const auto removed = qScopeGuard([&] { fifo ? QFile::remove(conf) : QDir().rmdir(conf); });
        QTemporaryDir dir;
        const QStringList proposed = ProposedAfterSaving(dir.filePath("chosen.png"));
        QVERIFY(QFileInfo(dir.filePath("chosen.png")).isFile());
        QVERIFY2(!proposed.value(1).startsWith(dir.path()), qPrintable(proposed.value(1)));
        QCOMPARE(QFileInfo(conf).isDir(), !fifo);
        QCOMPARE(QFileInfo(conf).isFile(), false);
    }

    // A settings file of garbage, or a folder in it that no save could have
    // written, reads as no folder, and Qt's own words on what it cannot read
    // in it, or on such a name, reach nobody.
    void settingsFileOfGarbage_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("garbage") << QByteArray(
            "\x01\xff[save]\nfolder=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5Nope\\0\\x1\\x2)\n"
            "[@Variant(\\xff)]\n=@ByteArray(\n@Variant(garbage\n");
        QTest::newRow("a NUL in the folder") << QByteArray("[save]\nfolder=/tmp\\0/x\n");
        QTest::newRow("a relative folder") << QByteArray("[save]\nfolder=.\n");
    }
    void settingsFileOfGarbage()
    {
        QFETCH(QByteArray, contents);
        ForgetSettings();
        const QString unremembered = app::PictureActions::ProposedFile(*curves::FindByName("polaire-2"));
        QVERIFY(QDir().mkpath(config_.filePath("sinuvel")));
        QVERIFY(Put(config_.filePath("sinuvel/sinuvel.conf"), contents));
        static QStringList said;
        said.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { said << text; });
        QTemporaryDir dir;
        const QStringList proposed = ProposedAfterSaving(dir.filePath("chosen.png"));
        qInstallMessageHandler(previous);
        QCOMPARE(said, QStringList());
        QCOMPARE(proposed.value(0), unremembered);
        QVERIFY(QFileInfo(dir.filePath("chosen.png")).isFile());
        QCOMPARE(proposed.value(1), dir.filePath("sinuvel-polaire-2.png"));
    }

    // Ctrl+P, printed to a PDF file in place of a printer: one page of the
    // paper chosen, the document named after the curve, the picture as
    // vector runs (no image) with its caption, at its true size centred on
    // the page with its corner on a whole 1/96 inch, or scaled down as a
    // whole where the paper is too small. Cancelled, nothing happens; failed,
    // a message box says where.
    void print_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("outcome"); // "true size", "scaled down", "cancelled" or "failed"
        QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait) << "true size";
        QTest::newRow("Letter landscape") << int(QPageSize::Letter) << int(QPageLayout::Landscape) << "true size";
        QTest::newRow("A5 landscape") << int(QPageSize::A5) << int(QPageLayout::Landscape) << "scaled down";
        QTest::newRow("cancelled") << int(QPageSize::A4) << int(QPageLayout::Portrait) << "cancelled";
        QTest::newRow("failed") << int(QPageSize::A4) << int(QPageLayout::Portrait) << "failed";
    }
    void print()
    {
        QFETCH(int, page);
        QFETCH(int, orientation);
        QFETCH(QString, outcome);
        if (QStandardPaths::findExecutable("pdftocairo").isEmpty())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        QVERIFY(Put(dir.filePath("regular"), {}));
        const QString pdf = dir.filePath(outcome == QLatin1String("failed") ? "regular/printed.pdf" : "printed.pdf");
        QString docName;
        window_->Pictures().SetPrinterQuestion([&](QWidget*, QPrinter& printer) {
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(page)));
            printer.setPageOrientation(QPageLayout::Orientation(orientation));
            return outcome != QLatin1String("cancelled");
        });
        window_->RunCommand(15); // polar curve 4
        MessageBoxWatch boxes;

        QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(docName, qtlayer::Title(CurveOfButton(15)));
        QCOMPARE(Picture(), ExpectedPolar(4));
        if (outcome == QLatin1String("cancelled") || outcome == QLatin1String("failed")) {
            QVERIFY(!QFile::exists(pdf));
            QTRY_COMPARE(boxes.texts.size(), outcome == QLatin1String("failed") ? 1 : 0);
            if (!boxes.texts.isEmpty())
                QVERIFY2(boxes.texts[0].contains(pdf), qPrintable(boxes.texts[0]));
            return;
        }
        QCOMPARE(boxes.texts, QStringList());

        // The paper, in points and in 1/96 inch.
        const QSizeF points = QPageLayout(QPageSize(QPageSize::PageSizeId(page)), QPageLayout::Orientation(orientation),
                                          QMarginsF())
                                  .fullRectPoints()
                                  .size();
        const QString info = Poppler("pdfinfo", {pdf}).value_or(QString());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Page size:       %1 x %2 pts").arg(points.width()).arg(points.height())),
                 qPrintable(info));
        const QString images = Poppler("pdfimages", {"-list", pdf}).value_or(QString());
        QCOMPARE(images.count(u'\n'), 2); // the heading lines, no image
        const QString text = Poppler("pdftotext", {pdf, "-"}).value_or(QString()).simplified();
        QVERIFY2(text.contains(qtlayer::Text(CurveOfButton(15)).simplified()), qPrintable(text));

        // Drawn at 96 dpi, the cream square is the picture.
        QVERIFY(Poppler("pdftocairo",
                        {"-png", "-r", "96", "-antialias", "none", "-singlefile", pdf, dir.filePath("page")}));
        QImage drawn = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        drawn.setColorSpace(QColorSpace());
        QRect square;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) == kCreamPixel)
                    square |= QRect(x, y, 1, 1);
        const QSizeF paper = points * 96 / 72;
        if (outcome == QLatin1String("true size")) {
            const QRect centred(qRound((paper.width() - 700) / 2), qRound((paper.height() - 700) / 2), 700, 700);
            QCOMPARE(square, centred);
            QCOMPARE(drawn.copy(square), ExpectedPolar(4));
        } else {
            QCOMPARE(square.width(), square.height());
            QVERIFY2(square.width() < 700 && square.width() > 500, qPrintable(QString::number(square.width())));
            QVERIFY(std::abs(square.center().x() - paper.width() / 2) <= 1);
            QVERIFY(square.bottom() < paper.height());
        }
    }

    // Printed to a file that cannot be written whole (a disk that fills, a
    // folder that is a file): the old PDF stays as it was, no temporary file
    // is left, and one message box names the file and the reason.
    void printToFileFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit"); // bytes a file may have, -1 for no limit
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut off at 4 KB") << "old.pdf" << 4096 << "File too large";
        QTest::newRow("under a regular file") << "regular/printed.pdf" << -1 << "Not a directory";
    }
    void printToFileFails()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(Put(dir.filePath("regular"), {}) && Put(dir.filePath("old.pdf"), "%PDF-1.4 old"));
        const QString pdf = dir.filePath(name);
        window_->Pictures().SetPrinterQuestion([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        MessageBoxWatch boxes;
        {
            std::optional<FileSizeLimit> limited;
            if (limit >= 0)
                limited.emplace(rlim_t(limit));
            window_->Pictures().Print();
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(pdf) && boxes.texts[0].contains(reason), qPrintable(boxes.texts[0]));
        QCOMPARE(Contents(dir.filePath("old.pdf")), QByteArray("%PDF-1.4 old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"old.pdf", "regular"}));
    }
};

QTEST_MAIN(TestPictureActions)
#include "tst_picture_actions.moc"
