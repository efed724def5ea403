#include "sound.h"

#include <algorithm>
#include <cmath>

namespace curves {

namespace {

constexpr double kPi = 3.141592653589793;

// A fixed-seed generator (xorshift32): the same curve gives the same bytes
// on every platform.
class Noise {
public:
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0; // [-1, 1)
    }

private:
    std::uint32_t state_ = 0x2545F491u;
};

// A gain that moves toward its target by a fixed step each frame.
struct Ramp {
    double value;
    void Toward(double target, double step)
    {
        value = target > value ? std::min(target, value + step) : std::max(target, value - step);
    }
};

std::int16_t Sample(double v)
{
    return std::int16_t(std::lrint(std::clamp(v, -1.0, 1.0) * 32767.0));
}

void PutLe(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

} // namespace

std::vector<Pixel> SweepPixels(const Curve& curve)
{
    std::vector<Pixel> pixels;
    SweepCurve(curve, GeometryFor(curve, kSurfaceWidth, kSurfaceHeight),
               [&pixels](Pixel p) { pixels.push_back(p); });
    return pixels;
}

std::vector<std::int16_t> SoundOf(const std::vector<Pixel>& pixels, std::int32_t width, std::int32_t height)
{
    std::vector<std::int16_t> samples(std::size_t(kSoundFrames) * kSoundChannels, 0);
    if (pixels.empty() || width < 2 || height < 2)
        return samples;
    const std::uint64_t count = pixels.size();
    const double xMax = width - 1, yMax = height - 1;
    Noise noise;
    const bool firstOn = static_cast<std::uint32_t>(pixels[0].x) < std::uint32_t(width)
        && static_cast<std::uint32_t>(pixels[0].y) < std::uint32_t(height);
    Ramp tone{firstOn ? 1.0 : 0.0};
    Ramp hiss{firstOn ? 0.0 : 1.0};
    double phase = 0, step = 0, left = 0, right = 0;
    std::uint64_t current = count; // none yet
    bool on = firstOn;
    for (std::int64_t f = 0; f < kSoundFrames; ++f) {
        // Sample i sounds during [6·i/N, 6·(i+1)/N) s.
        const std::uint64_t i = std::uint64_t(f) * count / std::uint64_t(kSoundFrames);
        if (i != current) {
            current = i;
            const Pixel p = pixels[i];
            on = static_cast<std::uint32_t>(p.x) < std::uint32_t(width)
                && static_cast<std::uint32_t>(p.y) < std::uint32_t(height);
            if (on) {
                const double frequency = kLowestTone * std::pow(8.0, (yMax - p.y) / yMax);
                step = 2 * kPi * frequency / kSoundRate;
                left = std::cos(kPi / 2 * (p.x / xMax));
                right = std::sin(kPi / 2 * (p.x / xMax));
            }
        }
        tone.Toward(on ? 1.0 : 0.0, 1.0 / kSwitchFrames);
        hiss.Toward(on ? 0.0 : 1.0, 1.0 / kSwitchFrames);
        const double fade = std::min({1.0, double(f) / kFadeFrames, double(kSoundFrames - 1 - f) / kFadeFrames});
        const double sine = kToneAmplitude * tone.value * std::sin(phase);
        const double hush = kNoiseAmplitude * hiss.value * noise.Next();
        samples[std::size_t(2 * f)] = Sample(fade * (sine * left + hush));
        samples[std::size_t(2 * f + 1)] = Sample(fade * (sine * right + hush));
        // The phase runs on from sample to sample: no click where the pitch
        // changes.
        phase = std::fmod(phase + step, 2 * kPi);
    }
    return samples;
}

std::string WavFile(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    PutLe(out, 36 + data, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);                                   // format chunk size
    PutLe(out, 1, 2);                                    // PCM
    PutLe(out, kSoundChannels, 2);
    PutLe(out, kSoundRate, 4);
    PutLe(out, kSoundRate * kSoundChannels * 2, 4);      // bytes a second
    PutLe(out, kSoundChannels * 2, 2);                   // bytes a frame
    PutLe(out, 16, 2);                                   // bits a sample
    out += "data";
    PutLe(out, data, 4);
    for (const std::int16_t s : samples)
        PutLe(out, std::uint16_t(s), 2);
    return out;
}

} // namespace curves
