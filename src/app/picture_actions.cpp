/*
 * Three commands, copy, save and print, are tied to actions shared by the window and the picture's
 * surface. Each takes the picture from the surface when it runs, and save and print also ask
 * shown_ for the curve. The questions put to the user are replaceable functions, so the commands
 * run the same way whoever answers. Save goes from the chosen name to a format, then to the
 * export, and ends in either an announcement or a message box.
 */
#include "picture_actions.h"

#include "command_actions.h"
#include "curve_description.h"
#include "formats.h"
#include "plot_image.h"
#include "saved_folder.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace app {

PictureActions::PictureActions(QWidget* window, PlotImage* surface, ShownCurve shown)
    : QObject(window), window_(window), surface_(surface), shown_(std::move(shown)), fileQuestion_(AskForFile),
      printerQuestion_(print::AskWithDialog)
{
    using Kind = curves::Command::Kind;
    // The window's, so that the keys work wherever the focus is, and the
    // surface's, for its context menu.
    const std::array<std::pair<Kind, void (PictureActions::*)()>, 3> commands = {{
        {Kind::Copy, &PictureActions::Copy},
        {Kind::Save, &PictureActions::Save},
        {Kind::Print, &PictureActions::Print},
    }};
    for (const auto& [kind, run] : commands) {
        // The init-capture gives the lambda its own copy of the member pointer, which outlives the
        // loop; C++17 does not allow capturing a structured binding by name.
        QAction* action = app::AddCommandAction(window_, curves::CommandOf(kind),
                                                [this, run = run] { (this->*run)(); });
        surface_->addAction(action);
    }
    // With this policy Qt builds the context menu from the surface's own actions, which is why
    // each was added to it as well.
    surface_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void PictureActions::Copy()
{
    QGuiApplication::clipboard()->setImage(surface_->Picture());
    emit announce(tr("Picture copied"));
}

void PictureActions::Save()
{
    const curves::Curve& curve = shown_();
    QString file = fileQuestion_(window_, ProposedFile(curve));
    if (file.isEmpty())
        return;
    // The extension names the format; a name without one is a PNG, and one
    // that ends in its dot ("y.") gets no second one.
    if (exporting::ExtensionOf(file).isEmpty()) {
        if (!file.endsWith(u'.'))
            file += QLatin1Char('.');
        // Both "y" and "y." end up as "y.png", so the format lookup below finds the first entry of
        // the table.
        file += QLatin1String(exporting::kOutputFormats.front().extension);
    }
    QString error;
    // Null for an extension the table lacks. sound is then false, so such a failure is worded as
    // the picture's.
    const exporting::OutputFormat* format = exporting::FormatFor(file);
    const bool sound = format && format->holds == exporting::Holds::Sound;
    if (format) {
        // The document only points to the curve, so the curve must stay alive until the export
        // returns.
        const exporting::Document document{surface_->Picture(), 1, qtlayer::Title(curve), &curve,
                                           qtlayer::LongDescription(curve, curves::Describe(curve))};
        if (exporting::Save(*format, document, file, &error)) {
            // Only a successful save changes the remembered folder. The path is made absolute so
            // that it does not depend on the directory the next run starts in.
            saved_folder::Write(QFileInfo(file).absolutePath());
            emit announce(sound ? tr("Sound saved") : tr("Picture saved"));
            return;
        }
    } else {
        error = tr("its extension .%1 names none of the formats known (%2)")
                    .arg(exporting::ExtensionOf(file), exporting::KnownExtensions());
    }
    const QString failed = sound ? tr("The sound could not be saved to “%1”: %2")
                                 : tr("The picture could not be saved to “%1”: %2");
    // One arg() call fills both places in a single pass, so a "%2" inside the file name is not
    // taken for the error's place.
    QMessageBox::warning(window_, QStringLiteral("Sinuvel"), failed.arg(QDir::toNativeSeparators(file), error));
}

void PictureActions::Print()
{
    print::PrintPicture(window_, surface_->Picture(), shown_(), printerQuestion_);
}

void PictureActions::SetFileQuestion(FileQuestion question)
{
    // The function must be callable: Save() calls it without a test, and an empty std::function
    // throws when called.
    fileQuestion_ = std::move(question);
}

void PictureActions::SetPrinterQuestion(print::PrinterQuestion question)
{
    printerQuestion_ = std::move(question);
}

QString PictureActions::AskForFile(QWidget* parent, const QString& proposed)
{
    // One filter per format; the one selected gives a name typed without
    // an extension its own.
    QStringList filters;
    // Row n of filters is row n of kOutputFormats; the suffix and the preselected filter below
    // both rely on that order.
    for (const exporting::OutputFormat& format : exporting::kOutputFormats)
        filters << (format.holds == exporting::Holds::Sound ? tr("%1 sound (*.%2)") : tr("%1 image (*.%2)"))
                       .arg(QLatin1String(format.name), QLatin1String(format.extension));
    QFileDialog dialog(parent, tr("Save picture or sound"), proposed, filters.join(QLatin1String(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto useFilter = [&dialog, filters](const QString& filter) {
        const qsizetype row = filters.indexOf(filter);
        // A filter text that is not in the list leaves the suffix as it was.
        if (row >= 0)
            dialog.setDefaultSuffix(QLatin1String(exporting::kOutputFormats[std::size_t(row)].extension));
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, useFilter);
    const exporting::OutputFormat* proposedFormat = exporting::FormatFor(proposed);
    // FormatFor's pointer has to point into kOutputFormats for this subtraction: a pointer to the
    // third entry gives row 2. A proposed name of no known format falls back to row 0.
    const std::size_t row = proposedFormat ? std::size_t(proposedFormat - exporting::kOutputFormats.data()) : 0;
    dialog.selectNameFilter(filters.value(qsizetype(row)));
    // Called directly so that the suffix is right even if the user never touches the filter.
    useFilter(filters.value(qsizetype(row)));
    dialog.selectFile(proposed);
    // A cancelled dialog gives an empty string, which Save() takes as "no file".
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString PictureActions::ProposedFile(const curves::Curve& curve)
{
    // In the folder last saved into, else the user's pictures folder, else
    // at home.
    QString folder = saved_folder::Read();
    // A remembered folder may have been deleted or unmounted since, so it must still be a
    // directory; the pictures folder gets the same test.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(
        QStringLiteral("sinuvel-%1.%2")
            .arg(QLatin1String(curve.name), QLatin1String(exporting::kOutputFormats.front().extension)));
}

} // namespace app
