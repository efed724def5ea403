#include "sound_actions.h"

#include "key_sequence.h"
#include "sound_player.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>

SoundActions::SoundActions(QWidget* window, QWidget* surface, ShownCurve shown)
    : QObject(window), window_(window), shown_(std::move(shown))
{
    play_ = new QAction(tr("Play the sound"), window);
    play_->setShortcut(QKeySequence(core::KeyOf({curves::Key::Space})));
    connect(play_, &QAction::triggered, this, &SoundActions::PlayOrStop);
    window->addAction(play_);
    surface->addAction(play_);

    auto* stop = new QAction(tr("Stop the sound"), window);
    stop->setShortcut(QKeySequence(core::KeyOf({curves::Key::Escape})));
    connect(stop, &QAction::triggered, this, &SoundActions::Stop);
    window->addAction(stop);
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
