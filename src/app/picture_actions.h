// The picture's own commands, over the surface that shows it: copy it to the
// clipboard, save it to a file in any format the export table holds, print
// it. Each is a QAction with its keys, offered on the surface's context menu
// and across the whole window.
#pragma once

#include "curve_texts.h"
#include "picture_print.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace app {

class PlotImage;

class PictureActions : public QObject {
    Q_OBJECT
public:
    // The question "which file?": from the proposed path, the chosen one, or
    // an empty string for none. The standard file dialog unless replaced.
    using FileQuestion = std::function<QString(QWidget* parent, const QString& proposed)>;
    // Which curve the surface shows, for the file name proposed.
    using ShownCurve = std::function<const curves::Curve&()>;

    // The actions are the window's, so that their keys work wherever the
    // pointer is.
    PictureActions(QWidget* window, PlotImage* surface, ShownCurve shown);

    // Puts the picture on the clipboard, pixel for pixel.
    void Copy();
    // Asks for a file and writes the picture there in the format its
    // extension names (PNG for none); a failure or an extension no format
    // has is reported in a message box naming the file and why, and leaves
    // no file. The folder saved into is remembered, across runs too.
    void Save();

    // Asks which printer and how, and prints the picture at its true size
    // with its curve's name and equation; see print::PrintPicture.
    void Print();

    void SetFileQuestion(FileQuestion question);
    // The standard print dialog unless replaced.
    void SetPrinterQuestion(print::PrinterQuestion question);

    // <the folder last saved into, else Pictures, else home>/
    // sinuvel-<curve's name>.png.
    static QString ProposedFile(const curves::Curve& curve);

signals:
    // What a screen reader is to be told once an action has succeeded; a
    // failure's message box is read out already.
    void announce(const QString& text);

private:
    // The standard file dialog, with a filter for each format.
    static QString AskForFile(QWidget* parent, const QString& proposed);

    QWidget* window_;
    PlotImage* surface_;
    ShownCurve shown_;
    FileQuestion fileQuestion_;
    print::PrinterQuestion printerQuestion_;
};

} // namespace app
