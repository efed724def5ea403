/*
 * Turns a raster into the bytes of a two-colour PNG, and texts into chunks that can go in it.
 * PngFile packs the rows into bits, has Deflated compress them, frames the result as a zlib stream
 * and passes each part to Chunk, which adds its length and CRC. Deflated looks for repeated bytes
 * and writes what it finds through PutMatch and PutSymbol into a Bits buffer. PNG fixes the order
 * of the calls to Chunk: IHDR first, PLTE before IDAT, IEND last.
 */
#include "png.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace curves {
namespace {

// CRC-32 from `from` to the end, one table lookup a byte, so that Chunk can check what it has just
// appended without copying it.
std::uint32_t Crc(const std::string& bytes, std::size_t from)
{
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = kTable[(c ^ std::uint8_t(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Highest byte first, as PNG and zlib store integers: 258 becomes 00 00 01 02.
void Put32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(value >> shift));
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, std::uint32_t(data.size()));
    // Taken after the length is written, because a chunk's CRC covers its type and data but not
    // its length.
    const std::size_t from = out.size();
    out.append(type, 4);
    out += data;
    Put32(out, Crc(out, from));
}

// Bits as deflate packs them: the first in the lowest bit of each byte.
class Bits {
public:
    void Put(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            // used_ counts the bits taken in the last byte; at 0 that byte is full or there is
            // none yet. A new byte starts at zero, so the bits left over at the end of the stream
            // are zero.
            if (used_ == 0)
                bytes_.push_back(0);
            bytes_.back() = char(std::uint8_t(bytes_.back()) | (((value >> i) & 1) << used_));
            used_ = (used_ + 1) & 7;
        }
    }
    // A Huffman code, its first bit its highest.
    void PutCode(std::uint32_t code, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            Put((code >> i) & 1, 1);
    }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
    int used_ = 0;
};

// The fixed Huffman code of a literal, a length or the end.
void PutSymbol(Bits& bits, int symbol)
{
    // Shorter codes go to 256 to 279: the end, 256, is seven zero bits, while the longest match,
    // 285, is 0xC5 in eight.
    if (symbol < 144)
        bits.PutCode(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.PutCode(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.PutCode(symbol - 256, 7);
    else
        bits.PutCode(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Searches down from the largest base, then writes the remainder as extra bits. Length 20 at
// distance 30 gives l = 12, so symbol 269 with 1 in two bits, then d = 9 with 5 in three bits.
// Starting at the top also gives length 258 its own symbol, 285, rather than 227 plus 31.
void PutMatch(Bits& bits, int length, int distance)
{
    int l = 28;
    while (kLengthBase[std::size_t(l)] > length)
        --l;
    PutSymbol(bits, 257 + l);
    bits.Put(std::uint32_t(length - kLengthBase[std::size_t(l)]), kLengthExtra[std::size_t(l)]);
    int d = 29;
    while (kDistanceBase[std::size_t(d)] > distance)
        --d;
    bits.PutCode(std::uint32_t(d), 5);
    bits.Put(std::uint32_t(distance - kDistanceBase[std::size_t(d)]), kDistanceExtra[std::size_t(d)]);
}

// One final block of fixed Huffman codes, each match the longest of the
// few last places with the same three bytes.
std::string Deflated(const std::vector<std::uint8_t>& data)
{
    constexpr int kWindow = 32768, kMaxLength = 258, kTries = 32, kHashBits = 15;
    const int size = int(data.size());
    std::vector<int> head(std::size_t(1) << kHashBits, -1), previous(std::size_t(size), -1);
    const auto hash = [&](int at) {
        return ((data[std::size_t(at)] << 10) ^ (data[std::size_t(at) + 1] << 5) ^ data[std::size_t(at) + 2])
               & ((1 << kHashBits) - 1);
    };
    // Puts a place at the front of its hash's chain: head holds the newest place, previous the one
    // before it, -1 the end. The last two bytes have no three-byte hash and are left out.
    const auto insert = [&](int at) {
        if (at + 2 < size) {
            const int h = hash(at);
            previous[std::size_t(at)] = head[std::size_t(h)];
            head[std::size_t(h)] = at;
        }
    };
    Bits bits;
    bits.Put(1, 1);
    bits.Put(1, 2);
    int at = 0;
    while (at < size) {
        int best = 0, distance = 0;
        if (at + 2 < size) {
            int candidate = head[std::size_t(hash(at))];
            // The chain runs from near to far, so the first place beyond the window ends the
            // search; kTries bounds the time spent on long chains.
            for (int tries = 0; candidate >= 0 && at - candidate <= kWindow && tries < kTries; ++tries) {
                int length = 0;
                // The match may run past `at` into the bytes it is itself producing, which deflate
                // allows: a long run of zeros becomes one literal, then matches at distance 1.
                while (length < kMaxLength && at + length < size
                       && data[std::size_t(candidate + length)] == data[std::size_t(at + length)])
                    ++length;
                // Strictly longer, so that among equal lengths the nearest place wins.
                if (length > best) {
                    best = length;
                    distance = at - candidate;
                }
                candidate = previous[std::size_t(candidate)];
            }
        }
        // Different bytes can share a hash, so a candidate may match for fewer than three bytes,
        // the least deflate can encode.
        if (best >= 3) {
            PutMatch(bits, best, distance);
            // Places inside the match are entered too, so later data can match from the middle of
            // it.
            for (int i = 0; i < best; ++i)
                insert(at + i);
            at += best;
        } else {
            PutSymbol(bits, data[std::size_t(at)]);
            insert(at);
            ++at;
        }
    }
    PutSymbol(bits, 256);
    return bits.Bytes();
}

// Adler-32, which zlib wants over the uncompressed bytes. Reducing at each step keeps both sums
// below 65521, so each fits its 16 bits; no data gives 1.
std::uint32_t Adler(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

} // namespace

std::string PngTexts(const std::string& language, const std::string& title, const std::string& description)
{
    // The keyword and its end, no compression (its flag and method), the
    // tag and its end, no translated keyword but its end, the text.
    std::string chunks;
    for (const auto& [keyword, text] : {std::pair{"Title", &title}, std::pair{"Description", &description}})
        if (!text->empty())
            Chunk(chunks, "iTXt",
                  std::string(keyword) + std::string("\0\0\0", 3) + language + std::string("\0\0", 2) + *text);
    return chunks;
}

std::string PngFile(const Raster& raster, const std::string& texts)
{
    const std::int32_t width = raster.Width(), height = raster.Height();
    const std::size_t rowBytes = (std::size_t(width) + 7) / 8;
    // Colour 0 is the first pixel's; the other colour's pixels set their bit.
    const bool firstBlack = width > 0 && height > 0 && raster.IsBlack(0, 0);
    std::vector<std::uint8_t> rows;
    rows.reserve(std::size_t(height) * (rowBytes + 1));
    for (std::int32_t y = 0; y < height; ++y) {
        // Each row begins with its filter type, 0 for none, which is why the reserve counts one
        // byte more than rowBytes.
        rows.push_back(0);
        const std::size_t start = rows.size();
        rows.resize(start + rowBytes, 0);
        // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in the row's second byte.
        for (std::int32_t x = 0; x < width; ++x)
            if (raster.IsBlack(x, y) != firstBlack)
                rows[start + std::size_t(x >> 3)] |= std::uint8_t(0x80 >> (x & 7));
    }

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, std::uint32_t(width));
    Put32(header, std::uint32_t(height));
    // Bit depth 1, colour type 3 (palette), then the standard compression and filter methods and
    // no interlacing. The explicit length keeps the zero bytes.
    header += std::string("\x01\x03\x00\x00\x00", 5);
    Chunk(out, "IHDR", header);
    std::string palette;
    for (const std::uint32_t rgb : firstBlack ? std::array{kBlackRgb, kCreamRgb} : std::array{kCreamRgb, kBlackRgb})
        for (int shift = 16; shift >= 0; shift -= 8)
            palette.push_back(char(rgb >> shift));
    Chunk(out, "PLTE", palette);
    std::string density;
    Put32(density, std::uint32_t(kDotsPerMetre));
    Put32(density, std::uint32_t(kDotsPerMetre));
    density.push_back('\x01');
    Chunk(out, "pHYs", density);
    // The zlib header, for deflate with a 32K window, matching kWindow.
    std::string compressed("\x78\x01", 2);
    compressed += Deflated(rows);
    Put32(compressed, Adler(rows));
    Chunk(out, "IDAT", compressed);
    out += texts;
    Chunk(out, "IEND", "");
    return out;
}

} // namespace curves
