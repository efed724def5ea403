// The language the program speaks, as each user's environment chooses it:
// the window's texts, the command line's, and the system's reasons inside
// them, with the fixed captions the same in every language; and a French
// translation for every text in the sources.
#include "file_bytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// What the program says in one language.
struct Texts {
    QString tooltip;     // polar curve 9's button
    QString description; // the surface's, which shows polar curve 2 at start-up
    QString menuEntry;   // the surface's context menu, first entry
    QString help;        // --help's first line
    QString listLine;    // --list's line for parametric curve 10
    QString error;       // a file under a regular file (DIR), which cannot be written
};

const Texts kEnglish{
    "Polar curve 9: r = 6 / sin(mθ), where m is 6 up to 2π, then grows by 2 at every point, "
    "θ from 0.0001 to 10π in steps of 0.001 (Shift+F9)",
    "Polar curve 2: a closed curve, symmetric about the horizontal line and under a turn of 1/7, through the centre 14 "
    "times. Space plays its sound; Enter explores it.",
    "Copy picture",
    "Usage: sinuvel",
    "parametrique-10   F10        Parametric curve 10: x = 2.5·sin t − sin 20t, y = cos t − sin t · cos 40t, "
    "t from 0 to 2π in steps of 0.0001",
    "sinuvel: cannot write 'DIR/regular/x.png': Not a directory\n",
};

const Texts kFrench{
    "Courbe polaire 9 : r = 6 / sin(mθ), où m vaut 6 jusqu’à 2π, puis croît de 2 à chaque point, "
    "θ de 0,0001 à 10π par pas de 0,001 (Maj+F9)",
    "Courbe polaire 2 : une courbe fermée, symétrique selon l’axe horizontal et par 1/7 de tour, passant 14 fois par "
    "le "
    "centre. Espace la fait entendre ; Entrée la parcourt.",
    "Copier l’image",
    "Usage : sinuvel",
    "parametrique-10   F10        Courbe paramétrique 10 : x = 2,5·sin t − sin 20t, y = cos t − sin t · cos 40t, "
    "t de 0 à 2π par pas de 0,0001",
    "sinuvel : impossible d’écrire « DIR/regular/x.png » : N'est pas un dossier\n",
};

// The window's caption, the headings and the buttons' captions, then what a
// screen reader hears of each button: never translated.
QString FixedCaptions()
{
    QStringList captions{" Sinuvel - v1.05  by Vostrand", "Equations", "carthésiennes", "Equations", "polaires"};
    QStringList names;
    for (int n = 1; n <= 12; ++n) {
        captions << QString::number(n);
        names << QStringLiteral("Equations carthésiennes %1").arg(n);
    }
    for (int n = 1; n <= 9; ++n) {
        captions << QString::number(n);
        names << QStringLiteral("Equations polaires %1").arg(n);
    }
    captions << "Sortie";
    names << "Sortie";
    return (captions + names).join(u'|');
}

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir locales_;
    QTemporaryDir runtime_;

    // Runs `program` with the four variables that choose a language unset
    // but for those in `environment`, with the locales made for the test.
    Outcome Run(const QString& program, const QStringList& arguments, const QStringList& environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("LOCPATH", locales_.path());
        for (const QString& pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // The system's reasons need the locales themselves; made in a private
    // folder, as a user's system has them.
    void initTestCase()
    {
        QVERIFY(locales_.isValid() && runtime_.isValid());
        std::vector<std::unique_ptr<QProcess>> made;
        for (const char* locale : {"en_US", "fr_FR", "de_DE"}) {
            auto& localedef = made.emplace_back(std::make_unique<QProcess>());
            localedef->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            localedef->start("localedef",
                             {"-i", locale, "-f", "UTF-8", locales_.filePath(QStringLiteral("%1.UTF-8").arg(locale))});
        }
        for (const auto& localedef : made) {
            QVERIFY2(localedef->waitForFinished(60000), "localedef (Debian package locales) did not finish");
            QCOMPARE(localedef->exitCode(), 0);
        }
    }

    void environment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("french");
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << false;
        QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << true;
        QTest::newRow("LANGUAGE=fr:en, LANG=en_US.UTF-8") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << true;
        // No German: English throughout, never German key names or a German
        // reason inside an English sentence.
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << false;
        // The C library speaks English under C whatever LANGUAGE says.
        QTest::newRow("LC_ALL=C over LANGUAGE=fr and LANG=fr_FR.UTF-8")
            << QStringList{"LC_ALL=C", "LANGUAGE=fr", "LANG=fr_FR.UTF-8"} << false;
        // French, the first the program speaks; the reason too, not German.
        QTest::newRow("LANGUAGE=de:fr, LANG=de_DE.UTF-8") << QStringList{"LANGUAGE=de:fr", "LANG=de_DE.UTF-8"} << true;
        QTest::newRow("LANGUAGE=en:fr, LANG=fr_FR.UTF-8") << QStringList{"LANGUAGE=en:fr", "LANG=fr_FR.UTF-8"} << false;
    }
    void environment()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, french);
        const Texts& texts = french ? kFrench : kEnglish;

        const Outcome window = Run(QStringLiteral(LANGUAGE_PROBE), {}, environment);
        QCOMPARE(window.code, 0);
        const QStringList said = window.out.split(u'\n');
        QCOMPARE(said.value(0), texts.tooltip);
        QCOMPARE(said.value(1), texts.description);
        QCOMPARE(said.value(2), texts.menuEntry);
        QCOMPARE(said.value(3), FixedCaptions());

        const Outcome help = Run(QStringLiteral(SINUVEL), {"--help"}, environment);
        QCOMPARE(help.code, 0);
        QCOMPARE(help.out.section(u'\n', 0, 0), texts.help);
        const Outcome list = Run(QStringLiteral(SINUVEL), {"--list"}, environment);
        QCOMPARE(list.code, 0);
        QCOMPARE(list.out.split(u'\n').value(9), texts.listLine);

        QTemporaryDir dir;
        QVERIFY(Put(dir.filePath("regular"), {}));
        const Outcome error = Run(QStringLiteral(SINUVEL),
                                  {"--render", "polaire-2", "--output", dir.filePath("regular/x.png")}, environment);
        QCOMPARE(error.code, 1);
        QCOMPARE(error.err, QString(texts.error).replace(QLatin1String("DIR"), dir.path()));
    }

    // lupdate, run on a copy of the French translation, finds nothing to
    // add and nothing left behind: a text without its French cannot land.
    void frenchIsComplete()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath("sinuvel_fr.ts");
        QVERIFY(QFile::copy(QStringLiteral(FRENCH_TS), copy));
        // The sources and options the build gives lupdate.
        const auto lines = [](const char* path) {
            QFile list(QString::fromUtf8(path));
            return list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                  : QStringList();
        };
        const QStringList sources = lines(TRANSLATED_SOURCES);
        const QStringList options = lines(LUPDATE_OPTIONS);
        QVERIFY(!sources.isEmpty() && !options.isEmpty());

        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), options + sources + QStringList{"-ts", copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        QFile updated(copy);
        QVERIFY(updated.open(QIODevice::ReadOnly));
        const QString ts = QString::fromUtf8(updated.readAll());
        QStringList faults;
        for (const char* type : {"unfinished", "vanished", "obsolete"}) {
            const QString mark = QStringLiteral("type=\"%1\"").arg(type);
            for (qsizetype at = ts.indexOf(mark); at >= 0; at = ts.indexOf(mark, at + 1)) {
                const qsizetype source = ts.lastIndexOf(QLatin1String("<source>"), at) + 8;
                faults << QLatin1String(type) + QStringLiteral(": ") + ts.mid(source, at - source).section(u'<', 0, 0);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
