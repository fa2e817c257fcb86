/*
 * Checks that GameVersionBase takes version and number from the Android section of a JSON record
 * and joins them with a dot, and that an unusable record gives zeros.
 */
#include "Packages/KvrBuild/GameVersionBase.h"
#include "Runtime/Console.h"

#include <gtest/gtest.h>

using Kvr::Build::GameVersionBase;

namespace {

TEST(GameVersionBaseTest, GivesTheAndroidPair)
{
    const GameVersionBase version(std::string(R"({"Ios": {"Version": "9", "Number": "9"},
        "Android": {"Version": "3.2.1", "Number": "405"}, "WebGL": {}, "Huawei": {}})"));
    EXPECT_EQ(version.BuildVersion(), "3.2.1");
    EXPECT_EQ(version.BuildNumber(), "405");
    EXPECT_EQ(version.Version(), "3.2.1.405");
}

TEST(GameVersionBaseTest, AMissingOrDamagedRecordReadsAsZeroAndIsReported)
{
    int reported = 0;
    // Adds one for an exception and zero for any other message, so unrelated console output does
    // not disturb the count.
    auto subscription = Runtime::Console::OnMessage().AddUntilRemoved(
        [&](const Runtime::ConsoleMessage& message) { reported += message.Type == Runtime::LogType::Exception; });
    for (const auto& resource : {std::optional<std::string>(), std::optional<std::string>("not json {")}) {
        const GameVersionBase version(resource);
        EXPECT_EQ(version.BuildVersion(), "0");
        EXPECT_EQ(version.BuildNumber(), "0");
        EXPECT_EQ(version.Version(), "0.0");
    }
    // Two records were tried, one absent and one malformed, hence two reports.
    subscription.Reset();
    EXPECT_EQ(reported, 2);
}

} // namespace
