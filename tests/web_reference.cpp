// The native half of the web page's test: for every curve, into FOLDER,
// NAME.pixels, each pixel its sweep plots as two little-endian int32 (x then
// y), from the curves library as the program builds it. The page's own
// WebAssembly build of the same source must match it sample for sample.
#include "catalogue.h"
#include "sound.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        std::fprintf(stderr, "web_reference: cannot write %s\n", path.c_str());
    return bool(out);
}

std::string LittleEndian(const std::vector<curves::Pixel>& pixels)
{
    std::string bytes;
    bytes.reserve(pixels.size() * 8);
    for (const curves::Pixel p : pixels)
        for (const std::int32_t v : {p.x, p.y})
            for (int i = 0; i < 4; ++i)
                bytes += char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_reference FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const curves::Curve& curve : curves::kCatalogue) {
        if (!Write(folder + '/' + curve.name + ".pixels", LittleEndian(curves::SweepPixels(curve))))
            return 1;
    }
    return 0;
}
