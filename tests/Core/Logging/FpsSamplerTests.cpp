/*
 * Feeds a sampler with made-up frame times and checks both the text it shows and the summary lines
 * it sends to the real Logger, which therefore needs its key settings and a folder first.
 */
#include "Core/Logging/FpsSampler.h"
#include "Core/Logging/Logger.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(FpsSamplerTest, AveragesTheSamplesAndFollowsTheExtremesEveryFrame)
{
    TemporaryFolder folder;
    Platform::Settings settings;
    settings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
    settings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
    Logger::Init(folder.Path(), settings);
    std::vector<std::string> lines;
    const auto subscription = Logger::Subscribe([&](auto, const std::string& line) { lines.push_back(line); });

    std::vector<std::string> shown;
    FpsSampler sampler([&](const std::string& text) { shown.push_back(text); });
    sampler.StartFpsSnapsWithInterval(1, 0);
    // Only the second frame is due for a sample, so the average is (0 + 25) / 2 = 12.5. The third
    // still sets the highest value to 100, although it is never shown.
    sampler.OnFrame(1.0F / 50, 0.5);
    sampler.OnFrame(1.0F / 25, 1.5);
    sampler.OnFrame(1.0F / 100, 1.6);
    sampler.LogFpsAverage("table");
    // Logging clears the figures, so a second call without new frames has nothing to divide and
    // prints NaN.
    sampler.LogFpsAverage("again");
    Logger::Terminate();

    // The first sample comes from a sampler that has seen no frame yet, and lowers the average.
    EXPECT_THAT(shown, testing::ElementsAre("0 FPS", "25 FPS"));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], testing::EndsWith("Fps info for table:\nAverage: 12.5\nHighest:100\nLowest:25"));
    EXPECT_THAT(lines[1], testing::EndsWith("Fps info for again:\nAverage: NaN\nHighest:0\nLowest:0"));
}

} // namespace
