// A window in a process of its own, ended one way, so that a test can see
// how the process ends. Prints "loop ended" when the event loop returns.
#include "sinuvel_main.h"
#include "testkit.h"

#include "dispatch.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    TWdMain window;
    window.show();

    if (how == QLatin1String("cancel-at-start")) {
        AnswerNextDialog(QMessageBox::Cancel);
        app::Dispatch(PlotFaultingSweep);
    } else if (how == QLatin1String("cancel")) {
        QTimer::singleShot(0, [] {
            AnswerNextDialog(QMessageBox::Cancel);
            app::Dispatch(PlotFaultingSweep);
        });
    } else if (how == QLatin1String("sortie")) {
        QTimer::singleShot(0, [&window] { QTest::mouseClick(window.Buttons()[app::kExitButton], Qt::LeftButton); });
    } else if (how == QLatin1String("ctrl-q")) {
        QTimer::singleShot(0, [&window] {
            // A window shortcut acts only in the active window.
            if (QTest::qWaitForWindowActive(&window))
                QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        });
    } else if (how == QLatin1String("cancel-caption")) {
        // What the error dialog's Cancel button says, in the language the
        // program set up for itself.
        app::ConfigureApplication();
        QTimer::singleShot(0, [] {
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    std::printf("%s\n", box->button(QMessageBox::Cancel)->text().toUtf8().constData());
                    box->button(QMessageBox::Cancel)->click();
                }
            });
            app::Dispatch(PlotFaultingSweep);
        });
    } else if (how == QLatin1String("close")) {
        QTimer::singleShot(0, [&window] { window.windowHandle()->close(); });
    } else {
        return 2;
    }
    // A program that did not end would hang the test; give up after a while.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    const int code = QApplication::exec();
    std::puts("loop ended");
    return code;
}
