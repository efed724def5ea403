#include "braille.h"

#include <cstdint>
#include <vector>

namespace curves {

namespace {

constexpr int kCellsAcross = 40;
constexpr int kDotsAcross = 2 * kCellsAcross;

// The dot each of `pixels` columns (or rows) falls in, `dots` of them: dot i
// covers ⌊pixels·i/dots⌋ up to ⌊pixels·(i+1)/dots⌋ − 1.
std::vector<int> DotOf(std::int32_t pixels, int dots)
{
    std::vector<int> dot(std::size_t(pixels > 0 ? pixels : 0));
    for (int i = 0; i < dots; ++i)
        for (std::int64_t p = std::int64_t(pixels) * i / dots; p < std::int64_t(pixels) * (i + 1) / dots; ++p)
            dot[std::size_t(p)] = i;
    return dot;
}

// The raised dots, kDotsAcross × `rows`, row after row.
std::vector<bool> Dots(const Raster& raster, int rows)
{
    const std::vector<int> column = DotOf(raster.Width(), kDotsAcross);
    const std::vector<int> row = DotOf(raster.Height(), rows);
    std::vector<bool> raised(std::size_t(kDotsAcross * rows));
    for (std::int32_t y = 0; y < raster.Height(); ++y)
        for (std::int32_t x = 0; x < raster.Width(); ++x)
            if (raster.IsBlack(x, y))
                raised[std::size_t(row[std::size_t(y)] * kDotsAcross + column[std::size_t(x)])] = true;
    return raised;
}

// Each cell's pattern, cells across × lines, from the bit each of its dots
// sets: bit[column][row] for the cell's two columns of `high` dots.
template <int high>
std::vector<unsigned> Cells(const Raster& raster, int lines, const unsigned (&bit)[2][high])
{
    const std::vector<bool> raised = Dots(raster, lines * high);
    std::vector<unsigned> cells(std::size_t(kCellsAcross * lines));
    for (int line = 0; line < lines; ++line)
        for (int cell = 0; cell < kCellsAcross; ++cell)
            for (int c = 0; c < 2; ++c)
                for (int r = 0; r < high; ++r)
                    if (raised[std::size_t((line * high + r) * kDotsAcross + cell * 2 + c)])
                        cells[std::size_t(line * kCellsAcross + cell)] |= bit[c][r];
    return cells;
}

} // namespace

std::string UnicodeBraille(const Raster& raster)
{
    // Dots 1, 2, 3, 7 down the left, 4, 5, 6, 8 down the right.
    constexpr unsigned kBits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
    constexpr int kLines = 20;
    const std::vector<unsigned> cells = Cells(raster, kLines, kBits);
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        for (int cell = 0; cell < kCellsAcross; ++cell) {
            // U+2800 + the pattern, in UTF-8.
            const unsigned pattern = cells[std::size_t(line * kCellsAcross + cell)];
            text += char(0xE2);
            text += char(0xA0 | (pattern >> 6));
            text += char(0x80 | (pattern & 0x3F));
        }
        text += '\n';
    }
    return text;
}

std::string BrailleAscii(const Raster& raster)
{
    // Dots 1, 2, 3 down the left, 4, 5, 6 down the right; the ASCII of
    // each pattern, dot 1 its lowest bit.
    constexpr unsigned kBits[2][3] = {{0x01, 0x02, 0x04}, {0x08, 0x10, 0x20}};
    constexpr char kAscii[] = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";
    static_assert(sizeof kAscii == 64 + 1);
    constexpr int kLines = 25;
    const std::vector<unsigned> cells = Cells(raster, kLines, kBits);
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        for (int cell = 0; cell < kCellsAcross; ++cell)
            text += kAscii[cells[std::size_t(line * kCellsAcross + cell)]];
        text += "\r\n";
    }
    text += '\f';
    return text;
}

} // namespace curves
