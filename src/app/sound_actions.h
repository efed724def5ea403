// The curve's sound in the window: Space plays the sound of the curve shown
// and stops it, Escape stops it, and so does whatever draws. The player,
// and the sound library behind it, come into being at the first Space, so
// that a window that never plays opens as fast as one without sound.
#pragma once

#include "catalogue.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace app {

class SoundPlayer;

class SoundActions : public QObject {
    Q_OBJECT
public:
    // Which curve the surface shows, for the sound played.
    using ShownCurve = std::function<const curves::Curve&()>;

    // The actions are the window's, so that their keys work wherever the
    // pointer is; Play is offered on the surface's context menu too.
    SoundActions(QWidget* window, QWidget* surface, ShownCurve shown);

    // Plays the shown curve's sound, or stops it where it plays.
    void PlayOrStop();
    // Stops the sound; nothing when none plays.
    void Stop();
    bool IsPlaying() const;

    // Plays these samples instead, on the same player: part of a curve's
    // sound, or a tone. A tone that cannot be played is told once, by
    // toneFailed rather than a dialog, and no tone is tried again until the
    // next sound.
    void PlaySound(std::vector<std::int16_t> samples);
    void PlayTone(std::vector<std::int16_t> samples);
    // The frames heard of what plays, or of what played last.
    std::int64_t FramesPlayed() const;

    // The surface's description of its curve (a sentence, with its full
    // stop), then in one sentence that Space plays it and Enter explores it.
    QString Described(const QString& description) const;

signals:
    // What a screen reader is to be told: that no sound can be played.
    void announce(const QString& text);
    // That a tone could not be played, and why.
    void toneFailed(const QString& message);

private:
    void Failed(const QString& reason);
    SoundPlayer& Player();

    QWidget* window_;
    ShownCurve shown_;
    QAction* play_;
    SoundPlayer* player_ = nullptr;
    bool toneLast_ = false;
    bool tonesOff_ = false;
};

} // namespace app
