#include "sound_player.h"

#include "sound.h"

#include <QMetaObject>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>

#include <dlfcn.h>

namespace app {

namespace {

// The few calls of the PulseAudio client library the player makes, found
// in it once it is loaded.
struct Pulse {
    decltype(&pa_simple_new) simpleNew = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_free) free = nullptr;
    decltype(&pa_strerror) strerror = nullptr;
    QString missing; // why it could not be loaded, empty once it is
};

template <class Function>
bool Find(void* library, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    return *function != nullptr;
}

// Loaded at the first sound and kept to the end: a library unloaded while
// the program runs on may leave its handlers behind.
const Pulse& LoadedPulse()
{
    static const Pulse pulse = [] {
        Pulse p;
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            p.missing = QString::fromLocal8Bit(dlerror());
            return p;
        }
        if (!Find(library, "pa_simple_new", &p.simpleNew) || !Find(library, "pa_simple_write", &p.write)
            || !Find(library, "pa_simple_drain", &p.drain) || !Find(library, "pa_simple_flush", &p.flush)
            || !Find(library, "pa_simple_get_latency", &p.latency) || !Find(library, "pa_simple_free", &p.free)
            || !Find(library, "pa_strerror", &p.strerror))
            p.missing = QString::fromLocal8Bit(dlerror());
        return p;
    }();
    return pulse;
}

// Written 10 ms at a time, so that a stop is seen between two writes, into
// a buffer of 250 ms, so that a thread kept waiting by a busy machine does
// not leave the server without a frame; a stop flushes what is buffered.
constexpr int kChunkFrames = curves::kSoundRate / 100;
constexpr std::uint32_t kBufferBytes = curves::kSoundRate / 4 * curves::kSoundChannels * sizeof(std::int16_t);
// The drain waits for the last frame to be played and cannot be stopped, so
// it starts only once less than this is left.
constexpr pa_usec_t kDrainUsec = 20000;

} // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    Stop();
}

void SoundPlayer::Play(const curves::Curve& curve)
{
    Stop();
    playing_ = true;
    thread_ = std::thread(&SoundPlayer::Run, this, &curve, ++generation_);
}

void SoundPlayer::Stop()
{
    ++generation_; // what the thread still reports is of a sound gone
    playing_ = false;
    if (!thread_.joinable())
        return;
    stopping_ = true;
    thread_.join();
    stopping_ = false;
}

void SoundPlayer::Run(const curves::Curve* curve, unsigned generation)
{
    const Pulse& pulse = LoadedPulse();
    if (!pulse.missing.isEmpty()) {
        Report(generation, tr("the PulseAudio client library cannot be loaded (%1)").arg(pulse.missing));
        return;
    }
    const std::vector<std::int16_t> samples = curves::SoundOf(curves::SweepPixels(*curve));
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, std::uint32_t(curves::kSoundRate),
                                      std::uint8_t(curves::kSoundChannels)};
    const pa_buffer_attr buffer{std::uint32_t(-1), kBufferBytes, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
    // The stream's name, as the desktop's sound settings list it.
    const QByteArray streamName = tr("The curve's sound").toUtf8();
    int error = 0;
    pa_simple* stream = pulse.simpleNew(nullptr, "Sinuvel", PA_STREAM_PLAYBACK, nullptr, streamName.constData(),
                                        &sampleFormat, nullptr, &buffer, &error);
    if (!stream) {
        Report(generation, tr("no sound server answers (%1)").arg(QString::fromLocal8Bit(pulse.strerror(error))));
        return;
    }
    bool written = true;
    const std::size_t chunk = std::size_t(kChunkFrames) * curves::kSoundChannels;
    for (std::size_t at = 0; at < samples.size() && written && !stopping_; at += chunk)
        written = pulse.write(stream, samples.data() + at, std::min(chunk, samples.size() - at) * sizeof(std::int16_t),
                              &error) >= 0;
    while (written && !stopping_) {
        const pa_usec_t left = pulse.latency(stream, &error);
        if (left == pa_usec_t(-1))
            written = false;
        else if (left < kDrainUsec)
            break;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(std::min<pa_usec_t>(left - kDrainUsec, 10000)));
    }
    if (stopping_)
        pulse.flush(stream, &error);
    else if (written)
        written = pulse.drain(stream, &error) >= 0;
    pulse.free(stream);
    if (!written)
        Report(generation, tr("the sound server stopped it (%1)").arg(QString::fromLocal8Bit(pulse.strerror(error))));
    else if (!stopping_)
        Report(generation, {});
}

void SoundPlayer::Report(unsigned generation, const QString& reason)
{
    QMetaObject::invokeMethod(this, [this, generation, reason] {
        if (generation != generation_)
            return;
        playing_ = false;
        thread_.join();
        if (!reason.isEmpty())
            emit failed(reason);
    }, Qt::QueuedConnection);
}

} // namespace app
