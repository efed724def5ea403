// What a blind user hears: the built program under a real Orca, started
// after it as a desktop starts programs, with no setting that forces Qt's
// accessibility on. Orca's own speech, read from its log, is what is
// asserted on.
#include "orca_session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

QRegularExpression Exactly(const QString& text)
{
    return QRegularExpression(u'^' + QRegularExpression::escape(text) + u'$');
}

} // namespace

class TestOrca : public QObject {
    Q_OBJECT

    OrcaSession orca_;
    std::unique_ptr<QProcess> program_;

    // Types the keys and waits until Orca says `spoken`; what it said from
    // the keys on. A key that opens or closes a window is typed without
    // waiting for Orca to log it handled (`handled` false): Orca may log its
    // release only much later, behind the new window's events.
    QStringList Hears(const QStringList& keys, const QRegularExpression& spoken, bool handled = true)
    {
        const qsizetype from = orca_.SpokenCount();
        QString error;
        if (handled ? !orca_.Keys(keys, &error) : !Type(keys, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return {};
        }
        const qsizetype at = orca_.WaitForSpoken(spoken, from);
        const QStringList said = orca_.Spoken().mid(from);
        if (at < 0)
            QTest::qFail(qPrintable(keys.join(u' ') + QStringLiteral(": no \"") + spoken.pattern()
                                    + QStringLiteral("\" in: ") + said.join(QStringLiteral(" | "))),
                         __FILE__, __LINE__);
        return said;
    }

    bool Type(const QStringList& keys, QString* error)
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(orca_.Environment());
        xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
        if (xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
            return true;
        *error = QStringLiteral("xdotool key %1 failed").arg(keys.join(u' '));
        return false;
    }

    // Enter explores the curve shown from its first sample, `first`; then
    // each key of `steps` is heard by its text, one after the other on the
    // same cursor. The session has no sound server: the first tone's
    // failure is heard after the cursor's text, never in its place, and no
    // other tone is tried.
    void Explores(const QString& first, const QString& failure, const QList<QPair<QString, QString>>& steps)
    {
        const QStringList said = Hears({"Return"}, QRegularExpression(u'^'
                                                                      + QRegularExpression::escape(
                                                                          QStringLiteral("notification ") + first
                                                                          + QStringLiteral(". ") + failure)));
        for (const QString& notification : said.filter(QStringLiteral("notification")))
            QVERIFY2(notification.startsWith(QStringLiteral("notification ") + first), qPrintable(said.join(u'|')));
        for (const auto& [key, text] : steps) {
            const QString spoken = QStringLiteral("notification ") + text;
            QCOMPARE(Hears({key}, Exactly(spoken)).filter(QStringLiteral("notification")), QStringList{spoken});
        }
    }

private slots:
    // The window is a frame named by its caption, and the picture, which has
    // the focus, is an image named after the curve it shows.
    void initTestCase()
    {
        QString error;
        QVERIFY2(orca_.Start({}, &error), qPrintable(error));
        // The folder last saved into, as the save dialog remembers it.
        QSettings settings(orca_.Environment().value("XDG_CONFIG_HOME") + "/sinuvel/sinuvel.conf",
                           QSettings::IniFormat);
        settings.setValue("save/folder", "/proc/self/fdinfo");
        settings.sync();
        program_ = orca_.Launch(QStringLiteral(SINUVEL), {});
        const qsizetype frame = orca_.WaitForSpoken(Exactly("Sinuvel - v1.05  by Vostrand frame."));
        QVERIFY2(frame >= 0, qPrintable(orca_.Spoken().join(QStringLiteral(" | "))));
        QVERIFY2(orca_.WaitForSpoken(Exactly("Polar curve 2 image."), frame) >= 0,
                 qPrintable(orca_.Spoken().join(QStringLiteral(" | "))));
    }

    // Every command that draws a curve is heard once, by the curve's name.
    void eachDrawingIsSpoken_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("F1") << "F1"
                            << "notification Parametric curve 1.";
        QTest::newRow("Right") << "Right"
                               << "notification Parametric curve 2.";
        QTest::newRow("Left") << "Left"
                              << "notification Parametric curve 1.";
        QTest::newRow("Shift+F3") << "shift+F3"
                                  << "notification Polar curve 3.";
    }
    void eachDrawingIsSpoken()
    {
        QFETCH(QString, key);
        QFETCH(QString, spoken);
        const QStringList said = Hears({key}, Exactly(spoken));
        QCOMPARE(said.filter(QStringLiteral("notification")), QStringList{spoken});
    }

    // The window is the frame Orca reads the title bar of.
    void titleBar() { Hears({"Insert+KP_Enter"}, Exactly("Sinuvel - v1.05  by Vostrand")); }

    // The keypad's arrows are Orca's: in flat review they move the review,
    // up to the panel's buttons and headings, and outside it they draw
    // nothing, as where am I then shows: it names the same curve and reads
    // its description, the curve's short sentence and what Space and Enter
    // do. (Orca takes a second press of a key soon after the
    // first as a double press: where am I comes after another key.)
    void keypadIsTheReaders()
    {
        Hears({"KP_Subtract"}, Exactly("Entering flat review."));
        const QStringList said = Hears({"KP_Left", "KP_Left", "KP_Left", "KP_Left"}, Exactly("Equations"));
        Hears({"KP_Right"}, QRegularExpression("."));
        Hears({"KP_Subtract"}, Exactly("Leaving flat review."));
        const QStringList after = Hears({"KP_Right", "KP_Left", "KP_Enter"},
                                        QRegularExpression(
                                            "^Polar curve 3 image Polar curve 3: a closed curve, symmetric "
                                            "about the vertical line, through the centre 16 times\\. "
                                            "Space plays its sound; Enter explores it\\."));
        QVERIFY2(said.filter(QStringLiteral("notification")).isEmpty(), qPrintable(said.join(u'|')));
        QVERIFY2(after.filter(QStringLiteral("notification")).isEmpty(), qPrintable(after.join(u'|')));
    }

    // A copy is heard; a save that fails is read out from its message box,
    // once, and closing the box comes back to the picture.
    void copyAndAFailedSave()
    {
        Hears({"ctrl+c"}, Exactly("notification Picture copied."));
        // The dialog proposes the folder saved into last, where no file can
        // be made, not even by root; Return takes what it proposes.
        Hears({"ctrl+s"}, QRegularExpression("^Save picture or sound dialog"), false);
        const QStringList said = Hears({"Return"}, QRegularExpression("could not be saved"), false);
        QCOMPARE(said.filter(QStringLiteral("could not be saved")).size(), 1);
        QVERIFY2(said.filter(QStringLiteral("could not be saved"))
                     .constFirst()
                     .startsWith("The picture could not be saved to “/proc/self/fdinfo/sinuvel-polaire-3.png”: "),
                 qPrintable(said.join(u'|')));
        Hears({"Return"}, Exactly("Polar curve 3 image."), false);
    }

    // "Describe the curve", the picture's context menu's last entry, opens a
    // list a reader reads line by line: the long description, then each
    // landmark; Escape closes it, back to the picture, where D says the long
    // description.
    void describeTheCurve()
    {
        Hears({"shift+F3"}, Exactly("notification Polar curve 3."));
        Hears({"Menu", "Up"}, QRegularExpression("^Describe the curve"), false);
        const QStringList opened = Hears(
            {"Return"},
            QRegularExpression(
                "^Polar curve 3: a closed curve, symmetric about the vertical line, through the centre 16 "
                "times\\. It spans x from "),
            false);
        QVERIFY2(opened.contains(QStringLiteral("Polar curve 3 dialog.")), qPrintable(opened.join(u'|')));
        Hears({"Down"}, QRegularExpression("^Landmark 1 of \\d+: start of the curve"));
        Hears({"Escape"}, Exactly("Polar curve 3 image."), false);
        Hears({"d"},
              QRegularExpression("^notification Polar curve 3: a closed curve, symmetric about the vertical line, "
                                 "through the centre 16 times\\. It spans x from "));
    }

    // Polar curve 3, as the tests above leave it.
    void exploring()
    {
        Explores(QStringLiteral("θ 0: r -3.5, start of the curve"), QStringLiteral("The sound cannot be played: "),
                 {{"Return", "Point 1 of 6284. θ 0: r -3.5, x -3.5, y 0; on the picture at column 174, row 349; "
                             "start of the curve."},
                  {"Right", "θ 0.063: r -2.24."},
                  {"shift+Right", "θ 0.692: r -0.69."},
                  {"Next", "Landmark 9 of 85: bottom. θ 0.715: r -0.46."},
                  {"End", "θ 6.283: r -3.5, end of the curve."},
                  {"Escape", "Exploring ended."}});
    }

    // Started in French, the program is heard in French, exploring too.
    void heardInTheUsersLanguage()
    {
        XSession::End(program_);
        QProcessEnvironment french = orca_.Environment();
        french.remove("LC_ALL");
        french.remove("LC_MESSAGES");
        french.insert("LANG", "fr_FR.UTF-8");
        french.insert("LANGUAGE", "fr");
        const qsizetype from = orca_.SpokenCount();
        program_ = XSession::Launch(QStringLiteral(SINUVEL), {}, french);
        QVERIFY2(orca_.WaitForSpoken(Exactly("Courbe polaire 2 image."), from) >= 0,
                 qPrintable(orca_.Spoken().mid(from).join(QStringLiteral(" | "))));
        Hears({"F1"}, Exactly("notification Courbe paramétrique 1."));
        Explores(QStringLiteral("t 0 : x 1, y 1, début de la courbe"), QStringLiteral("Le son ne peut pas être joué"),
                 {{"Return", "Point 1 sur 62832. t 0 : x 1, y 1 ; dans l’image à la colonne 469, ligne 469 ; "
                             "début de la courbe."},
                  {"Right", "t 0,0629 : x 1,247, y 1,18."},
                  {"shift+Right", "t 0,6913 : x 1,138, y 1,063."},
                  {"Next", "Repère 6 sur 21 : passe par le centre. t 0,9399 : x 0,01, y 0,012."},
                  {"End", "t 6,2831 : x 1, y 1, fin de la courbe."},
                  {"Escape", "Fin de l’exploration."}});
    }

    void cleanupTestCase()
    {
        XSession::End(program_);
        orca_.Stop();
    }
};

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
