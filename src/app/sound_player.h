// Plays a curve's sound on the desktop's sound server, through the
// PulseAudio client library (PipeWire serves it too). The library is loaded
// at the first Play, so that a window that never plays never loads it; each
// sound is written from a thread of its own, drained to its last frame
// before it counts as finished, and every stream is closed before the
// player is gone, so that nothing of the library runs while the program
// exits.
#pragma once

#include "catalogue.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace app {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Stops what plays, then plays the curve's sound from its start.
    void Play(const curves::Curve& curve);
    // Stops the sound at once; nothing when none plays.
    void Stop();
    bool IsPlaying() const { return playing_; }

signals:
    // No sound could be played, or not to its end, and why, in words a
    // person reads.
    void failed(const QString& reason);

private:
    // The thread's own work: the samples, the stream, every frame, the drain.
    void Run(const curves::Curve* curve, unsigned generation);
    // From the thread, for the play of that generation only: it has ended,
    // heard to its end where the reason is empty.
    void Report(unsigned generation, const QString& reason);

    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    unsigned generation_ = 0;
    bool playing_ = false;
};

} // namespace app
