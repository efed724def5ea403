#include "sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace curves {

namespace {

constexpr double kHalfPi = kPi / 2;
constexpr double kLn2 = 0.6931471805599453;

// The sines, cosines and powers of two of the sound are made of additions,
// products and divisions only, each rounded as IEEE rounds it: the C
// libraries' sin and pow may differ in their last bit between platforms,
// and the page's samples must be the window's to the byte. Each series runs
// well past the 16 bits a sample keeps.

struct SinCos {
    double sin;
    double cos;
};

// 1 / (n · (n − 1)) for n = 2 … 19, the Taylor series' factors, each the
// correctly rounded quotient the compiler makes of it.
template <int... n>
constexpr std::array<double, sizeof...(n)> Factors(std::integer_sequence<int, n...>)
{
    return {1.0 / double((n + 2) * (n + 1))...};
}
constexpr std::array<double, 18> kFactors = Factors(std::make_integer_sequence<int, 18>{});

// sin and cos of x ≥ 0: brought within π/4 of a multiple of π/2, then
// their Taylor series to r¹⁹ and r¹⁸ in Horner's form.
SinCos SinCosOf(double x)
{
    const double quarter = std::floor(x / kHalfPi + 0.5);
    const double r = x - quarter * kHalfPi;
    const double r2 = r * r;
    double s = 1, c = 1;
    for (int n = 19; n >= 3; n -= 2)
        s = 1 - r2 * kFactors[std::size_t(n - 2)] * s;
    for (int n = 18; n >= 2; n -= 2)
        c = 1 - r2 * kFactors[std::size_t(n - 2)] * c;
    s *= r;
    switch (static_cast<long long>(quarter) % 4) {
    case 0:
        return {s, c};
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    default:
        return {-c, s};
    }
}

// 2 to the power e ≥ 0: its whole part exactly, its fraction by the series
// of exp(f · ln 2) to the 20th power.
double PowerOfTwo(double e)
{
    const double whole = std::floor(e);
    const double t = (e - whole) * kLn2;
    double sum = 1;
    for (int n = 20; n >= 1; --n)
        sum = 1 + t / n * sum;
    return std::ldexp(sum, static_cast<int>(whole));
}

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
    try {
        SweepCurve(curve, GeometryFor(curve, kSurfaceWidth, kSurfaceHeight),
                   [&pixels](Pixel p) { pixels.push_back(p); });
    } catch (const FloatingPointError&) {
        // The drawing ends at a fault with the earlier points plotted; so
        // does its sound.
    }
    return pixels;
}

namespace {

// `frames` frames of the pixels' sound, each pixel in turn for an equal
// share of them.
std::vector<std::int16_t> Synthesize(const Pixel* pixels, std::uint64_t count, std::int64_t frames, std::int32_t width,
                                     std::int32_t height)
{
    std::vector<std::int16_t> samples(std::size_t(frames) * kSoundChannels, 0);
    if (count == 0 || width < 2 || height < 2)
        return samples;
    const double xMax = width - 1, yMax = height - 1;
    const auto onSurface = [width, height](Pixel p) { return OnSurface(p, width, height); };
    Noise noise;
    const bool firstOn = onSurface(pixels[0]);
    Ramp tone{firstOn ? 1.0 : 0.0};
    Ramp hiss{firstOn ? 0.0 : 1.0};
    double phase = 0, step = 0, left = 0, right = 0;
    std::uint64_t current = count; // none yet
    bool on = firstOn;
    for (std::int64_t f = 0; f < frames; ++f) {
        // Sample i sounds during [6·i/N, 6·(i+1)/N) s.
        const std::uint64_t i = std::uint64_t(f) * count / std::uint64_t(frames);
        if (i != current) {
            current = i;
            const Pixel p = pixels[i];
            on = onSurface(p);
            // Off the surface the tone fades out at the pitch and place it had.
            if (on) {
                const double frequency = kLowestTone * PowerOfTwo(3.0 * ((yMax - p.y) / yMax));
                step = 2 * kPi * frequency / kSoundRate;
                const SinCos pan = SinCosOf(kHalfPi * (p.x / xMax));
                left = pan.cos;
                right = pan.sin;
            }
        }
        tone.Toward(on ? 1.0 : 0.0, 1.0 / kSwitchFrames);
        hiss.Toward(on ? 0.0 : 1.0, 1.0 / kSwitchFrames);
        const double fade = std::min({1.0, double(f) / kFadeFrames, double(frames - 1 - f) / kFadeFrames});
        const double sine = kToneAmplitude * tone.value * SinCosOf(phase).sin;
        const double hush = kNoiseAmplitude * hiss.value * noise.Next();
        samples[std::size_t(2 * f)] = Sample(fade * (sine * left + hush));
        samples[std::size_t(2 * f + 1)] = Sample(fade * (sine * right + hush));
        // The phase runs on from sample to sample: no click where the pitch
        // changes.
        phase += step;
        if (phase >= 2 * kPi)
            phase -= 2 * kPi;
    }
    return samples;
}

} // namespace

std::vector<std::int16_t> SoundOf(const std::vector<Pixel>& pixels, std::int32_t width, std::int32_t height)
{
    return Synthesize(pixels.data(), pixels.size(), kSoundFrames, width, height);
}

std::vector<std::int16_t> ToneOf(Pixel pixel, std::int32_t width, std::int32_t height)
{
    return Synthesize(&pixel, 1, kToneFrames, width, height);
}

std::vector<std::int16_t> SoundFrom(const std::vector<std::int16_t>& sound, std::int64_t frame)
{
    const std::size_t first = std::min(sound.size(), std::size_t(std::max<std::int64_t>(frame, 0)) * kSoundChannels);
    std::vector<std::int16_t> rest(sound.begin() + std::ptrdiff_t(first), sound.end());
    if (first == 0)
        return rest;
    for (std::size_t i = 0; i < rest.size() && i < std::size_t(kFadeFrames) * kSoundChannels; ++i)
        rest[i] = std::int16_t(std::lrint(rest[i] * (double(i / kSoundChannels) / kFadeFrames)));
    return rest;
}

std::string WavFile(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    PutLe(out, 36 + data, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4); // format chunk size
    PutLe(out, 1, 2);  // PCM
    PutLe(out, kSoundChannels, 2);
    PutLe(out, kSoundRate, 4);
    PutLe(out, kSoundRate * kSoundChannels * 2, 4); // bytes a second
    PutLe(out, kSoundChannels * 2, 2);              // bytes a frame
    PutLe(out, 16, 2);                              // bits a sample
    out += "data";
    PutLe(out, data, 4);
    for (const std::int16_t s : samples)
        PutLe(out, std::uint16_t(s), 2);
    return out;
}

} // namespace curves
