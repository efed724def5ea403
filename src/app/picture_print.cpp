/*
 * A printer is prepared, handed to the question for the user's choices, then served by one of two
 * paths: PrintToFile when the output is a file, or a QPainter on the printer itself. Both paths
 * report failure in a message box, but only the first has a reason to give.
 */
#include "picture_print.h"

#include "page.h"
#include "print_to_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace app::print {

bool AskWithDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    // One page: nothing to choose among.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void PrintPicture(QWidget* parent, const QImage& picture, const curves::Curve& curve, const PrinterQuestion& ask)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qtlayer::Title(curve));
    // Full page puts the painter's origin at the corner of the paper, not of the printable area.
    printer.setFullPage(true);
    printer.setFromTo(1, 1);
    // The defaults above are set before the question, so that its answers have the last word.
    if (!ask(parent, printer))
        return;
    // Tested only now, since the question may have turned the printer towards a file.
    if (PrintsToFile(printer)) {
        QString error;
        if (!PrintToFile(printer, picture, qtlayer::Text(curve), &error))
            QMessageBox::warning(parent, QStringLiteral("Sinuvel"),
                                 QCoreApplication::translate("Print", "The picture could not be printed to “%1”: %2")
                                     .arg(QDir::toNativeSeparators(printer.outputFileName()), error));
        return;
    }
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        exporting::PaintPage(painter, printer, picture, qtlayer::Text(curve));
        // end() comes first because finishing the job can itself fail; the printer's state is read
        // after that.
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (printed)
        return;
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                             : QDir::toNativeSeparators(printer.outputFileName());
    QMessageBox::warning(parent, QStringLiteral("Sinuvel"),
                         QCoreApplication::translate("Print", "The picture could not be printed on “%1”.").arg(where));
}

} // namespace app::print
