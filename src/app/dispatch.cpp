#include "dispatch.h"

#include "curve_texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <exception>

namespace app {

namespace {

void EndProgram()
{
    // Before the event loop runs (an error while the window is first shown),
    // exit() would be lost: leave the request for the loop to find.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

void ShowErrorDialog(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Sinuvel"), message, QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Cancel)
        EndProgram();
}

void Dispatch(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const curves::FloatingPointError& fault) {
        ShowErrorDialog(qtlayer::Message(fault));
    } catch (const std::exception& e) {
        ShowErrorDialog(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorDialog(QCoreApplication::translate("Dispatch", "Unknown error"));
    }
}

} // namespace app
