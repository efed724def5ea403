#include "panel_setup.h"

#include "accessibility.h"
#include "colours.h"
#include "command_texts.h"
#include "contrast.h"
#include "key_sequence.h"
#include "panel_layout.h"

#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>

namespace app {

namespace {

QFont ButtonFont()
{
    QFont font;
    // Caladea is the metric-compatible stand-in that Debian ships for Cambria.
    // Asked for a family it lacks, fontconfig first sorts every fallback, so
    // where Cambria is missing the stand-in is asked for alone. (hasFamily()
    // would ask fontconfig for the family's aliases, which costs as much.)
    const QString cambria = QStringLiteral("Cambria"), caladea = QStringLiteral("Caladea");
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(cambria, Qt::CaseInsensitive) && installed.contains(caladea, Qt::CaseInsensitive))
        font.setFamilies({caladea});
    else
        font.setFamilies({cambria, caladea});
    font.setPixelSize(13);
    font.setFixedPitch(false);
    // The captions are digits and "Sortie": no glyph needs another font, and
    // not looking for fallbacks spares a font-sort at start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The key's name in the language installed, as Qt's translation gives it:
// "Shift+F2", "Maj+F2".
QString WithKey(const QString& text, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

// The panel's colour is fixed, the theme's text colour is not: where the two
// would not read, the headings are black.
void MakeReadable(const std::array<QLabel*, 4>& labels, QRgb panel)
{
    for (QLabel* label : labels) {
        if (qtlayer::contrast::Ratio(label->palette().color(QPalette::WindowText).rgb(), panel)
            < qtlayer::contrast::kReadable) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
        }
    }
}

// A large desktop font would push the buttons into one another: the headings
// then step down until every control has its room.
qtlayer::layout::LabelSizes FitHeadings(const std::array<QLabel*, 4>& labels, QSize panel)
{
    const auto measure = [&labels](int pointSize) {
        for (QLabel* label : labels) {
            if (label->font().pointSize() != pointSize) {
                QFont font = label->font();
                font.setPointSize(pointSize);
                label->setFont(font);
            }
            label->adjustSize();
        }
        return qtlayer::layout::LabelSizes{labels[0]->size(), labels[1]->size(), labels[2]->size(), labels[3]->size()};
    };
    const int desktopPointSize = labels[0]->font().pointSize();
    // A font set in pixels rather than points is left as it is.
    return measure(desktopPointSize > 0 ? qtlayer::layout::HeadingPointSize(desktopPointSize, measure, panel)
                                        : desktopPointSize);
}

} // namespace

static_assert(kPanelButtons == qtlayer::layout::kButtonCount, "the layout places every button of the panel");

PanelButtons MakePanelButtons(Ui::TWdMain& form)
{
    PanelButtons buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QToolButton(form.Pa1);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        // The same in every language, as the headings.
        button->setText(i < kExitButton ? QString::number(curves::kCatalogue[i].id.number) : QStringLiteral("Sortie"));
        buttons[i] = button;
    }
    return buttons;
}

void SetUpPanel(Ui::TWdMain& form, const PanelButtons& buttons)
{
    QPalette face;
    face.setColor(QPalette::Window, QColor(curves::kPanelFace.red, curves::kPanelFace.green, curves::kPanelFace.blue));
    form.Pa1->setPalette(face);
    const std::array<QLabel*, 4> labels = {form.Label1, form.Label2, form.Label3, form.Label4};
    MakeReadable(labels, form.Pa1->palette().color(QPalette::Window).rgb());
    const qtlayer::layout::PanelLayout placed = qtlayer::layout::LayOutPanel(FitHeadings(labels, form.Pa1->size()),
                                                                             form.Pa1->width());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(placed.labels[i]);

    const QString cartesian = form.Label2->text() + u' ' + form.Label1->text() + u' ';
    const QString polar = form.Label3->text() + u' ' + form.Label4->text() + u' ';
    const QFont font = ButtonFont();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons[i];
        button->setGeometry(placed.buttons[i]);
        button->setFont(font);
        // The curves' buttons in panel order, then "Sortie".
        const curves::Command& command = i < kExitButton ? curves::CommandOf(curves::kCatalogue[i])
                                                         : curves::CommandOf(curves::Command::Kind::Quit);
        const QKeySequence key(qtlayer::KeyOf(curves::KeyOf(command)));
        accessibility::SetPressKey(button, key);
        if (command.curve)
            button->setAccessibleName((command.curve->id.family == curves::Family::Cartesian ? cartesian : polar)
                                      + button->text());
        button->setToolTip(WithKey(qtlayer::Text(command), key));
        button->setAccessibleDescription(button->toolTip());
    }
}

} // namespace app
