/*
 * Converts decibels to gain and works out a clip's length by walking the chunks of its WAVE bytes,
 * without decoding any sound.
 */
#include "Platform/Audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

// Reads the lowest byte first: 44 AC 00 00 gives 0xAC44, or 44100. The caller makes sure that four
// bytes are there.
std::uint32_t Little32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

float GainOf(float decibels)
{
    // Written as a negation so that NaN also gives silence.
    if (!(decibels > IAudio::SilentDecibels))
        return 0;
    // -20 dB gives 0.1; volumes above 0 dB are held at 1.
    return std::clamp(std::pow(10.f, decibels / 20), 0.f, 1.f);
}

std::optional<double> WaveLength(std::string_view bytes)
{
    constexpr std::size_t HeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    if (bytes.size() < HeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    for (std::size_t at = HeaderSize; at + ChunkHeaderSize <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Little32(bytes, at + 4);
        const std::size_t body = at + ChunkHeaderSize;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size())
            byteRate = Little32(bytes, body + 8);
        if (id == "data") {
            // The format chunk must come before the data, since its byte rate is the divisor.
            // 176400 bytes at 88200 per second last 2 seconds.
            if (byteRate == 0)
                return std::nullopt;
            // A file cut short plays for as long as its bytes last.
            const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
            return static_cast<double>(present) / byteRate;
        }
        // Chunks are padded to an even length, so a size of 5 advances by 6.
        at = body + static_cast<std::size_t>(size + (size & 1));
        if (size > bytes.size())
            break;
    }
    return std::nullopt;
}

} // namespace Platform
