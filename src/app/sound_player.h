// Plays a sound on the desktop's sound server, through the PulseAudio
// client library (PipeWire serves it too). The library is loaded at the
// first Play, so that a window that never plays never loads it. Each sound
// has the library's own loop of events on a thread of its own, which only
// ever waits for the server without blocking: the window's thread never
// waits on the server, and a server that does not answer within
// kAnswerBound, or a sound that does not end within that bound after its
// time, ends it. The loop is stopped before the player is gone, so that
// nothing of the library runs while the program exits.
#pragma once

#include "catalogue.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace app {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // How long the server may leave the player without an answer, and how
    // long past the end of its frames a sound may take to be played out.
    static constexpr std::chrono::milliseconds kAnswerBound{2000};

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Stops what plays, then plays the curve's sound from its start.
    void Play(const curves::Curve& curve);
    // Stops what plays, then plays these samples: 16-bit, 48 kHz, the left
    // and right channels in turn.
    void PlaySamples(std::vector<std::int16_t> interleavedStereo48k);
    // Stops the sound at once; nothing when none plays.
    void Stop();
    bool IsPlaying() const { return playback_ != nullptr; }
    // The frames of the sound playing, or of the last one, heard so far, as
    // the server last told.
    std::int64_t FramesPlayed() const;

signals:
    // No sound could be played, or not to its end, and why, in words a
    // person reads.
    void failed(const QString& reason);

private:
    class Playback;

    void Start(std::function<std::vector<std::int16_t>()> make);
    // From the loop's thread, for the play of that generation only: it has
    // ended, heard to its end where the reason is empty.
    void Ended(unsigned generation, int end, int error);

    std::unique_ptr<Playback> playback_;
    unsigned generation_ = 0;
    std::int64_t lastPlayed_ = 0;
};

} // namespace app
