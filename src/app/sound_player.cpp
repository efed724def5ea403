/*
 * Plays one sound at a time through the PulseAudio client library, which is loaded at run time.
 * SoundPlayer::Start ends the previous sound and creates a Playback, whose callbacks run on the
 * library's own thread: connect, open a stream, write samples as the server asks, drain, then wait
 * for the last frames. A single timer bounds whichever of these waits is current. The window's
 * thread takes the loop's lock to read the frames played, and stops the loop before it frees
 * anything. The outcome travels back as a queued call to SoundPlayer::Ended, marked with a
 * generation number so that a late report cannot end a newer sound.
 */
#include "sound_player.h"

#include "sound.h"

#include <QMetaObject>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <functional>

#include <dlfcn.h>

namespace app {

namespace {

// The calls of the PulseAudio client library the player makes, found in it
// once it is loaded.
struct Pulse {
    // decltype does not evaluate its operand, so each pointer takes its exact type from the header
    // without the program being linked against the library. The pointers may be called only while
    // `missing` is empty.
    decltype(&pa_threaded_mainloop_new) loopNew = nullptr;
    decltype(&pa_threaded_mainloop_get_api) loopApi = nullptr;
    decltype(&pa_threaded_mainloop_start) loopStart = nullptr;
    decltype(&pa_threaded_mainloop_stop) loopStop = nullptr;
    decltype(&pa_threaded_mainloop_lock) lock = nullptr;
    decltype(&pa_threaded_mainloop_unlock) unlock = nullptr;
    decltype(&pa_threaded_mainloop_free) loopFree = nullptr;
    decltype(&pa_mainloop_api_once) once = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_set_state_callback) contextWatch = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_errno) error = nullptr;
    decltype(&pa_context_disconnect) disconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_context_rttime_new) timerNew = nullptr;
    decltype(&pa_context_rttime_restart) timerRestart = nullptr;
    decltype(&pa_rtclock_now) now = nullptr;
    decltype(&pa_stream_new) streamNew = nullptr;
    decltype(&pa_stream_set_state_callback) streamWatch = nullptr;
    decltype(&pa_stream_set_write_callback) streamAsks = nullptr;
    decltype(&pa_stream_connect_playback) play = nullptr;
    decltype(&pa_stream_get_state) streamState = nullptr;
    decltype(&pa_stream_write) write = nullptr;
    decltype(&pa_stream_drain) drain = nullptr;
    decltype(&pa_stream_update_timing_info) updateTiming = nullptr;
    decltype(&pa_stream_get_latency) latency = nullptr;
    decltype(&pa_stream_get_time) time = nullptr;
    decltype(&pa_stream_unref) streamUnref = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
    decltype(&pa_strerror) strerror = nullptr;
    QString missing; // why it could not be loaded, empty once it is
};

// The field's type decides the cast, but nothing ties the name to the field: a wrong pairing in
// the list below would compile.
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
    // A local static is initialised once, so a failed load is remembered too and not tried again
    // during this run.
    static const Pulse pulse = [] {
        Pulse p;
        // RTLD_NOW resolves the library's symbols here, where a failure can be reported, rather
        // than at a later call; RTLD_LOCAL keeps them out of the lookup for other libraries.
        void* l = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!l) {
            p.missing = QString::fromLocal8Bit(dlerror());
            return p;
        }
        // The chain stops at the first name not found, so dlerror() still speaks of that one.
        if (!Find(l, "pa_threaded_mainloop_new", &p.loopNew) || !Find(l, "pa_threaded_mainloop_get_api", &p.loopApi)
            || !Find(l, "pa_threaded_mainloop_start", &p.loopStart)
            || !Find(l, "pa_threaded_mainloop_stop", &p.loopStop) || !Find(l, "pa_threaded_mainloop_lock", &p.lock)
            || !Find(l, "pa_threaded_mainloop_unlock", &p.unlock) || !Find(l, "pa_threaded_mainloop_free", &p.loopFree)
            || !Find(l, "pa_mainloop_api_once", &p.once) || !Find(l, "pa_context_new", &p.contextNew)
            || !Find(l, "pa_context_set_state_callback", &p.contextWatch) || !Find(l, "pa_context_connect", &p.connect)
            || !Find(l, "pa_context_get_state", &p.contextState) || !Find(l, "pa_context_errno", &p.error)
            || !Find(l, "pa_context_disconnect", &p.disconnect) || !Find(l, "pa_context_unref", &p.contextUnref)
            || !Find(l, "pa_context_rttime_new", &p.timerNew) || !Find(l, "pa_context_rttime_restart", &p.timerRestart)
            || !Find(l, "pa_rtclock_now", &p.now) || !Find(l, "pa_stream_new", &p.streamNew)
            || !Find(l, "pa_stream_set_state_callback", &p.streamWatch)
            || !Find(l, "pa_stream_set_write_callback", &p.streamAsks)
            || !Find(l, "pa_stream_connect_playback", &p.play) || !Find(l, "pa_stream_get_state", &p.streamState)
            || !Find(l, "pa_stream_write", &p.write) || !Find(l, "pa_stream_drain", &p.drain)
            || !Find(l, "pa_stream_update_timing_info", &p.updateTiming)
            || !Find(l, "pa_stream_get_latency", &p.latency) || !Find(l, "pa_stream_get_time", &p.time)
            || !Find(l, "pa_stream_unref", &p.streamUnref) || !Find(l, "pa_operation_unref", &p.operationUnref)
            || !Find(l, "pa_strerror", &p.strerror))
            p.missing = QString::fromLocal8Bit(dlerror());
        return p;
    }();
    return pulse;
}

// With two channels a frame is 2 x 2 = 4 bytes; at 48000 frames a second the buffer below is then
// 48000 / 4 x 4 = 48000 bytes, a quarter of a second.
constexpr int kFrameBytes = curves::kSoundChannels * sizeof(std::int16_t);
// A buffer of 250 ms at the server, so that a busy machine does not leave it
// without a frame; closing the stream drops it at once.
constexpr std::uint32_t kBufferBytes = curves::kSoundRate / 4 * kFrameBytes;
// The length of kBufferBytes as time; the two must change together. Asked falls back on it when
// the latency is not known.
constexpr pa_usec_t kBufferUsec = 250000;
constexpr pa_usec_t kAnswerUsec = pa_usec_t(std::chrono::microseconds(SoundPlayer::kAnswerBound).count());

} // namespace

// One sound, from the connection to the server to its last frame heard,
// all of it on the library's loop and its thread, but for its start, its
// end and the frames played so far, asked for by the window's thread.
class SoundPlayer::Playback {
public:
    // NoAnswer is a failure before the stream was ready, Stopped one after it; Heard is an
    // ordinary end, for which Ended emits nothing.
    enum class End { Heard, NoAnswer, Stopped };

    Playback(const Pulse& pulse, SoundPlayer* player, unsigned generation, QByteArray name,
             std::function<std::vector<std::int16_t>()> make)
        : pulse_(pulse), player_(player), generation_(generation), name_(std::move(name)), make_(std::move(make))
    {
        // Failures here go through Report like later ones. As that call is queued, it arrives
        // after Start has stored the new Playback, which Ended requires.
        loop_ = pulse_.loopNew();
        if (!loop_) {
            Report(End::NoAnswer, PA_ERR_INTERNAL);
            return;
        }
        api_ = pulse_.loopApi(loop_);
        // Queued before the thread starts, so that Connect, and with it the context, timer and
        // samples, belongs to the loop's thread from the beginning.
        pulse_.once(api_, &Playback::Connect, this);
        if (pulse_.loopStart(loop_) < 0)
            Report(End::NoAnswer, PA_ERR_INTERNAL);
    }

    // The loop's thread never waits but in its poll, so it stops at once,
    // whatever the server does; closing the connection ends the stream.
    ~Playback()
    {
        if (!loop_)
            return;
        // Comes first and without the lock held: it waits for the thread to end, and from then on
        // no callback can run, so the rest needs no lock.
        pulse_.loopStop(loop_);
        if (timer_)
            api_->time_free(timer_);
        if (stream_) {
            // The callbacks are removed before the disconnect below, whose state changes would
            // otherwise call back into an object being destroyed.
            pulse_.streamWatch(stream_, nullptr, nullptr);
            pulse_.streamAsks(stream_, nullptr, nullptr);
        }
        if (context_) {
            pulse_.contextWatch(context_, nullptr, nullptr);
            pulse_.disconnect(context_);
        }
        if (stream_)
            pulse_.streamUnref(stream_);
        if (context_)
            pulse_.contextUnref(context_);
        // Last, because the timer, stream and context all use this loop.
        pulse_.loopFree(loop_);
    }

    // Called from the window's thread; the lock keeps the loop's callbacks out while the stream's
    // time and heard_ are read.
    std::int64_t FramesPlayed()
    {
        if (!loop_)
            return 0;
        pulse_.lock(loop_);
        const std::int64_t heard = Heard();
        pulse_.unlock(loop_);
        return heard;
    }

private:
    // What the timer is guarding, and so what its running out means: a failure for Answer, a
    // normal end for the other two.
    enum class Awaited { Answer, Drain, LastFrames };

    static Playback* Self(void* self) { return static_cast<Playback*>(self); }

    // Runs once on the loop's thread. The timer is set before connecting, so that a silent server
    // is bounded too. The samples are made last: the connection cannot become ready until this
    // returns to the loop, so Asked finds them complete.
    static void Connect(pa_mainloop_api* api, void* self)
    {
        Playback& p = *Self(self);
        p.context_ = p.pulse_.contextNew(api, "Sinuvel");
        if (!p.context_) {
            p.Finish(End::NoAnswer, PA_ERR_INTERNAL);
            return;
        }
        p.timer_ = p.pulse_.timerNew(p.context_, p.pulse_.now() + kAnswerUsec, &Playback::TimerFired, self);
        p.pulse_.contextWatch(p.context_, &Playback::ContextChanged, self);
        // A server started on the window's behalf would keep it waiting.
        if (p.pulse_.connect(p.context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            p.Finish(End::NoAnswer, p.pulse_.error(p.context_));
            return;
        }
        // Made while the server answers.
        p.samples_ = p.make_();
    }

    static void ContextChanged(pa_context* context, void* self)
    {
        Playback& p = *Self(self);
        switch (p.pulse_.contextState(context)) {
        case PA_CONTEXT_READY: {
            const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(curves::kSoundRate),
                                        std::uint8_t(curves::kSoundChannels)};
            p.stream_ = p.pulse_.streamNew(context, p.name_.constData(), &format, nullptr);
            if (!p.stream_) {
                p.Finish(End::NoAnswer, p.pulse_.error(context));
                return;
            }
            p.pulse_.streamWatch(p.stream_, &Playback::StreamChanged, self);
            p.pulse_.streamAsks(p.stream_, &Playback::Asked, self);
            // Only the target length is set; -1 leaves the other sizes to the server.
            const pa_buffer_attr buffer{std::uint32_t(-1), kBufferBytes, std::uint32_t(-1), std::uint32_t(-1),
                                        std::uint32_t(-1)};
            // Automatic timing updates with interpolation let Heard give a moving position between
            // the server's reports; the latency flag makes the target length take in the sink's
            // own delay.
            const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY
                                                 | PA_STREAM_AUTO_TIMING_UPDATE);
            if (p.pulse_.play(p.stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
                p.Finish(End::NoAnswer, p.pulse_.error(context));
            return;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // A connection lost before the stream was ready reads as no server answering,
            // afterwards as the server stopping the sound.
            p.Finish(p.answered_ ? End::Stopped : End::NoAnswer, p.pulse_.error(context));
            return;
        default:
            return;
        }
    }

    static void StreamChanged(pa_stream* stream, void* self)
    {
        Playback& p = *Self(self);
        const pa_stream_state_t state = p.pulse_.streamState(stream);
        if (state == PA_STREAM_READY) {
            // Set when the stream is ready, not when the connection is: from here on a failure is
            // reported as Stopped.
            p.answered_ = true;
            p.Wait(Awaited::Answer, kAnswerUsec);
        } else if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            p.Finish(p.answered_ ? End::Stopped : End::NoAnswer, p.pulse_.error(p.context_));
        }
    }

    // The server asks for more: each time it has answered.
    static void Asked(pa_stream* stream, std::size_t bytes, void* self)
    {
        Playback& p = *Self(self);
        p.Wait(Awaited::Answer, kAnswerUsec);
        const std::size_t total = p.samples_.size() * sizeof(std::int16_t);
        // Bytes, not samples or frames. With 100000 in total, 96000 written and 48000 asked for,
        // 4000 go out and the code below moves on to the drain. An empty sound writes nothing and
        // goes there directly.
        const std::size_t now = std::min(bytes, total - p.written_);
        if (now > 0) {
            // With no free callback the library copies the data, so samples_ stays the Playback's
            // own and keeps its length for Heard.
            if (p.pulse_.write(stream, reinterpret_cast<const char*>(p.samples_.data()) + p.written_, now, nullptr, 0,
                               PA_SEEK_RELATIVE)
                < 0) {
                p.Finish(End::Stopped, p.pulse_.error(p.context_));
                return;
            }
            p.written_ += now;
        }
        if (p.written_ < total)
            return;
        // All of it is with the server: what is left of it to be heard, and
        // the bound past that, are all the sound may still take.
        p.pulse_.streamAsks(stream, nullptr, nullptr);
        // An unknown latency is taken as a full buffer, a negative one as nothing left.
        pa_usec_t left = kBufferUsec;
        int negative = 0;
        if (p.pulse_.latency(stream, &left, &negative) < 0 || negative)
            left = negative ? 0 : kBufferUsec;
        // The write callback was removed above, so no further request can turn this wait back into
        // Awaited::Answer, whose running out counts as a failure.
        p.Wait(Awaited::Drain, left + kAnswerUsec);
        p.pulse_.operationUnref(p.pulse_.drain(stream, &Playback::Drained, self));
    }

    // The stream's frames are all played into the sink; the last of them
    // are still in the sink's own buffer, and closing the stream now would
    // drop them.
    static void Drained(pa_stream* stream, int success, void* self)
    {
        Playback& p = *Self(self);
        // Finish takes away the state callbacks but not that of a drain already under way, so this
        // may still be called after the end.
        if (p.ended_)
            return;
        if (!success) {
            p.Finish(End::Stopped, p.pulse_.error(p.context_));
            return;
        }
        // The latency known so far dates from before the drain finished, so a new figure is asked
        // for first.
        p.pulse_.operationUnref(p.pulse_.updateTiming(stream, &Playback::TimingKnown, self));
    }

    static void TimingKnown(pa_stream* stream, int success, void* self)
    {
        Playback& p = *Self(self);
        pa_usec_t left = 0;
        int negative = 0;
        if (p.ended_)
            return;
        // A remaining latency of 40000 microseconds, say, keeps the stream open for 40 ms more,
        // and TimerFired then ends it. The wait is capped at kAnswerUsec; where nothing is left or
        // the figure is unusable, the sound ends now.
        if (success && p.pulse_.latency(stream, &left, &negative) >= 0 && !negative && left > 0)
            p.Wait(Awaited::LastFrames, std::min(left, kAnswerUsec));
        else
            p.Finish(End::Heard, 0, true);
    }

    static void TimerFired(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
    {
        Playback& p = *Self(self);
        switch (p.waiting_) {
        case Awaited::Answer:
            p.Finish(p.answered_ ? End::Stopped : End::NoAnswer, PA_ERR_TIMEOUT);
            return;
        case Awaited::Drain: // a server that never tells the end: it counts as played
            // Without `whole`, the count stays at what the server last told, as its word that the
            // drain was done never came.
            p.Finish(End::Heard, 0);
            return;
        case Awaited::LastFrames:
            p.Finish(End::Heard, 0, true);
            return;
        }
    }

    // There is one timer, so each wait replaces the one before. Its time is absolute on the
    // library's clock, hence the addition of now().
    void Wait(Awaited what, pa_usec_t usec)
    {
        waiting_ = what;
        pulse_.timerRestart(context_, timer_, pulse_.now() + usec);
    }

    // The frames heard so far, as the server last told; the lock held.
    std::int64_t Heard()
    {
        // Turns stream time into frames: 1500000 microseconds at 48000 a second are 72000. The
        // result is kept within the sound's length. If the time cannot be had, or the sound has
        // ended, the last figure stands.
        pa_usec_t usec = 0;
        if (!ended_ && stream_ && pulse_.time(stream_, &usec) >= 0)
            heard_ = std::clamp<std::int64_t>(std::int64_t(usec * curves::kSoundRate / 1000000), 0,
                                              std::int64_t(samples_.size() / curves::kSoundChannels));
        return heard_;
    }

    // Ends the sound once: the connection closed, so that the stream leaves
    // the server at once, and the player told.
    void Finish(End end, int error, bool whole = false)
    {
        if (ended_)
            return;
        // Taken before ended_ is set and the connection closed, since Heard asks the stream only
        // until then. A sound known to be complete counts in full, whatever the server's clock
        // says.
        heard_ = whole ? std::int64_t(samples_.size() / curves::kSoundChannels) : Heard();
        ended_ = true;
        // A null time disarms the timer without freeing it. Timer, stream and context are released
        // in the destructor, because this may be running inside one of their callbacks.
        if (timer_)
            api_->time_restart(timer_, nullptr);
        if (context_) {
            pulse_.contextWatch(context_, nullptr, nullptr);
            if (stream_)
                pulse_.streamWatch(stream_, nullptr, nullptr);
            pulse_.disconnect(context_);
        }
        Report(end, error);
    }

    // Queued to the player's thread because Ended destroys this Playback, and the loop cannot be
    // stopped from its own thread. With the player as context object, Qt drops the call if the
    // player is gone by then.
    void Report(End end, int error)
    {
        QMetaObject::invokeMethod(
            player_,
            [player = player_, generation = generation_, end, error] { player->Ended(generation, int(end), error); },
            Qt::QueuedConnection);
    }

    const Pulse& pulse_;
    SoundPlayer* const player_;
    const unsigned generation_;
    const QByteArray name_;
    const std::function<std::vector<std::int16_t>()> make_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_mainloop_api* api_ = nullptr;
    // From here on, the loop's own, or the lock's.
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* timer_ = nullptr;
    Awaited waiting_ = Awaited::Answer;
    std::vector<std::int16_t> samples_;
    std::size_t written_ = 0; // bytes
    std::int64_t heard_ = 0;  // frames
    bool answered_ = false;
    bool ended_ = false;
};

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    Stop();
}

void SoundPlayer::Play(const curves::Curve& curve)
{
    // The samples are computed later, on the loop's thread, from a curve held by reference: it
    // must outlive the playback, as the catalogue's curves do.
    Start([&curve] { return curves::SoundOf(curves::SweepPixels(curve)); });
}

void SoundPlayer::PlaySamples(std::vector<std::int16_t> interleavedStereo48k)
{
    Start([samples = std::move(interleavedStereo48k)] { return samples; });
}

void SoundPlayer::Start(std::function<std::vector<std::int16_t>()> make)
{
    // The old thread has ended before a new one starts. Stop stores the old sound's frame count,
    // so the reset to 0 has to follow it.
    Stop();
    lastPlayed_ = 0;
    const Pulse& pulse = LoadedPulse();
    if (!pulse.missing.isEmpty()) {
        // Queued like the failures of a Playback, so that `failed` is emitted after Start has
        // returned, not from within it.
        QMetaObject::invokeMethod(
            this,
            [this, why = pulse.missing] {
                emit failed(tr("the PulseAudio client library cannot be loaded (%1)").arg(why));
            },
            Qt::QueuedConnection);
        return;
    }
    // The stream's name, as the desktop's sound settings list it.
    playback_ = std::make_unique<Playback>(pulse, this, ++generation_, tr("The curve's sound").toUtf8(),
                                           std::move(make));
}

void SoundPlayer::Stop()
{
    if (!playback_)
        return;
    // Read before the reset, so that FramesPlayed can still answer once the Playback is gone.
    lastPlayed_ = playback_->FramesPlayed();
    playback_.reset();
}

std::int64_t SoundPlayer::FramesPlayed() const
{
    return playback_ ? playback_->FramesPlayed() : lastPlayed_;
}

void SoundPlayer::Ended(unsigned generation, int end, int error)
{
    // Drops the report of a sound stopped or replaced while it was queued: if sound 3 gave way to
    // sound 4, the report marked 3 no longer matches. After a plain Stop the number still matches,
    // but playback_ is null.
    if (generation != generation_ || !playback_)
        return;
    // Stopped before the signals go out, so that a slot which opens a dialog or starts another
    // sound finds the old playback gone.
    Stop();
    const QString why = QString::fromLocal8Bit(LoadedPulse().strerror(error));
    if (Playback::End(end) == Playback::End::NoAnswer)
        emit failed(tr("no sound server answers (%1)").arg(why));
    else if (Playback::End(end) == Playback::End::Stopped)
        emit failed(tr("the sound server stopped it (%1)").arg(why));
}

} // namespace app
