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

#include <algorithm>
#include <memory>

namespace {

QRegularExpression Saying(const QString& text)
{
    return QRegularExpression(QRegularExpression::escape(text));
}

// The keys a user presses on the surface, in Orca's default browse mode,
// and what each says: the arrows step through the curves, Enter starts
// exploring polar curve 2, the arrows, Page Down and End move its cursor,
// Escape ends it, a curve's key draws that curve, and so does a click on
// its button ("click SELECTOR").
const QStringList kKeys{"Right", "Left", "Return", "Right", "shift+Right",
                        "Next",  "End",  "Escape", "F1",    "click #panel > button:nth-of-type(3)"};

} // namespace

class TestOrcaWeb : public QObject {
    Q_OBJECT

    OrcaSession orca_;
    // The page's browser and its server; ended politely, so that it closes
    // the browser, even after a failure.
    std::unique_ptr<QProcess> page_;

    QString Heard(qsizetype from, qsizetype to = -1)
    {
        const QStringList spoken = orca_.Spoken();
        return spoken.mid(from, to < 0 ? -1 : to - from).join(QStringLiteral(" | "));
    }
    // How many of Orca's utterances from `from` to `to` hold `text`.
    qsizetype Times(const QString& text, qsizetype from, qsizetype to)
    {
        const QStringList spoken = orca_.Spoken().mid(from, to - from);
        return std::count_if(spoken.begin(), spoken.end(), [&](const QString& said) { return said.contains(text); });
    }

    // What the page's process says until it has said `until`, has ended,
    // or `ms` have passed.
    QByteArray Said(const char* until, int ms)
    {
        QByteArray said;
        XSession::WaitFor(
            [&] {
                said += page_->readAllStandardOutput();
                return said.contains(until) || page_->waitForFinished(0);
            },
            ms);
        return said;
    }

    // Opens the page in the browser, asking for `languages`, as a user
    // does: from a page of theirs that Orca has been done with. What the
    // page's process said, "ready …", or why it cannot run.
    QByteArray Open(const QString& browser, const QString& languages)
    {
        QStringList args{QStringLiteral(SCREEN_READER_PAGE), QStringLiteral("--browser"), browser,
                         QStringLiteral("--site"), QStringLiteral(SITE)};
        if (!languages.isEmpty())
            args << QStringLiteral("--languages") << languages;
        page_ = orca_.Launch(QStringLiteral(NODE), args);
        QByteArray said = Said("\n", 120000);
        if (said != "started\n")
            return said + page_->readAllStandardError();
        if (!orca_.WaitForQuiet(1000))
            return "Orca never stopped presenting the browser's start; its log: " + orca_.LogPath().toUtf8();
        page_->write("open\n");
        said = Said("\n", 120000);
        return said.startsWith("ready ") ? said : said + page_->readAllStandardError();
    }

    // Clicks the page's element as a user does; false, saying why, when
    // the page's process does not say it has.
    bool Click(const QString& selector, QString* error)
    {
        page_->write(QStringLiteral("click %1\n").arg(selector).toUtf8());
        const QByteArray said = Said("clicked\n", 30000);
        *error = QString::fromUtf8(said + page_->readAllStandardError());
        return said.contains("clicked\n");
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
        if (QTest::currentTestFailed())
            qInfo("Where Orca's focus went:\n%s", qPrintable(orca_.FocusTrail().join(u'\n')));
        XSession::End(page_);
        orca_.Stop();
    }

    // The page opened as a user opens it, Orca in its default browse mode
    // (its own words in English): Orca finds the focus on the surface as
    // the page loads and passes it its keys, the curve shown is heard once
    // at open, and each key's text once (the page's own from its live
    // region), in the page's language.
    void heardInEachBrowser_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("said"); // for each of kKeys
        QTest::addColumn<QString>("stepped");  // by → once the focus is back
        const QStringList english{"Polar curve 3",
                                  "Polar curve 2",
                                  "θ 0: r 1.25, start of the curve, rightmost point, tip",
                                  "θ 0.126: r 1.154",
                                  "θ 1.383: r 0.378",
                                  "Landmark 7 of 50: lowest point. θ 1.754: r 1.24",
                                  "θ 12.566: r 1.25, end of the curve",
                                  "Exploring ended",
                                  "Parametric curve 1",
                                  "Parametric curve 3"};
        const QStringList french{"Courbe polaire 3",
                                 "Courbe polaire 2",
                                 "θ 0 : r 1,25, début de la courbe, point le plus à droite, pointe",
                                 "θ 0,126 : r 1,154",
                                 "θ 1,383 : r 0,378",
                                 "Repère 7 sur 50 : point le plus bas. θ 1,754 : r 1,24",
                                 "θ 12,566 : r 1,25, fin de la courbe",
                                 "Fin de l’exploration",
                                 "Courbe paramétrique 1",
                                 "Courbe paramétrique 3"};
        for (const QString browser : {"chromium", "firefox"}) {
            QTest::addRow("%s", qPrintable(browser))
                << browser << QString() << "Polar curve 2" << english << "Parametric curve 4";
            QTest::addRow("%s, French", qPrintable(browser)) << browser << "fr-FR,fr"
                                                             << "Courbe polaire 2" << french << "Courbe paramétrique 4";
        }
    }
    void heardInEachBrowser()
    {
        QFETCH(QString, browser);
        QFETCH(QString, languages);
        QFETCH(QString, opened);
        QFETCH(QStringList, said);
        QFETCH(QString, stepped);
        const qsizetype from = orca_.SpokenCount();
        const QByteArray ready = Open(browser, languages);
        if (ready.startsWith("missing "))
            QSKIP(ready.mid(8).trimmed().constData());
        QVERIFY2(ready.startsWith("ready "), ready.constData());
        qInfo("%s", ready.mid(6).trimmed().constData());

        // Orca passes the surface its keys once it has said so; the curve
        // is heard by then or soon after. A browser on a busy machine takes
        // its time to lay out its window.
        const qsizetype focusMode = orca_.WaitForSpoken(Saying("Focus mode"), from, 60000);
        QVERIFY2(focusMode >= 0, qPrintable("Orca never passed the surface its keys: " + Heard(from)));
        QVERIFY2(orca_.WaitForSpoken(Saying(opened), from) >= 0, qPrintable(Heard(from)));

        // Each key's text is awaited, and counted up to the next one's: Orca
        // says what came before a key ahead of what the key brings.
        QList<qsizetype> pressed, heard;
        for (qsizetype i = 0; i < kKeys.size(); ++i) {
            pressed << orca_.SpokenCount();
            QString error;
            if (kKeys[i].startsWith(QLatin1String("click ")))
                QVERIFY2(Click(kKeys[i].mid(6), &error), qPrintable(error));
            else
                QVERIFY2(orca_.Keys({kKeys[i]}, &error), qPrintable(error));
            heard << orca_.WaitForSpoken(Saying(said[i]), pressed[i]);
            QVERIFY2(heard[i] >= 0, qPrintable(QStringLiteral("%1: %2").arg(kKeys[i], Heard(pressed[i]))));
        }
        qInfo("at open: %s", qPrintable(Heard(from, heard[0])));
        QCOMPARE(Times(opened, from, heard[0]), qsizetype(1));
        for (qsizetype i = 0; i < kKeys.size(); ++i) {
            const qsizetype to = i + 1 < kKeys.size() ? heard[i + 1] : orca_.SpokenCount();
            qInfo("after %s: %s", qPrintable(kKeys[i]), qPrintable(Heard(pressed[i], to)));
            QVERIFY2(Times(said[i], pressed[i], to) == 1,
                     qPrintable(kKeys[i] + QStringLiteral(": ") + Heard(pressed[i], to)));
        }

        // Tab leaves the surface for the controls, Orca going into its
        // browse mode on the second; Shift+Tab brings the focus back, and
        // Orca passes the surface its keys again. Each Tab waits for Orca to
        // have taken the focus where it went, or it passes over the first.
        const qsizetype away = orca_.SpokenCount();
        const qsizetype logged = orca_.Log().size();
        QString error;
        QVERIFY2(orca_.Keys({"Tab"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForLog(Saying("Changing locusOfFocus from [embedded"), logged) >= 0,
                 qPrintable(Heard(away)));
        const struct {
            const char* key;
            const char* said;
        } kBack[] = {{"Tab", "Browse mode"}, {"shift+Tab", "push button"}, {"shift+Tab", "Focus mode"}};
        for (const auto& step : kBack) {
            QVERIFY2(orca_.Keys({step.key}, &error), qPrintable(error));
            QVERIFY2(orca_.WaitForSpoken(Saying(step.said), away) >= 0,
                     qPrintable(QStringLiteral("%1: %2").arg(step.key, Heard(away))));
        }
        const qsizetype back = orca_.SpokenCount();
        QVERIFY2(orca_.Keys({"Right"}, &error), qPrintable(error));
        QVERIFY2(orca_.WaitForSpoken(Saying(stepped), back) >= 0, qPrintable(Heard(away)));
        qInfo("Tab and back: %s", qPrintable(Heard(away)));

        page_->closeWriteChannel();
        QVERIFY(page_->waitForFinished(30000));
        QCOMPARE(page_->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOrcaWeb)
#include "tst_orca_web.moc"
