#include "sinuvel_main.h"

#include "dispatch.h"
#include "layout.h"
#include "render.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>

TWdMain* WdMain = nullptr;

namespace {

curves::SurfaceGeometry geometry;

QFont ButtonFont()
{
    QFont font;
    // Caladea is the metric-compatible stand-in that Debian ships for Cambria.
    font.setFamilies({QStringLiteral("Cambria"), QStringLiteral("Caladea")});
    font.setPixelSize(13);
    font.setFixedPitch(false);
    // The captions are digits and "Sortie": no glyph needs another font, and
    // not looking for fallbacks spares a font-sort at start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Each button of the panel with the handler its click runs, in panel order.
struct PanelEntry {
    QToolButton* Ui::TWdMain::*button;
    void (TWdMain::*handler)();
};
constexpr std::array<PanelEntry, layout::kButtonCount> kPanel = {{
    {&TWdMain::SpeedButton1, &TWdMain::SpeedButton1Click},   {&TWdMain::SpeedButton2, &TWdMain::SpeedButton2Click},
    {&TWdMain::SpeedButton3, &TWdMain::SpeedButton3Click},   {&TWdMain::SpeedButton4, &TWdMain::SpeedButton4Click},
    {&TWdMain::SpeedButton5, &TWdMain::SpeedButton5Click},   {&TWdMain::SpeedButton6, &TWdMain::SpeedButton6Click},
    {&TWdMain::SpeedButton7, &TWdMain::SpeedButton7Click},   {&TWdMain::SpeedButton8, &TWdMain::SpeedButton8Click},
    {&TWdMain::SpeedButton9, &TWdMain::SpeedButton9Click},   {&TWdMain::SpeedButton10, &TWdMain::SpeedButton10Click},
    {&TWdMain::SpeedButton11, &TWdMain::SpeedButton11Click}, {&TWdMain::SpeedButton12, &TWdMain::SpeedButton12Click},
    {&TWdMain::SpeedButton13, &TWdMain::SpeedButton13Click}, {&TWdMain::SpeedButton14, &TWdMain::SpeedButton14Click},
    {&TWdMain::SpeedButton15, &TWdMain::SpeedButton15Click}, {&TWdMain::SpeedButton16, &TWdMain::SpeedButton16Click},
    {&TWdMain::SpeedButton17, &TWdMain::SpeedButton17Click}, {&TWdMain::SpeedButton18, &TWdMain::SpeedButton18Click},
    {&TWdMain::SpeedButton19, &TWdMain::SpeedButton19Click}, {&TWdMain::SpeedButton20, &TWdMain::SpeedButton20Click},
    {&TWdMain::SpeedButton21, &TWdMain::SpeedButton21Click}, {&TWdMain::SpeedButton22, &TWdMain::SpeedButton22Click},
}};
static_assert(curves::kCurveCount + 1 == kPanel.size(), "a button for every curve, then the exit");
constexpr int kExitEntry = int(curves::kCurveCount);

QPoint WindowCornerOn(const QScreen* screen)
{
    std::vector<layout::Screen> screens;
    std::size_t primary = 0;
    for (const QScreen* sibling : screen->virtualSiblings()) {
        if (sibling == QGuiApplication::primaryScreen())
            primary = screens.size();
        screens.push_back({sibling->geometry(), sibling->availableGeometry()});
    }
    return layout::WindowCorner(screens, primary);
}

int EntryOf(const curves::Curve& curve)
{
    return int(&curve - curves::kCatalogue.data());
}

// The explicit key first, then the platform's own keys for the same command
// where they differ (some platforms have none).
QList<QKeySequence> Keys(const QKeySequence& key, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys{key};
    for (const QKeySequence& other : QKeySequence::keyBindings(standard))
        if (!other.isEmpty() && !keys.contains(other))
            keys.append(other);
    return keys;
}

QString WithKey(const QString& text, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

// sinuvel-polaire-2.png in the user's pictures folder, or at home where
// there is none.
QString ProposedFile(const curves::Curve& curve)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("sinuvel-%1.png").arg(QLatin1String(curve.name)));
}

QString AskForFile(QWidget* parent, const QString& proposed)
{
    QFileDialog dialog(parent, QStringLiteral("Enregistrer l’image"), proposed, QStringLiteral("Images PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

TWdMain::TWdMain(QWidget* parent)
    : QWidget(parent), shownEntry_(EntryOf(*curves::Find({curves::Family::Polar, 2}))), fileQuestion_(AskForFile)
{
    setupUi(this);
    SetUpPanel();
    SetUpActions();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Placed before the first show creates the native window: only then does
    // Qt take the position as the frame's outer corner.
    move(WindowCornerOn(screen()));
    WdMain = this;
}

TWdMain::~TWdMain()
{
    if (WdMain == this)
        WdMain = nullptr;
}

std::array<QToolButton*, layout::kButtonCount> TWdMain::Buttons() const
{
    std::array<QToolButton*, layout::kButtonCount> buttons;
    for (std::size_t i = 0; i < kPanel.size(); ++i)
        buttons[i] = this->*kPanel[i].button;
    return buttons;
}

void TWdMain::RunCommand(int entry)
{
    if (entry < 0 || entry >= int(kPanel.size()))
        return;
    Dispatch([this, handler = kPanel[entry].handler] { (this->*handler)(); });
    if (entry < kExitEntry) {
        shownEntry_ = entry;
        ShowCurveTexts(entry);
    }
}

void TWdMain::ShowCurveTexts(int entry)
{
    const curves::Curve& curve = curves::kCatalogue[entry];
    const QString text = curves::Text(curve);
    Img1->setToolTip(text);
    Img1->setAccessibleName(curves::Title(curve));
    Img1->setAccessibleDescription(text);
}

void TWdMain::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(Img1->Picture());
}

void TWdMain::SavePicture()
{
    const QString file = fileQuestion_(this, ProposedFile(curves::kCatalogue[shownEntry_]));
    if (file.isEmpty())
        return;
    QString error;
    if (!render::WritePng(Img1->Picture(), file, &error))
        QMessageBox::warning(this, QStringLiteral("Sinuvel"),
                             QStringLiteral("L’image n’a pas pu être enregistrée dans « %1 » : %2")
                                 .arg(QDir::toNativeSeparators(file), error));
}

void TWdMain::SetFileQuestion(FileQuestion question)
{
    fileQuestion_ = std::move(question);
}

QAction* TWdMain::AddAction(const QString& text, const QList<QKeySequence>& keys, const std::function<void()>& run)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    return action;
}

// Every command from the keyboard, with keys that mean the same on any
// layout: F1-F12 for the Cartesian curves, Shift with F1-F9 for the polar
// ones, the arrows to step through the panel. The buttons keep never taking
// the focus, so these are the window's own.
void TWdMain::SetUpActions()
{
    const int count = int(curves::kCurveCount);
    for (const curves::Curve& curve : curves::kCatalogue) {
        const int entry = EntryOf(curve);
        AddAction(curves::Title(curve), {QKeySequence(QString::fromLatin1(curve.shortcut))},
                  [this, entry] { RunCommand(entry); });
    }
    AddAction(QStringLiteral("Courbe suivante"), {QKeySequence(Qt::Key_Right)},
              [this, count] { RunCommand((shownEntry_ + 1) % count); });
    AddAction(QStringLiteral("Courbe précédente"), {QKeySequence(Qt::Key_Left)},
              [this, count] { RunCommand((shownEntry_ + count - 1) % count); });
    AddAction(QStringLiteral("Quitter"), Keys(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit),
              [this] { RunCommand(kExitEntry); });

    // Copy and save also on the surface's context menu.
    Img1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Img1->addAction(AddAction(QStringLiteral("Copier l’image"),
                              Keys(QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy), [this] { CopyPicture(); }));
    Img1->addAction(AddAction(QStringLiteral("Enregistrer l’image…"),
                              Keys(QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::Save), [this] { SavePicture(); }));
}

// What the form cannot say: the labels take the size of their text and the
// buttons are placed after them; the buttons' font; who answers each click.
void TWdMain::SetUpPanel()
{
    const std::array<QLabel*, 4> labels = {Label1, Label2, Label3, Label4};
    // The panel's colour is fixed, the theme's text colour is not: where the
    // two would not read, the headings are black.
    const QRgb panel = Pa1->palette().color(QPalette::Window).rgb();
    for (QLabel* label : labels) {
        if (layout::ContrastRatio(label->palette().color(QPalette::WindowText).rgb(), panel) < layout::kReadableContrast) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
        }
    }

    // A large desktop font would push the buttons into one another: the
    // headings then step down until every control has its room.
    const auto measure = [&labels](int pointSize) {
        for (QLabel* label : labels) {
            if (label->font().pointSize() != pointSize) {
                QFont font = label->font();
                font.setPointSize(pointSize);
                label->setFont(font);
            }
            label->adjustSize();
        }
        return layout::LabelSizes{labels[0]->size(), labels[1]->size(), labels[2]->size(), labels[3]->size()};
    };
    const int desktopPointSize = Label1->font().pointSize();
    // A font set in pixels rather than points is left as it is.
    const layout::LabelSizes sizes = measure(
        desktopPointSize > 0 ? layout::HeadingPointSize(desktopPointSize, measure, Pa1->size()) : desktopPointSize);
    const layout::PanelLayout placed = layout::LayOutPanel(sizes, Pa1->width());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(placed.labels[i]);

    const QString cartesian = Label2->text() + u' ' + Label1->text() + u' ';
    const QString polar = Label3->text() + u' ' + Label4->text() + u' ';
    const QFont font = ButtonFont();
    const std::array<QToolButton*, layout::kButtonCount> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons[i];
        button->setGeometry(placed.buttons[i]);
        button->setFont(font);
        if (i < curves::kCurveCount) {
            const curves::Curve& curve = curves::kCatalogue[i];
            button->setAccessibleName((curve.id.family == curves::Family::Cartesian ? cartesian : polar) + button->text());
            button->setToolTip(WithKey(curves::Text(curve), QKeySequence(QString::fromLatin1(curve.shortcut))));
        } else {
            button->setToolTip(WithKey(QStringLiteral("Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q)));
        }
        button->setAccessibleDescription(button->toolTip());
        connect(button, &QToolButton::clicked, this, [this, i] { RunCommand(int(i)); });
    }
}

void TWdMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    Dispatch([this] { FormShow(); });
    ShowCurveTexts(shownEntry_);
}

void TWdMain::FormShow()
{
    WdMain->setFixedSize(layout::kClientSize);
    PlotPolar(2);
}

const curves::SurfaceGeometry& Surface()
{
    return geometry;
}

void InitBounds()
{
    geometry = curves::BoundsFor(WdMain->Img1->width(), WdMain->Img1->height());
}

void ClearImage()
{
    render::Clear(WdMain->Img1->Canvas());
}

void PlotCurve(const curves::Curve& curve)
{
    InitBounds();
    ClearImage();
    geometry.Scale = curve.scale;
    render::Plot(WdMain->Img1->Canvas(), curve, geometry);
}

void PlotCartesian(int n)
{
    if (const curves::Curve* curve = curves::Find({curves::Family::Cartesian, n}))
        PlotCurve(*curve);
}

void PlotPolar(int n)
{
    if (const curves::Curve* curve = curves::Find({curves::Family::Polar, n}))
        PlotCurve(*curve);
}

void TWdMain::SpeedButton1Click() { PlotCartesian(1); }
void TWdMain::SpeedButton2Click() { PlotCartesian(2); }
void TWdMain::SpeedButton3Click() { PlotCartesian(3); }
void TWdMain::SpeedButton4Click() { PlotCartesian(4); }
void TWdMain::SpeedButton5Click() { PlotCartesian(5); }
void TWdMain::SpeedButton6Click() { PlotCartesian(6); }
void TWdMain::SpeedButton7Click() { PlotCartesian(7); }
void TWdMain::SpeedButton8Click() { PlotCartesian(8); }
void TWdMain::SpeedButton9Click() { PlotCartesian(9); }
void TWdMain::SpeedButton10Click() { PlotCartesian(10); }
void TWdMain::SpeedButton11Click() { PlotCartesian(11); }
void TWdMain::SpeedButton12Click() { PlotCartesian(12); }
void TWdMain::SpeedButton13Click() { PlotPolar(1); }
void TWdMain::SpeedButton14Click() { PlotPolar(2); }
void TWdMain::SpeedButton15Click() { PlotPolar(3); }
void TWdMain::SpeedButton16Click() { PlotPolar(4); }
void TWdMain::SpeedButton17Click() { PlotPolar(5); }
void TWdMain::SpeedButton18Click() { PlotPolar(6); }
void TWdMain::SpeedButton19Click() { PlotPolar(7); }
void TWdMain::SpeedButton20Click() { PlotPolar(8); }
void TWdMain::SpeedButton21Click() { PlotPolar(9); }

// Closing the main window ends the program.
void TWdMain::SpeedButton22Click() { WdMain->close(); }
