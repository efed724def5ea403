// What the page asks of the curves library, as plain C functions over the
// WebAssembly memory: the catalogue, the command table, a drawing as canvas pixels, its SVG
// document, the pixels of a sweep and a curve's sound. Strings and buffers
// stay valid until the next call of the same kind.
#include "catalogue.h"
#include "commands.h"
#include "raster.h"
#include "sound.h"
#include "svg.h"

#include <cstdint>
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

// The surface as a canvas's RGBA bytes.
std::vector<std::uint8_t>& Rgba()
{
    static std::vector<std::uint8_t> rgba(std::size_t(curves::kSurfaceWidth) * curves::kSurfaceHeight * 4);
    return rgba;
}

const curves::Curve& At(int index)
{
    return curves::kCatalogue[std::size_t(index) % curves::kCurveCount];
}

const curves::Command& Command(int index)
{
    return curves::kCommands[std::size_t(index) % curves::kCommandCount];
}

// A key as KeyboardEvent.key names it, Shift and Ctrl aside.
const char* BrowserKey(curves::Key::Code code)
{
    using Key = curves::Key;
    static constexpr const char* kFunctionKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                    "F7", "F8", "F9", "F10", "F11", "F12"};
    switch (code) {
    case Key::F1: case Key::F2: case Key::F3: case Key::F4: case Key::F5: case Key::F6:
    case Key::F7: case Key::F8: case Key::F9: case Key::F10: case Key::F11: case Key::F12:
        return kFunctionKeys[code - Key::F1];
    case Key::Right: return "ArrowRight";
    case Key::Left: return "ArrowLeft";
    case Key::Space: return " ";
    case Key::Escape: return "Escape";
    case Key::Insert: return "Insert";
    case Key::F16: return "F16";
    case Key::C: return "c";
    case Key::P: return "p";
    case Key::Q: return "q";
    case Key::S: return "s";
    }
    return "";
}

std::string& Bytes()
{
    static std::string bytes;
    return bytes;
}

std::vector<curves::Pixel>& Swept()
{
    static std::vector<curves::Pixel> pixels;
    return pixels;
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

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int sinuvel_curve_count() { return int(curves::kCurveCount); }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_name(int i) { return At(i).name; }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_equation(int i) { return At(i).equation; }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_title_format(int i) { return curves::TitleFormat(At(i)); }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_text_format() { return curves::kTextFormat; }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_parameter(int i) { return curves::ParameterName(At(i)); }
EMSCRIPTEN_KEEPALIVE double sinuvel_first(int i) { return curves::FirstValue(At(i)); }
EMSCRIPTEN_KEEPALIVE double sinuvel_step(int i) { return curves::StepOf(At(i)); }
EMSCRIPTEN_KEEPALIVE int sinuvel_last_in_pi(int i) { return int(curves::LastInPi(At(i))); }
EMSCRIPTEN_KEEPALIVE int sinuvel_polar(int i) { return At(i).id.family == curves::Family::Polar; }
EMSCRIPTEN_KEEPALIVE int sinuvel_number(int i) { return At(i).id.number; }
// The command table: each command's name ("polaire-2", "next", "copy"…),
// its key as a browser's KeyboardEvent.key names it, with Shift and Ctrl, its
// title's English source text under "commands" (nullptr for a curve, whose
// title is its own) and the panel index of the curve it draws, or -1.
EMSCRIPTEN_KEEPALIVE int sinuvel_command_count() { return int(curves::kCommandCount); }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_name(int i) { return curves::NameOf(Command(i)); }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_key(int i) { return BrowserKey(curves::KeyOf(Command(i)).code); }
EMSCRIPTEN_KEEPALIVE int sinuvel_command_shift(int i) { return curves::KeyOf(Command(i)).shift; }
EMSCRIPTEN_KEEPALIVE int sinuvel_command_control(int i) { return curves::KeyOf(Command(i)).control; }
EMSCRIPTEN_KEEPALIVE const char* sinuvel_command_title(int i) { return Command(i).title; }
EMSCRIPTEN_KEEPALIVE int sinuvel_command_curve(int i)
{
    const curves::Curve* curve = Command(i).curve;
    return curve ? int(curves::IndexOf(*curve)) : -1;
}
EMSCRIPTEN_KEEPALIVE int sinuvel_surface_width() { return curves::kSurfaceWidth; }
EMSCRIPTEN_KEEPALIVE int sinuvel_surface_height() { return curves::kSurfaceHeight; }

// Draws curve i on the surface; its fault's message, or nullptr.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_draw(int i)
{
    curves::Raster& raster = Surface();
    return Checked([&] { curves::Draw(raster, At(i)); });
}

// The surface as RGBA, row after row.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinuvel_rgba()
{
    const curves::Raster& raster = Surface();
    std::uint8_t* out = Rgba().data();
    for (const std::uint8_t black : raster.Pixels()) {
        const std::uint32_t rgb = black ? curves::kBlackRgb : curves::kCreamRgb;
        *out++ = std::uint8_t(rgb >> 16);
        *out++ = std::uint8_t(rgb >> 8);
        *out++ = std::uint8_t(rgb);
        *out++ = 0xFF;
    }
    return Rgba().data();
}

// The surface's SVG document with that title (UTF-8); its size is
// sinuvel_bytes_size().
EMSCRIPTEN_KEEPALIVE const char* sinuvel_svg(const char* title)
{
    Bytes() = curves::SvgDocument(Surface(), title);
    return Bytes().data();
}

// Curve i's sound as a WAV file (its size is sinuvel_bytes_size()): of the
// pixels plotted before a fault, where its sweep faults, as its drawing.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_wav(int i)
{
    Bytes() = curves::WavFile(curves::SoundOf(curves::SweepPixels(At(i))));
    return Bytes().data();
}

EMSCRIPTEN_KEEPALIVE int sinuvel_bytes_size() { return int(Bytes().size()); }

// Every pixel curve i's sweep plots, x then y, as int32; their number is
// sinuvel_sweep_count(); those before a fault, where the sweep faults.
EMSCRIPTEN_KEEPALIVE const curves::Pixel* sinuvel_sweep(int i)
{
    Swept() = curves::SweepPixels(At(i));
    return Swept().data();
}

EMSCRIPTEN_KEEPALIVE int sinuvel_sweep_count() { return int(Swept().size()); }

} // extern "C"
