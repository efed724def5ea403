#include "description_dialog.h"

#include "command_actions.h"
#include "curve_description.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <utility>

namespace app {

DescriptionDialog::DescriptionDialog(QWidget* window, QWidget* surface, ShownCurve shown)
    : QObject(window), window_(window), shown_(std::move(shown)), action_(new QAction(tr("Describe the curve"), window))
{
    connect(action_, &QAction::triggered, this, &DescriptionDialog::Show);
    surface->addAction(action_);
    AddCommandAction(window, curves::CommandOf(curves::Command::Kind::Describe), [this] { SayLong(); });
}

void DescriptionDialog::SayLong()
{
    const curves::Curve& curve = shown_();
    emit announce(qtlayer::LongDescription(curve, curves::Describe(curve)));
}

QString DescriptionDialog::ShortSentence()
{
    const curves::Curve& curve = shown_();
    if (described_ != &curve) {
        sentence_ = qtlayer::ShortDescription(curve, curves::Describe(curve));
        described_ = &curve;
    }
    return sentence_;
}

QDialog* DescriptionDialog::Show()
{
    const curves::Curve& curve = shown_();
    auto* dialog = new QDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(qtlayer::Title(curve));
    // A list, one line an item: the arrows take a reader from one to the
    // next, and each is read whole.
    const QStringList text = qtlayer::DescriptionLines(curve);
    auto* lines = new QListWidget(dialog);
    lines->addItems(text);
    lines->setWordWrap(true);
    lines->setCurrentRow(0);
    // A reader says the list's description as the dialog opens: the long
    // description, heard before a key is pressed.
    lines->setAccessibleName(tr("Description of %1").arg(qtlayer::Title(curve)));
    lines->setAccessibleDescription(text.first());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    dialog->resize(640, 480);
    lines->setFocus();
    dialog->open();
    return dialog;
}

} // namespace app
