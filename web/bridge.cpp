// What the page asks of the curves library, as plain C functions over the
// WebAssembly memory: the catalogue, a drawing as canvas pixels, its SVG
// document, the pixels of a sweep and a curve's sound. Strings and buffers
// stay valid until the next call of the same kind.
#include "catalogue.h"
#include "raster.h"
#include "sound.h"
#include "svg.h"

#include <cstdint>
#include <string>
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
// F1 is 1; shift adds 0x100.
EMSCRIPTEN_KEEPALIVE int sinuvel_key(int i) { return At(i).key.code | (At(i).key.shift ? 0x100 : 0); }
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

// Curve i's sound as a WAV file (its size is sinuvel_bytes_size()), or
// nullptr when its sweep faults.
EMSCRIPTEN_KEEPALIVE const char* sinuvel_wav(int i)
{
    std::vector<curves::Pixel> pixels;
    if (Checked([&] { pixels = curves::SweepPixels(At(i)); }))
        return nullptr;
    Bytes() = curves::WavFile(curves::SoundOf(pixels));
    return Bytes().data();
}

EMSCRIPTEN_KEEPALIVE int sinuvel_bytes_size() { return int(Bytes().size()); }

// Every pixel curve i's sweep plots, x then y, as int32; their number is
// sinuvel_sweep_count(), 0 when the sweep faults.
EMSCRIPTEN_KEEPALIVE const curves::Pixel* sinuvel_sweep(int i)
{
    if (Checked([&] { Swept() = curves::SweepPixels(At(i)); }))
        Swept().clear();
    return Swept().data();
}

EMSCRIPTEN_KEEPALIVE int sinuvel_sweep_count() { return int(Swept().size()); }

} // extern "C"
