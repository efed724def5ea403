// "Print to file" in the print dialog: the PDF the printer would write,
// made in memory, then written through the same checked writing as a saved
// picture (every byte, then the atomic replace), so that a full disk leaves
// the old file as it was rather than a truncated PDF in its place.
#pragma once

#include <QImage>
#include <QString>

class QPrinter;

namespace app::print {

// Whether the printer prints into a PDF file rather than on paper.
bool PrintsToFile(const QPrinter& printer);

// Prints the page into the printer's file: its paper, margins, resolution,
// title and creator. On failure the file is as it was and `error` says why.
bool PrintToFile(const QPrinter& printer, const QImage& picture, const QString& caption, QString* error);

} // namespace app::print
