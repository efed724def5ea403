// A curve's shape as sound, from the pixels its sweep plots: time follows the
// sweep, pitch the height, the stereo place the column, and soft noise says
// the curve has left the picture. The window, the command line and the web
// page play these same samples.
#pragma once

#include "catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace curves {

inline constexpr int kSoundRate = 48000; // frames a second
inline constexpr int kSoundChannels = 2; // left, right
inline constexpr int kSoundSeconds = 6;
inline constexpr int kSoundFrames = kSoundSeconds * kSoundRate;
inline constexpr double kToneAmplitude = 0.5;   // of full scale
inline constexpr double kNoiseAmplitude = 0.05; // of full scale
inline constexpr double kLowestTone = 130.8128; // Hz, C3, on the bottom row
inline constexpr int kSwitchFrames = 96;        // 2 ms: tone to noise and back
inline constexpr int kFadeFrames = 480;         // 10 ms: in at the start, out at the end
inline constexpr int kToneFrames = 7200;        // 150 ms: one sample, heard at a cursor's move

// Every pixel the curve's sweep plots, on the surface or off it, in order.
std::vector<Pixel> SweepPixels(const Curve& curve);

// The sound of those pixels on a surface of the given size: kSoundFrames
// frames of interleaved 16-bit samples, left then right.
std::vector<std::int16_t> SoundOf(const std::vector<Pixel>& pixels, std::int32_t width = kSurfaceWidth,
                                  std::int32_t height = kSurfaceHeight);

// The sound of one pixel alone, by the same rule: kToneFrames frames.
std::vector<std::int16_t> ToneOf(Pixel pixel, std::int32_t width = kSurfaceWidth, std::int32_t height = kSurfaceHeight);

// The sound from that frame on, faded in over kFadeFrames so that a sound
// entered midway starts without a click.
std::vector<std::int16_t> SoundFrom(const std::vector<std::int16_t>& sound, std::int64_t frame);

// The samples as a PCM WAV file: 48 kHz, 16-bit, two channels.
std::string WavFile(const std::vector<std::int16_t>& samples);

} // namespace curves
