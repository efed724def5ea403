// The web page as a blind user hears it in each browser: Debian's Chromium
// and Firefox ESR, each with a window in the real Orca's session and its
// accessibility on, open the page served on 127.0.0.1; Orca's own speech,
// read from its log, is what is asserted on. Skipped when the site, Node.js
// or a browser is missing.
#include "orca_session.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

QRegularExpression Saying(const QString& text)
{
    return QRegularExpression(QRegularExpression::escape(text));
}

} // namespace

class TestOrcaWeb : public QObject {
    Q_OBJECT

    OrcaSession orca_;
    // The page's browser and its server; ended politely, so that it closes
    // the browser, even after a failure.
    std::unique_ptr<QProcess> page_;

    QString Heard(qsizetype from) { return orca_.Spoken().mid(from).join(QStringLiteral(" | ")); }

    // Opens the page in the browser and waits until Orca has read its load;
    // what the page's process said, "ready …" or why it cannot run.
    QByteArray Open(const QString& browser)
    {
        const qsizetype from = orca_.SpokenCount();
        page_ = orca_.Launch(QStringLiteral(NODE), {QStringLiteral(SCREEN_READER_PAGE), QStringLiteral("--browser"),
                                                    browser, QStringLiteral("--site"), QStringLiteral(SITE)});
        QByteArray said;
        XSession::WaitFor(
            [&] {
                said += page_->readAllStandardOutput();
                return said.contains('\n') || page_->waitForFinished(0);
            },
            120000);
        if (!said.startsWith("ready "))
            return said + page_->readAllStandardError();
        // A browser on a busy machine takes its time to lay out its window.
        if (orca_.WaitForSpoken(Saying("Finished loading Sinuvel"), from, 60000) < 0)
            return "never loaded: " + Heard(from).toUtf8();
        return said;
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral(SITE "/index.html")))
            QSKIP("no site in " SITE ": cmake --workflow --preset web builds it");
        if (!QFile::exists(QStringLiteral(NODE)))
            QSKIP("no Node.js: apt-get install nodejs");
    }

    // A session of its own for each browser: Orca may still be busy with
    // the last one's closed windows.
    void init()
    {
        QString error;
        QVERIFY2(orca_.Start({}, &error), qPrintable(error));
    }
    void cleanup()
    {
        XSession::End(page_);
        orca_.Stop();
    }

    // The page's title and the curve shown are heard as the page opens, and
    // the curve a key draws (how often each is said is not asserted here).
    void heardInEachBrowser_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::newRow("chromium") << "chromium";
        QTest::newRow("firefox") << "firefox";
    }
    void heardInEachBrowser()
    {
        QFETCH(QString, browser);
        const qsizetype from = orca_.SpokenCount();
        const QByteArray opened = Open(browser);
        if (opened.startsWith("missing "))
            QSKIP(opened.mid(8).trimmed().constData());
        QVERIFY2(opened.startsWith("ready "), opened.constData());
        qInfo("%s", opened.mid(6).trimmed().constData());

        // The curve, from the focused surface or the live region, and the
        // page's title as Orca ends reading the load; the key comes after
        // it, so that what it says is not mixed with the load's.
        QVERIFY2(orca_.WaitForSpoken(Saying("Polar curve 2"), from, 60000) >= 0, qPrintable(Heard(from)));
        qInfo("at open: %s", qPrintable(Heard(from)));

        const qsizetype before = orca_.SpokenCount();
        QString error;
        QVERIFY2(orca_.Keys({"F1"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForSpoken(Saying("Parametric curve 1"), before) >= 0, qPrintable(Heard(before)));
        qInfo("after F1: %s", qPrintable(Heard(before)));

        page_->closeWriteChannel();
        QVERIFY(page_->waitForFinished(30000));
        QCOMPARE(page_->exitCode(), 0);
    }

    // Exploring polar curve 2: each key's text, from the page's live
    // region, is what Orca says. Orca's browse mode takes the arrows for
    // itself on an image, so the user turns on its sticky focus mode
    // (Insert+A twice) and clicks the surface, which Orca's reading of the
    // load may have taken the focus from.
    void exploredInEachBrowser_data() { heardInEachBrowser_data(); }
    void exploredInEachBrowser()
    {
        QFETCH(QString, browser);
        const QByteArray opened = Open(browser);
        if (opened.startsWith("missing "))
            QSKIP(opened.mid(8).trimmed().constData());
        QVERIFY2(opened.startsWith("ready "), opened.constData());
        const struct {
            const char* key;
            const char* said;
        } kSteps[] = {
            {"Return", "θ 0: r 1.25, start of the curve, rightmost point, tip"},
            {"Right", "θ 0.126: r 1.154"},
            {"Next", "Landmark 2 of 50: bottom. θ 0.276: r 0.818"},
            {"Escape", "Exploring ended"},
        };
        const qsizetype toggled = orca_.SpokenCount();
        QString error;
        QVERIFY2(orca_.Keys({"Insert+a", "Insert+a"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForSpoken(Saying("Focus mode is sticky"), toggled) >= 0, qPrintable(Heard(toggled)));
        page_->write("click #surface\n");
        QByteArray clicked;
        XSession::WaitFor(
            [&] {
                clicked += page_->readAllStandardOutput();
                return clicked.contains("clicked\n") || page_->waitForFinished(0);
            },
            30000);
        QVERIFY2(clicked.contains("clicked\n"), clicked.constData());
        for (const auto& step : kSteps) {
            const qsizetype before = orca_.SpokenCount();
            QVERIFY2(orca_.Keys({step.key}, &error), qPrintable(error));
            QVERIFY2(orca_.WaitForSpoken(Saying(step.said), before) >= 0,
                     qPrintable(QStringLiteral("%1: %2").arg(step.key, Heard(before))));
            qInfo("after %s: %s", step.key, qPrintable(Heard(before)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOrcaWeb)
#include "tst_orca_web.moc"
