// Exploring a curve: a cursor on its sweep's samples, moved by steps, to its
// ends and from landmark to landmark, and what is said of where it stands.
// The window and the web page both drive this one model.
#pragma once

#include "catalogue.h"
#include "key.h"
#include "landmarks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace curves {

// How a language writes a number.
struct NumberStyle {
    std::string decimalPoint = ".";
    std::string minus = "-";
};

// v rounded to `decimals` places, its trailing zeros dropped and −0 written
// as 0.
std::string Decimal(double v, int decimals, const NumberStyle& style);
std::string Integer(std::int64_t v, const NumberStyle& style);

// Places the parameter is said to: those of its step (t 4, θ 3).
int ParameterDecimals(const Curve& curve);
// Places x, y and r are said to: enough to tell one pixel from the next,
// ⌈log10(scale)⌉.
int ValueDecimals(const Curve& curve);

// What a text is made of in the listener's language: the translation of an
// English source text of the context "explore", and how numbers are
// written.
struct Words {
    std::function<std::string(const char* source)> translate;
    NumberStyle numbers;
};

// The keys' moves, each as the listener asks it.
enum class Move {
    Forward,
    Back, // ⌈N/100⌉ samples
    ForwardMore,
    BackMore, // ⌈N/10⌉
    ForwardOne,
    BackOne, // one
    First,
    Last,
    NextLandmark,
    PreviousLandmark,
    Repeat, // where the cursor stands, in full
};

// The cursor's keys and their moves, the window's and the page's; Space and
// Escape have their own part.
struct MoveKey {
    Key key;
    Move move;
};
inline constexpr auto kMoveKeys = std::to_array<MoveKey>({
    {{Key::Right}, Move::Forward},
    {{Key::Left}, Move::Back},
    {{Key::Right, true}, Move::ForwardMore},
    {{Key::Left, true}, Move::BackMore},
    {{Key::Right, false, true}, Move::ForwardOne},
    {{Key::Left, false, true}, Move::BackOne},
    {{Key::Home}, Move::First},
    {{Key::End}, Move::Last},
    {{Key::PageDown}, Move::NextLandmark},
    {{Key::PageUp}, Move::PreviousLandmark},
    {{Key::Enter}, Move::Repeat},
});

// A curve being explored: its samples, its landmarks (found once, here) and
// the cursor, from the first sample.
class Explorer {
public:
    explicit Explorer(const Curve& curve);

    const std::vector<CurveSample>& Samples() const { return samples_; }
    const std::vector<Landmark>& Landmarks() const { return landmarks_; }
    std::size_t Index() const { return index_; }
    // The sample under the cursor; there is none for a sweep that faults at
    // once.
    bool Empty() const { return samples_.empty(); }
    const CurveSample& Current() const { return samples_[index_]; }
    bool OnPicture() const;

    // Moves the cursor as asked and returns what is said of it (nothing,
    // where there is no sample).
    std::string Apply(Move move, const Words& words);

    // The frame of the curve's 6 s sound where the cursor's sample starts to
    // sound, ⌈F · i / N⌉ of F frames.
    std::int64_t SoundFrame() const;
    // The curve's sound from there on, made from the samples already swept.
    std::vector<std::int16_t> SoundFromCursor() const;
    // Moves the cursor to the sample sounding at that frame of the 6 s
    // sound, ⌊N · f / F⌋, and returns what is said of it.
    std::string StopAt(std::int64_t frame, const Words& words);

    // The texts of the cursor's point: short, at a move; in full, for Enter;
    // with its landmark's number, for Page Down and Up.
    std::string Said(const Words& words) const;
    std::string SaidInFull(const Words& words) const;
    std::string SaidAsLandmark(std::size_t landmark, const Words& words) const;

private:
    std::string Step(std::int64_t by, const Words& words);
    std::string ToLandmark(bool forward, const Words& words);
    std::string Point(const Words& words, bool withXY) const;
    std::string Names(const Words& words) const;
    const Landmark* LandmarkHere() const;

    const Curve* curve_;
    std::vector<CurveSample> samples_;
    std::vector<Landmark> landmarks_;
    std::size_t index_ = 0;
};

// The landmark's names, in their order, as a list in `words`' language:
// "start of the curve, rightmost point, tip".
std::string NamesOf(const Landmark& landmark, const Words& words);

// `format` with %1 … %9 replaced by args, each once, in one pass.
std::string Fill(const std::string& format, const std::vector<std::string>& args);

} // namespace curves
