/*
 * Key events on the picture pass through eventFilter to Handles, which decides whether they belong
 * to the cursor, and then to Press, which carries them out. model_ holds the cursor and is null
 * outside exploring; a move changes it first, then the ring and tone follow it, then the text is
 * announced. entered_ is the frame where the curve's sound was started from here, or -1, and lets
 * a stop be turned back into a cursor position.
 */
#include "explorer.h"

#include "explore.h"
#include "explore_texts.h"
#include "key_sequence.h"
#include "plot_image.h"
#include "sound.h"
#include "sound_actions.h"

#include <QAction>
#include <QKeyEvent>

namespace app {

namespace {

using curves::Move;

const curves::MoveKey* MoveOf(const QKeyEvent& key)
{
    // The keypad stays the screen reader's.
    if (key.modifiers().testFlag(Qt::KeypadModifier))
        return nullptr;
    const QKeyCombination pressed = key.keyCombination();
    // Key and modifiers must both match the table's entry, so an arrow with an unlisted modifier
    // is no move.
    for (const curves::MoveKey& m : curves::kMoveKeys)
        if (qtlayer::KeyOf(m.key) == pressed)
            return &m;
    return nullptr;
}

bool IsPlain(const QKeyEvent& key, int code)
{
    return key.key() == code && key.modifiers() == Qt::NoModifier;
}

} // namespace

Explorer::Explorer(PlotImage* surface, SoundActions& sounds, ShownCurve shown)
    : QObject(surface), surface_(surface), sounds_(sounds), shown_(std::move(shown)),
      explore_(new QAction(tr("Explore the curve"), surface))
{
    explore_->setShortcut(QKeySequence(Qt::Key_Return));
    explore_->setShortcutContext(Qt::WidgetShortcut);
    connect(explore_, &QAction::triggered, this, &Explorer::Start);
    // Said after the cursor's text rather than in its place.
    connect(&sounds_, &SoundActions::toneFailed, this, [this](const QString& message) {
        // A text "A." followed by the message "B" becomes "A. B": the dot is dropped because the
        // joining pattern brings its own.
        QString said = said_;
        if (said.endsWith(u'.'))
            said.chop(1);
        Say(tr("%1. %2").arg(said, message));
    });
    surface->addAction(explore_);
    surface->installEventFilter(this);
}

// Defined here because the header only forward-declares curves::Explorer, and unique_ptr needs the
// complete type to delete it.
Explorer::~Explorer() = default;

std::size_t Explorer::Cursor() const
{
    // 0 also stands for "not exploring"; IsExploring() tells the two apart.
    return model_ ? model_->Index() : 0;
}

void Explorer::Start()
{
    if (Begin())
        Say(QString::fromStdString(model_->Said(qtlayer::ExploreWords())));
}

QString Explorer::Drawn(const QString& title)
{
    // model_ is tested first, so that drawing a curve never starts exploring by itself. The text
    // is returned rather than announced, but kept in said_ for a tone failure to follow.
    if (!model_ || !Begin())
        return title;
    //: A curve's title, then what is said of the cursor on its first sample;
    //: or what was said, then why no tone is heard.
    said_ = tr("%1. %2").arg(title, QString::fromStdString(model_->Said(qtlayer::ExploreWords())));
    return said_;
}

bool Explorer::Begin()
{
    sounds_.Stop();
    entered_ = -1;
    // Its samples and landmarks, found now rather than at start-up.
    model_ = std::make_unique<curves::Explorer>(shown_());
    // ShowCursor needs a current sample, so an empty model is dropped at once and IsExploring()
    // stays false.
    if (model_->Empty()) {
        End();
        return false;
    }
    ShowCursor();
    return true;
}

bool Explorer::Handles(const QKeyEvent& key) const
{
    if (!model_)
        return false;
    if (MoveOf(key))
        return true;
    return IsPlain(key, Qt::Key_Space) || IsPlain(key, Qt::Key_Escape);
}

bool Explorer::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a key first as ShortcutOverride, and accepting that makes it arrive as a KeyPress
    // instead of firing a shortcut. Only the KeyPress acts, or one press would move the cursor
    // twice.
    if (watched == surface_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (Handles(key)) {
            // Taken before any window shortcut sees it.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                Press(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Explorer::Press(const QKeyEvent& key)
{
    if (IsPlain(key, Qt::Key_Space)) {
        // A held Space is swallowed after its first press; otherwise it would start and stop the
        // sound in turn.
        if (!key.isAutoRepeat())
            PlayOrStop();
    } else if (IsPlain(key, Qt::Key_Escape)) {
        // While the sound plays, Escape only stops it, and a second Escape ends exploring. Both
        // tests are needed: entered_ is not reset when the sound runs out.
        if (entered_ >= 0 && sounds_.IsPlaying())
            PlayOrStop();
        else
            End();
    } else if (const curves::MoveKey* m = MoveOf(key)) {
        Apply(m->move);
    }
}

void Explorer::Apply(Move move)
{
    const QString text = QString::fromStdString(model_->Apply(move, qtlayer::ExploreWords()));
    entered_ = -1;
    if (move != Move::Repeat)
        ShowCursor();
    Say(text);
}

void Explorer::PlayOrStop()
{
    if (entered_ >= 0 && sounds_.IsPlaying()) {
        // Read before Stop(), while the sound is still playing. Entered at frame 1000 with 500
        // played, the stop lands on frame 1500 of the whole sound.
        const std::int64_t reached = entered_ + sounds_.FramesPlayed();
        sounds_.Stop();
        entered_ = -1;
        const QString text = QString::fromStdString(model_->StopAt(reached, qtlayer::ExploreWords()));
        ShowCursor();
        Say(text);
        return;
    }
    entered_ = model_->SoundFrame();
    sounds_.PlaySound(model_->SoundFromCursor());
}

void Explorer::End()
{
    // Taken before the reset; when Begin() calls this for a curve without samples, nothing is
    // announced.
    const bool was = model_ && !model_->Empty();
    sounds_.Stop();
    model_.reset();
    entered_ = -1;
    surface_->SetRing(std::nullopt);
    if (was)
        Say(tr("Exploring ended"));
}

void Explorer::Say(const QString& text)
{
    said_ = text;
    emit announce(text);
}

void Explorer::ShowCursor()
{
    const curves::Pixel p = model_->Current().pixel;
    surface_->SetRing(QPoint(p.x, p.y));
    sounds_.PlayTone(curves::ToneOf(p));
}

} // namespace app
