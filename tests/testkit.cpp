#include "testkit.h"

#include "language.h"

#include <QAbstractButton>
#include <QApplication>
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
