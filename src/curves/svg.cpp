#include "svg.h"

#include <cstdio>

namespace curves {

namespace {

std::string Hex(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xFFFFFF));
    return text;
}

// Text as XML character data.
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string SvgDocument(const Raster& raster, std::string_view title, std::string_view description)
{
    // stroke="none" is the default, written out: ImageMagick's own renderer
    // outlines every shape that does not say so.
    const std::string width = std::to_string(raster.Width());
    const std::string height = std::to_string(raster.Height());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                      + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height
                      + "\" shape-rendering=\"crispEdges\">" + "<title>" + Escaped(title) + "</title>"
                      + (description.empty() ? std::string() : "<desc>" + Escaped(description) + "</desc>")
                      + "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + Hex(kCreamRgb)
                      + "\" stroke=\"none\"/>";
    const std::vector<Run> runs = BlackRuns(raster);
    if (!runs.empty()) {
        // Each run a subpath moved to from the last one's corner: a third of
        // the size of a <rect> per run.
        svg += "<path fill=\"" + Hex(kBlackRgb) + "\" stroke=\"none\" d=\"";
        std::int32_t atX = 0, atY = 0;
        for (const Run& run : runs) {
            const std::string w = std::to_string(run.width);
            svg += 'm' + std::to_string(run.x - atX) + ' ' + std::to_string(run.y - atY) + 'h' + w + "v1h-" + w + 'z';
            atX = run.x;
            atY = run.y;
        }
        svg += "\"/>";
    }
    svg += "</svg>\n\n";
    return svg;
}

} // namespace curves
