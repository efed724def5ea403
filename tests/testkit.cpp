/*
 * Gives each test function a freshly shown main window, with the language installed once
 * beforehand, and holds helpers that answer a modal box from a timer or point the sound client at
 * a socket path in the caller's folder.
 */
#include "testkit.h"

#include "language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

void WindowTest::initTestCase()
{
    qtlayer::language::Install();
}

void WindowTest::init()
{
    window_ = std::make_unique<TWdMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::cleanup()
{
    window_.reset();
}

void AnswerNextDialog(QMessageBox::StandardButton button, QString* text)
{
    // A modal box blocks its caller in an event loop of its own, so this must be armed beforehand:
    // the timer fires inside that loop. `text` has to live until then.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->deleteLater();
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
    poll->start(10);
}

void PlotFaultingSweep()
{
    PlotCurve(kFaultingCurve);
}

void WithoutSoundServer(const QTemporaryDir& folder, ScopedEnvironment& environment)
{
    QFile config(folder.filePath("client.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly) && config.write("autospawn = no\n") > 0);
    config.close();
    environment.Set("PULSE_SERVER", ("unix:" + folder.filePath("nobody")).toLocal8Bit());
    environment.Set("PULSE_CLIENTCONFIG", config.fileName().toLocal8Bit());
}
