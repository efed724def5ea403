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
#include <QStandardPaths>

namespace {

// One filter per format the picture can be written in.
QString Filters()
{
    QStringList filters;
    for (const render::OutputFormat& format : render::kOutputFormats)
        filters << PictureActions::tr("%1 image (*.%2)").arg(QLatin1String(format.name), QLatin1String(format.extension));
    return filters.join(QLatin1String(";;"));
}

QString AskForFile(QWidget* parent, const QString& proposed)
{
    QFileDialog dialog(parent, PictureActions::tr("Save picture"), proposed, Filters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(render::kOutputFormats.front().extension));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

PictureActions::PictureActions(QWidget* window, PlotImage* surface, ShownCurve shown)
    : QObject(window), window_(window), surface_(surface), shown_(std::move(shown)), fileQuestion_(AskForFile)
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
    surface_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void PictureActions::Copy()
{
    QGuiApplication::clipboard()->setImage(surface_->Picture());
}

void PictureActions::Save()
{
    const QString file = fileQuestion_(window_, ProposedFile(shown_()));
    if (file.isEmpty())
        return;
    QString error;
    if (!render::FormatFor(file).write(surface_->Picture(), file, &error))
        QMessageBox::warning(window_, QStringLiteral("Sinuvel"),
                             tr("The picture could not be saved to “%1”: %2").arg(QDir::toNativeSeparators(file), error));
}

void PictureActions::SetFileQuestion(FileQuestion question)
{
    fileQuestion_ = std::move(question);
}

QString PictureActions::ProposedFile(const curves::Curve& curve)
{
    // In the user's pictures folder, or at home where there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("sinuvel-%1.%2")
                                     .arg(QLatin1String(curve.name), QLatin1String(render::kOutputFormats.front().extension)));
}
