/*
 * Builds small wave files in memory to check how their length is computed, and checks the
 * conversion of decibels to gains.
 */
#include "Platform/Audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Platform;

namespace {

std::string Little(std::uint32_t value, int bytes)
{
    // Lowest byte first, as wave files need: 8000 is 0x1F40 and becomes 40 1F 00 00.
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

/// A mono 16-bit wave of `samples` samples at 8000 Hz, with an extra chunk before its data.
std::string Wave(std::uint32_t samples, std::uint32_t declared)
{
    std::string format =
        Little(1, 2) + Little(1, 2) + Little(8000, 4) + Little(16000, 4) + Little(2, 2) + Little(16, 2);
    // The extra chunk declares 3 bytes but takes 4, since chunks are padded to an even size. A
    // reader that skips only 3 misses the data chunk.
    std::string body = "fmt " + Little(16, 4) + format + "LIST" + Little(3, 4) + "abc" + std::string(1, '\0') + "data" +
                       Little(declared, 4) + std::string(samples * 2, '\0');
    return "RIFF" + Little(static_cast<std::uint32_t>(body.size() + 4), 4) + "WAVE" + body;
}

TEST(AudioTest, TheLengthOfAWaveComesFromItsHeaderAndItsBytes)
{
    // 4000 samples of 2 bytes are 8000 bytes, at 16000 bytes per second half a second.
    EXPECT_DOUBLE_EQ(*WaveLength(Wave(4000, 8000)), 0.5);
    EXPECT_DOUBLE_EQ(*WaveLength(Wave(2000, 8000)), 0.25); // cut short
    for (const std::string& broken :
         {std::string(), std::string("RIFF"), Wave(10, 20).substr(0, 30), std::string("RIFF\x04\0\0\0WAVE", 12),
          std::string("OggS") + std::string(40, 'x')})
        EXPECT_FALSE(WaveLength(broken).has_value()) << broken.size();
}

TEST(AudioTest, DecibelsBecomeGains)
{
    EXPECT_FLOAT_EQ(GainOf(0), 1);
    EXPECT_NEAR(GainOf(-6), 0.501f, 0.001f);
    EXPECT_FLOAT_EQ(GainOf(IAudio::SilentDecibels), 0);
    // Gains stop at 1, so positive decibels do not amplify.
    EXPECT_FLOAT_EQ(GainOf(12), 1);
}

} // namespace
