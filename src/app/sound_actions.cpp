#include "sound_actions.h"

#include "command_actions.h"
#include "sound_player.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>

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
    if (!player_) {
        player_ = new SoundPlayer(this);
        connect(player_, &SoundPlayer::failed, this, &SoundActions::Failed);
    }
    player_->Play(shown_());
}

void SoundActions::Stop()
{
    if (player_)
        player_->Stop();
}

bool SoundActions::IsPlaying() const
{
    return player_ && player_->IsPlaying();
}

QString SoundActions::Described(const QString& description) const
{
    return tr("%1. %2 plays its sound.").arg(description, play_->shortcut().toString(QKeySequence::NativeText));
}

void SoundActions::Failed(const QString& reason)
{
    const QString message = tr("The sound cannot be played: %1.").arg(reason);
    emit announce(message);
    QMessageBox::warning(window_, QStringLiteral("Sinuvel"), message);
}

} // namespace app
