#include "sound_actions.h"

#include "command_actions.h"
#include "curve_description.h"
#include "sound_player.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace app {

SoundActions::SoundActions(QWidget* window, QWidget* surface, ShownCurve shown)
    : QObject(window), window_(window), shown_(std::move(shown))
{
    using Kind = curves::Command::Kind;
    play_ = AddCommandAction(window, curves::CommandOf(Kind::PlaySound), [this] { PlayOrStop(); });
    // A held key toggles once, not on each of its repeats.
    play_->setAutoRepeat(false);
    surface->addAction(play_);
    AddCommandAction(window, curves::CommandOf(Kind::StopSound), [this] { Stop(); });
}

void SoundActions::PlayOrStop()
{
    if (IsPlaying()) {
        Stop();
        return;
    }
    toneLast_ = tonesOff_ = false;
    Player().Play(shown_());
}

SoundPlayer& SoundActions::Player()
{
    if (!player_) {
        player_ = new SoundPlayer(this);
        connect(player_, &SoundPlayer::failed, this, &SoundActions::Failed);
    }
    return *player_;
}

void SoundActions::PlaySound(std::vector<std::int16_t> samples)
{
    toneLast_ = tonesOff_ = false;
    Player().PlaySamples(std::move(samples));
}

void SoundActions::PlayTone(std::vector<std::int16_t> samples)
{
    if (tonesOff_)
        return;
    toneLast_ = true;
    Player().PlaySamples(std::move(samples));
}

std::int64_t SoundActions::FramesPlayed() const
{
    return player_ ? player_->FramesPlayed() : 0;
}

void SoundActions::Stop()
{
    // The window calls this before every panel command, often with no player made yet.
    if (player_)
        player_->Stop();
}

bool SoundActions::IsPlaying() const
{
    return player_ && player_->IsPlaying();
}

QString SoundActions::Described(const QString& description) const
{
    return qtlayer::SurfaceDescription(description, play_->shortcut().toString(QKeySequence::NativeText));
}

void SoundActions::Failed(const QString& reason)
{
    const QString message = tr("The sound cannot be played: %1.").arg(reason);
    // A tone is heard at every move of a cursor: its failure is told once,
    // with what the cursor said, and without a dialog that would take the
    // keys from the cursor.
    if (toneLast_) {
        if (!std::exchange(tonesOff_, true))
            emit toneFailed(message);
        return;
    }
    emit announce(message);
    QMessageBox::warning(window_, QStringLiteral("Sinuvel"), message);
}

} // namespace app
