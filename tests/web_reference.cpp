// The native half of the web page's test:
//   web_reference FOLDER: for every curve, into FOLDER, NAME.pixels, each
//     pixel its sweep plots as two little-endian int32 (x then y), from the
//     curves library as the program builds it. The page's own WebAssembly
//     build of the same source must match it sample for sample.
//   web_reference --panel WIDTH W1 H1 W2 H2 W3 H3 W4 H4: where the window
//     places its panel's controls for headings of those sizes (Label1 to
//     Label4): a line "x y width height" for each heading, then each button.
#include "catalogue.h"
#include "panel_layout.h"
#include "sound.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

int PrintPanel(char** numbers)
{
    const auto at = [numbers](int i) { return std::atoi(numbers[i]); };
    const qtlayer::layout::PanelLayout placed = qtlayer::layout::LayOutPanel(
        {{at(1), at(2)}, {at(3), at(4)}, {at(5), at(6)}, {at(7), at(8)}}, at(0));
    std::vector<QRect> controls(placed.labels.begin(), placed.labels.end());
    controls.insert(controls.end(), placed.buttons.begin(), placed.buttons.end());
    for (const QRect& r : controls)
        std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 11 && std::string(argv[1]) == "--panel")
        return PrintPanel(argv + 2);
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_reference FOLDER | web_reference --panel WIDTH W1 H1 W2 H2 W3 H3 W4 H4\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const curves::Curve& curve : curves::kCatalogue) {
        if (!Write(folder + '/' + curve.name + ".pixels", LittleEndian(curves::SweepPixels(curve))))
            return 1;
    }
    return 0;
}
