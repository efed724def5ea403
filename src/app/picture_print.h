// The picture printed at its true size, 18.5 cm square, with its curve's
// name and equation under it: through the standard print dialog, or through
// whatever asks "which printer and how" in its place.
#pragma once

#include "curve_texts.h"

#include <QImage>

#include <functional>

class QPrinter;
class QWidget;

namespace app::print {

// Sets the printer up (which printer, which paper, or a file) and says
// whether to print: false for a print the user cancelled.
using PrinterQuestion = std::function<bool(QWidget* parent, QPrinter& printer)>;

// The standard print dialog.
bool AskWithDialog(QWidget* parent, QPrinter& printer);

// Prints the picture of `curve` on one page, the document named after the
// curve. A cancelled print says nothing; one that fails says so in a
// message box.
void PrintPicture(QWidget* parent, const QImage& picture, const curves::Curve& curve, const PrinterQuestion& ask);

} // namespace app::print
