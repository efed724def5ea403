// What the page asks of the curves library, as plain C functions over the
// WebAssembly memory: the catalogue, the command table, the panel's layout, a
// drawing as canvas pixels, its PNG and SVG files and braille, the pixels of
// a sweep, a curve's sound, its description and landmarks. Strings stay
// valid for good; each buffer is handed over as a View, valid until the next
// call of the same function.
#include "braille.h"
#include "catalogue.h"
#include "colours.h"
#include "commands.h"
#include "describe.h"
#include "explore.h"
#include "panel.h"
#include "png.h"
#include "raster.h"
#include "sound.h"
#include "svg.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <emscripten/emscripten.h>

namespace {

curves::Raster& Surface()
{
    static curves::Raster raster(curves::kSurfaceWidth, curves::kSurfaceHeight);
    return raster;
}

const curves::Curve& At(int index)
{
    return curves::kCatalogue[std::size_t(index) % curves::kCurveCount];
}

const curves::Command& Command(int index)
{
    return curves::kCommands[std::size_t(index) % curves::kCommandCount];
}

// The page's translation of an English source text of a context, from its
// Module.translate(context, source).
EM_JS(char*, PageTranslated, (const char* context, const char* source), {
    const translated = Module.translate(UTF8ToString(context), UTF8ToString(source));
    const size = lengthBytesUTF8(translated) + 1;
    const pointer = _malloc(size);
    stringToUTF8(translated, pointer, size);
    return pointer;
});

std::string PageTranslation(const char* context, const char* source)
{
    char* translated = PageTranslated(context, source);
    std::string text(translated);
    std::free(translated);
    return text;
}

// Key k of command i (wrapping, as indices do here).
curves::Key KeyAt(int i, int k)
{
    const std::span<const curves::Key> keys = curves::KeysOf(Command(i));
    return keys[std::size_t(k) % keys.size()];
}

const curves::MoveKey& MoveKeyAt(int k)
{
    return curves::kMoveKeys[std::size_t(k) % curves::kMoveKeys.size()];
}

// A key as KeyboardEvent.key names it, Shift and Ctrl aside.
const char* BrowserKey(curves::Key::Code code)
{
    using Key = curves::Key;
    static constexpr const char* kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                    "F7", "F8", "F9", "F10", "F11", "F12"};
    switch (code) {
    case Key::F1:
    case Key::F2:
    case Key::F3:
    case Key::F4:
    case Key::F5:
    case Key::F6:
    case Key::F7:
    case Key::F8:
    case Key::F9:
    case Key::F10:
    case Key::F11:
    case Key::F12:
        return kFunctionKeys[code - Key::F1];
    case Key::Right:
        return "ArrowRight";
    case Key::Left:
        return "ArrowLeft";
    case Key::Space:
        return " ";
    case Key::Escape:
        return "Escape";
    case Key::Insert:
        return "Insert";
    case Key::F16:
        return "F16";
    case Key::C:
        return "c";
    case Key::D:
        return "d";
    case Key::P:
        return "p";
    case Key::Q:
        return "q";
    case Key::S:
        return "s";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::PageUp:
        return "PageUp";
    case Key::PageDown:
        return "PageDown";
    case Key::Enter:
        return "Enter";
    }
    return "";
}

// A buffer as the page reads it: where its bytes start, and how many.
struct View {
    const void* data;
    std::int32_t size;
};

// Hands `value` to the page: kept, with its view, in statics of `Owner`'s
// own (the exported function that returns it), so that each stays valid
// until that function's next call.
template <auto Owner, class Buffer>
const View* Held(Buffer value)
{
    static Buffer kept;
    static View view;
    kept = std::move(value);
    view = {kept.data(), std::int32_t(kept.size() * sizeof(kept[0]))};
    return &view;
}

// The samples as Web Audio takes them: a channel after the other, each
// 16-bit value over its full scale.
std::vector<float> Planar(const std::vector<std::int16_t>& samples)
{
    constexpr float kFullScale = -float(std::numeric_limits<std::int16_t>::min());
    const std::size_t channels = curves::kSoundChannels;
    const std::size_t frames = samples.size() / channels;
    std::vector<float> planar(samples.size());
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c)
            planar[c * frames + f] = float(samples[f * channels + c]) / kFullScale;
    return planar;
}

// Runs a sweep, turning its fault into the message's English source text
// (translated by the page under "curves"); nullptr when it ran to its end.
template <class Run>
const char* Checked(Run run)
{
    try {
        run();
        return nullptr;
    } catch (const curves::FloatingPointError& fault) {
        return fault.what();
    }
}

// Exploring a curve: one cursor, on the curve last asked for. Its texts are
// in the page's language, as the page's `translate` gives the context
// "explore", numbers with the page's decimal point and minus sign.
std::unique_ptr<curves::Explorer>& Explored()
{
    static std::unique_ptr<curves::Explorer> explorer;
    return explorer;
}

curves::Words& ExploreWords()
{
    static curves::Words words{[](const char* source) { return PageTranslation("explore", source); }, {}};
    return words;
}

// The curve last asked of, swept once for all the page asks of it: its
// samples and landmarks, in an explorer on its first sample, and its
// description, made when first asked for. Kept until another curve is
// asked of.
struct SweptCurve {
    std::size_t index;
    curves::Explorer explorer;
    std::optional<curves::Description> description;
};

SweptCurve& Swept(int i)
{
    static std::unique_ptr<SweptCurve> swept;
    const std::size_t index = std::size_t(i) % curves::kCurveCount;
    if (!swept || swept->index != index)
        swept = std::make_unique<SweptCurve>(SweptCurve{index, curves::Explorer(At(i)), std::nullopt});
    return *swept;
}

const curves::Description& DescriptionOf(int i)
{
    SweptCurve& swept = Swept(i);
    if (!swept.description)
        swept.description = curves::Describe(At(i), swept.explorer.Samples(), swept.explorer.Landmarks());
    return *swept.description;
}

// The description's words: the page's texts under "describe", numbers with
// that decimal point and minus sign.
curves::Words DescribeWords(const char* decimalPoint, const char* minus)
{
    return {[](const char* source) { return PageTranslation("describe", source); }, {decimalPoint, minus}};
}

// An explorer's text, valid until the next one.
const char* Kept(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int sinuvel_curve_count()
{
    return int(curves::kCurveCount);
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_name(int i)
{
    return At(i).name;
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_equation(int i)
{
    return At(i).equation;
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_title_format(int i)
{
    return curves::TitleFormat(At(i));
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_text_format()
{
    return curves::kTextFormat;
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_parameter(int i)
{
    return curves::ParameterName(At(i));
}
EMSCRIPTEN_KEEPALIVE double sinuvel_first(int i)
{
    return curves::FirstValue(At(i));
}
EMSCRIPTEN_KEEPALIVE double sinuvel_step(int i)
{
    return curves::StepOf(At(i));
}
EMSCRIPTEN_KEEPALIVE int sinuvel_last_in_pi(int i)
{
    return int(curves::LastInPi(At(i)));
}
EMSCRIPTEN_KEEPALIVE int sinuvel_polar(int i)
{
    return At(i).id.family == curves::Family::Polar;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_number(int i)
{
    return At(i).id.number;
}
// The command table: each command's name ("polaire-2", "next", "copy"…),
// its keys (the first the one a person is told) as a browser's
// KeyboardEvent.key names them, with Shift and Ctrl, and the panel index of
// the curve it draws, or -1.
EMSCRIPTEN_KEEPALIVE int sinuvel_command_count()
{
    return int(curves::kCommandCount);
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_name(int i)
{
    return curves::NameOf(Command(i));
}
// Its title in English, translated under "commands"; a curve's is its own,
// nullptr here.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_title(int i)
{
    return Command(i).title;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_command_key_count(int i)
{
    return int(curves::KeysOf(Command(i)).size());
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_key(int i, int k)
{
    return BrowserKey(KeyAt(i, k).code);
}
EMSCRIPTEN_KEEPALIVE int sinuvel_command_shift(int i, int k)
{
    return KeyAt(i, k).shift;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_command_control(int i, int k)
{
    return KeyAt(i, k).control;
}
// The cursor's keys, as the command keys above, and each one's move, as
// sinuvel_explore_move takes it.
EMSCRIPTEN_KEEPALIVE int sinuvel_move_key_count()
{
    return int(curves::kMoveKeys.size());
}
EMSCRIPTEN_KEEPALIVE const char* sinuvel_move_key(int k)
{
    return BrowserKey(MoveKeyAt(k).key.code);
}
EMSCRIPTEN_KEEPALIVE int sinuvel_move_shift(int k)
{
    return MoveKeyAt(k).key.shift;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_move_control(int k)
{
    return MoveKeyAt(k).key.control;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_move_of(int k)
{
    return int(MoveKeyAt(k).move);
}
EMSCRIPTEN_KEEPALIVE int sinuvel_move_repeat()
{
    return int(curves::Move::Repeat);
}
EMSCRIPTEN_KEEPALIVE int sinuvel_command_curve(int i)
{
    const curves::Curve* curve = Command(i).curve;
    return curve ? int(curves::IndexOf(*curve)) : -1;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_surface_width()
{
    return curves::kSurfaceWidth;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_surface_height()
{
    return curves::kSurfaceHeight;
}

// Draws curve i on the surface; its fault's message, or nullptr.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_draw(int i)
{
    curves::Raster& raster = Surface();
    return Checked([&] { curves::Draw(raster, At(i)); });
}

// The surface as a canvas's RGBA bytes, row after row.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_rgba()
{
    const std::vector<std::uint8_t>& pixels = Surface().Pixels();
    static std::vector<std::uint8_t> rgba(pixels.size() * 4);
    static const View view = {rgba.data(), std::int32_t(rgba.size())};
    std::uint8_t* out = rgba.data();
    for (const std::uint8_t black : pixels) {
        const std::uint32_t rgb = black ? curves::kBlackRgb : curves::kCreamRgb;
        *out++ = std::uint8_t(rgb >> 16);
        *out++ = std::uint8_t(rgb >> 8);
        *out++ = std::uint8_t(rgb);
        *out++ = 0xFF;
    }
    return &view;
}

// The surface as the program's PNG file, with that title and description
// (UTF-8, none where empty) in the language of that tag.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_png(const char* title, const char* description, const char* language)
{
    return Held<sinuvel_png>(curves::PngFile(Surface(), curves::PngTexts(language, title, description)));
}

// The surface's SVG document with that title (UTF-8).
EMSCRIPTEN_KEEPALIVE const View* sinuvel_svg(const char* title, const char* description)
{
    return Held<sinuvel_svg>(curves::SvgDocument(Surface(), title, description));
}

// Curve i's long description in the page's language: its title as the page
// gives it, the texts as the page's `translate` translates them, numbers
// with that decimal point and minus sign.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_long_description(int i, const char* title, const char* decimalPoint,
                                                          const char* minus)
{
    return Held<sinuvel_long_description>(
        curves::LongSentence(title, DescriptionOf(i), DescribeWords(decimalPoint, minus)));
}

// Curve i's sound as a WAV file: of the pixels plotted before a fault, where
// its sweep faults, as its drawing.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_wav(int i)
{
    return Held<sinuvel_wav>(curves::WavFile(curves::SoundOf(curves::SweepPixels(At(i)))));
}

// The same sound's samples as float32, its channels one after the other.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_sound(int i)
{
    return Held<sinuvel_sound>(Planar(curves::SoundOf(curves::SweepPixels(At(i)))));
}

EMSCRIPTEN_KEEPALIVE int sinuvel_sound_rate()
{
    return curves::kSoundRate;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_sound_channels()
{
    return curves::kSoundChannels;
}

// Every pixel curve i's sweep plots, x then y, as int32; those before a
// fault, where the sweep faults.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_sweep(int i)
{
    return Held<sinuvel_sweep>(curves::SweepPixels(At(i)));
}

// The panel laid out for its headings' sizes, in the window's order
// ("carthésiennes", "Equations" over the Cartesian buttons, "Equations" over
// the polar ones, "polaires"), and its width: x, y, width and height as
// int32, of each heading in that order, then of each curve's button in panel
// order, then of the exit button.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_panel(int cartesianBottomWidth, int cartesianBottomHeight,
                                               int cartesianTopWidth, int cartesianTopHeight, int polarTopWidth,
                                               int polarTopHeight, int polarBottomWidth, int polarBottomHeight,
                                               int panelWidth)
{
    const curves::panel::Places places = curves::panel::Place({{cartesianBottomWidth, cartesianBottomHeight},
                                                               {cartesianTopWidth, cartesianTopHeight},
                                                               {polarTopWidth, polarTopHeight},
                                                               {polarBottomWidth, polarBottomHeight}},
                                                              panelWidth);
    std::vector<curves::panel::Rect> rects(places.headings.begin(), places.headings.end());
    rects.insert(rects.end(), places.buttons.begin(), places.buttons.end());
    rects.push_back(places.exit);
    return Held<sinuvel_panel>(std::move(rects));
}

// What the surface showing curve i is described as, its short sentence
// and what its keys do, as sinuvel_long_description gives its long one;
// the play key (Space) as the page names it.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_surface_description(int i, const char* title, const char* playKey,
                                                             const char* decimalPoint, const char* minus)
{
    const curves::Words words = DescribeWords(decimalPoint, minus);
    return Held<sinuvel_surface_description>(
        curves::SurfaceSentence(curves::ShortSentence(title, DescriptionOf(i), words), playKey, words));
}

// Curve i's landmarks, a line each: its sample's number (from 1, as the
// cursor says it), its names, parameter, x and y, tab-separated, in the
// page's words and numbers.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_landmark_rows(int i, const char* decimalPoint, const char* minus)
{
    const curves::Curve& curve = At(i);
    const curves::NumberStyle style{decimalPoint, minus};
    const curves::Explorer& explorer = Swept(i).explorer;
    std::string rows;
    for (const curves::Landmark& landmark : explorer.Landmarks()) {
        const std::string names = curves::NamesOf(landmark, ExploreWords());
        const curves::CurveSample& s = explorer.Samples()[landmark.index];
        const int decimals = curves::ValueDecimals(curve);
        rows += curves::Integer(std::int64_t(landmark.index) + 1, style) + '\t' + names + '\t'
                + curves::Decimal(s.parameter, curves::ParameterDecimals(curve), style) + '\t'
                + curves::Decimal(s.x, decimals, style) + '\t' + curves::Decimal(s.y, decimals, style) + '\n';
    }
    return Held<sinuvel_landmark_rows>(std::move(rows));
}

// The surface as Unicode braille (UTF-8) and as Braille ASCII, the bytes of
// the .txt and .brf files.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_braille()
{
    return Held<sinuvel_braille>(curves::UnicodeBraille(Surface()));
}

EMSCRIPTEN_KEEPALIVE const View* sinuvel_brf()
{
    return Held<sinuvel_brf>(curves::BrailleAscii(Surface()));
}

// Sweeps curve i and finds its landmarks, which its cursor, description and
// landmarks' table then share, ahead of the first of them.
EMSCRIPTEN_KEEPALIVE void sinuvel_prepare(int i)
{
    Swept(i);
}

// A cursor on curve i's first sample, its numbers written with that decimal
// point and minus sign; its count of samples, 0 for a curve that has none.
EMSCRIPTEN_KEEPALIVE int sinuvel_explore(int i, const char* decimalPoint, const char* minus)
{
    ExploreWords().numbers = {decimalPoint, minus};
    Explored() = std::make_unique<curves::Explorer>(Swept(i).explorer);
    return int(Explored()->Samples().size());
}

// Moves the cursor (curves::Move's values in their order) and returns what
// is said of it.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_explore_move(int move)
{
    const int last = int(curves::Move::Repeat);
    return Kept(Explored()->Apply(curves::Move(move < 0 || move > last ? last : move), ExploreWords()));
}

// What is said of the cursor's point where it stands.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_explore_said()
{
    return Kept(Explored()->Said(ExploreWords()));
}
EMSCRIPTEN_KEEPALIVE int sinuvel_explore_index()
{
    return int(Explored()->Index());
}
EMSCRIPTEN_KEEPALIVE int sinuvel_explore_column()
{
    return Explored()->Current().pixel.x;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_explore_row()
{
    return Explored()->Current().pixel.y;
}

// The cursor's sample as a tone, as sinuvel_sound's samples.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_explore_tone()
{
    return Held<sinuvel_explore_tone>(Planar(curves::ToneOf(Explored()->Current().pixel)));
}

// The curve's sound from the cursor on, as sinuvel_sound's samples, and the
// frame of the whole sound it starts at.
EMSCRIPTEN_KEEPALIVE const View* sinuvel_explore_sound()
{
    return Held<sinuvel_explore_sound>(Planar(Explored()->SoundFromCursor()));
}
EMSCRIPTEN_KEEPALIVE int sinuvel_explore_sound_frame()
{
    return int(Explored()->SoundFrame());
}

// The ring round the cursor's pixel: its radius and width in surface
// pixels, its colour as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int sinuvel_ring_radius()
{
    return curves::kRingRadius;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_ring_width()
{
    return curves::kRingWidth;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_ring_rgb()
{
    return int(curves::Rgb(curves::kRing));
}

// Moves the cursor to the sample sounding at that frame of the whole sound
// and returns what is said of it.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_explore_stop_at(int frame)
{
    return Kept(Explored()->StopAt(frame, ExploreWords()));
}

} // extern "C"
