#include "picture_actions.h"

#include "formats.h"
#include "keys.h"
#include "plot_image.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QLatin1String kFolderKey("save/folder");

QSettings Settings()
{
    return QSettings(QStringLiteral("sinuvel"), QStringLiteral("sinuvel"));
}

} // namespace

PictureActions::PictureActions(QWidget* window, PlotImage* surface, ShownCurve shown)
    : QObject(window), window_(window), surface_(surface), shown_(std::move(shown)), fileQuestion_(AskForFile),
      printerQuestion_(print::AskWithDialog)
{
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, void (PictureActions::*run)()) {
        auto* action = new QAction(text, window_);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        window_->addAction(action);
        surface_->addAction(action);
        return action;
    };
    copy_ = add(tr("Copy picture"), WithStandardKeys(QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy),
                &PictureActions::Copy);
    save_ = add(tr("Save picture…"), WithStandardKeys(QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::Save),
                &PictureActions::Save);
    print_ = add(tr("Print…"), WithStandardKeys(QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence::Print),
                 &PictureActions::Print);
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
    // The extension names the format; a name without one is a PNG.
    if (render::ExtensionOf(file).isEmpty())
        file += QLatin1Char('.') + QLatin1String(render::kOutputFormats.front().extension);
    QString error;
    if (const render::OutputFormat* format = render::FormatFor(file)) {
        if (render::Save(*format, {surface_->Picture(), 1, core::Title(curve), &curve}, file, &error)) {
            Settings().setValue(kFolderKey, QFileInfo(file).absolutePath());
            emit announce(format->sound ? tr("Sound saved") : tr("Picture saved"));
            return;
        }
    } else {
        error = tr("its extension .%1 names none of the formats known (%2)")
                    .arg(render::ExtensionOf(file), render::KnownExtensions());
    }
    QMessageBox::warning(window_, QStringLiteral("Sinuvel"),
                         tr("The picture could not be saved to “%1”: %2").arg(QDir::toNativeSeparators(file), error));
}

void PictureActions::Print()
{
    print::PrintPicture(window_, surface_->Picture(), shown_(), printerQuestion_);
}

void PictureActions::SetFileQuestion(FileQuestion question)
{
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
    for (const render::OutputFormat& format : render::kOutputFormats)
        filters << (format.sound ? tr("%1 sound (*.%2)") : tr("%1 image (*.%2)"))
                       .arg(QLatin1String(format.name), QLatin1String(format.extension));
    QFileDialog dialog(parent, tr("Save picture"), proposed, filters.join(QLatin1String(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto useFilter = [&dialog, filters](const QString& filter) {
        const qsizetype row = filters.indexOf(filter);
        if (row >= 0)
            dialog.setDefaultSuffix(QLatin1String(render::kOutputFormats[std::size_t(row)].extension));
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, useFilter);
    const render::OutputFormat* proposedFormat = render::FormatFor(proposed);
    const std::size_t row = proposedFormat ? std::size_t(proposedFormat - render::kOutputFormats.data()) : 0;
    dialog.selectNameFilter(filters.value(qsizetype(row)));
    useFilter(filters.value(qsizetype(row)));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString PictureActions::ProposedFile(const curves::Curve& curve)
{
    // In the folder last saved into, else the user's pictures folder, else
    // at home.
    QString folder = Settings().value(kFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("sinuvel-%1.%2")
                                     .arg(QLatin1String(curve.name), QLatin1String(render::kOutputFormats.front().extension)));
}
