/*
 * Decides whether a print goes to a PDF file and makes that PDF. The page is drawn into a byte
 * array with the printer's own settings, and the file is reached only in the last step, so a
 * drawing that fails returns before touching it.
 */
#include "print_to_file.h"

#include "output.h"
#include "page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace app::print {

bool PrintsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrintToFile(const QPrinter& printer, const QImage& picture, const QString& caption, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a block of its own, so that it is gone and done with the buffer before
        // the bytes are saved.
        QPdfWriter writer(&buffer);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("Print", "the PDF could not be drawn");
            return false;
        }
        exporting::PaintPage(painter, writer, picture, caption);
        if (!painter.end()) {
            if (error)
                *error = QCoreApplication::translate("Print", "the PDF could not be drawn");
            return false;
        }
    }
    return exporting::WriteFile(printer.outputFileName(), bytes, error);
}

} // namespace app::print
