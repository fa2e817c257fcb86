/*
 * Paints a face pixel by pixel into raw RGB rows, compresses them with zlib and wraps the result
 * in PNG chunks. The picture depends on nothing but the id and the size, and no state is kept
 * between calls.
 */
#include "sandbox/Web/Avatar.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>

namespace Sandbox {
namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data, hence the joined
// string. `type` must have four characters.
void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    AppendBigEndian(png, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

struct Colour
{
    std::uint8_t R, G, B;
};

} // namespace

std::string AvatarPng(std::string_view uid, int size)
{
    // Bounds the work and the memory: at 512 the raw rows take 512 * 1537 = 786,944 bytes.
    size = std::clamp(size, 8, 512);
    static constexpr std::array<Colour, 6> backgrounds = {{{0x2E, 0x7D, 0x32},
                                                           {0x15, 0x65, 0xC0},
                                                           {0xAD, 0x14, 0x57},
                                                           {0xEF, 0x6C, 0x00},
                                                           {0x45, 0x27, 0xA0},
                                                           {0x00, 0x83, 0x8F}}};
    const auto background = backgrounds[std::hash<std::string_view>{}(uid) % backgrounds.size()];
    const Colour face{0xF5, 0xE6, 0xC8};
    const Colour features{0x3E, 0x27, 0x23};

    // Each row starts with its filter byte (0, none), then RGB pixels.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(size) * (1 + 3 * size));
    const double centre = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        raw += '\0';
        for (int x = 0; x < size; ++x) {
            // Offsets are fractions of the size, so the face keeps its proportions: at size 128
            // the centre is 63.5 and the face's radius about 42 pixels.
            const double dx = (x - centre) / size, dy = (y - centre) / size;
            const bool inFace = dx * dx + dy * dy < 0.33 * 0.33;
            // Taking the nearer of two mirrored centres tests both eyes at once. As y grows
            // downwards, adding 0.08 puts them above the middle.
            const double ex = std::min(std::abs(dx - 0.12), std::abs(dx + 0.12)), ey = dy + 0.08;
            const bool inEye = ex * ex + ey * ey < 0.045 * 0.045;
            // The mouth is a ring between radii 0.16 and 0.2, of which `dy > 0.1` leaves the lower
            // arc, a smile.
            const double mouth = dx * dx + (dy - 0.02) * (dy - 0.02);
            const bool inMouth = dy > 0.1 && mouth < 0.2 * 0.2 && mouth > 0.16 * 0.16;
            const auto colour = !inFace ? background : (inEye || inMouth) ? features : face;
            raw += static_cast<char>(colour.R);
            raw += static_cast<char>(colour.G);
            raw += static_cast<char>(colour.B);
        }
    }
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_SPEED);
    // `compress2` has put the real length into `compressedSize`; untrimmed, the spare bytes of the
    // bound would end up in the chunk.
    compressed.resize(compressedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(size));
    AppendBigEndian(header, static_cast<std::uint32_t>(size));
    // The explicit length is needed because the literal contains zero bytes, at the first of which
    // the string would otherwise end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace Sandbox
