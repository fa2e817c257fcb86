/*
 * Tests the ads model records, event arguments, logger and client options without a platform or
 * main loop. The record tests parse JSON, check which fields count as absent and compare the text
 * written back, so member order and the treatment of null are part of what they pin. The logger
 * tests listen to the console, since that is where the logger's output can be seen. The last test
 * follows switches into the native options object, which exists only after an implementation is
 * chosen.
 */
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Console.h"

#include <gtest/gtest.h>

namespace Corvane::Ads {
namespace {

TEST(AdRecords, LoadedDetailsCountAsAbsentOnlyWithoutAnyContent)
{
    // An empty object still yields a record, one whose IsNull is true; an absent text below yields
    // no record at all. An empty slot name counts as content, because presence is tested and not
    // length.
    EXPECT_TRUE(LoadedAdDetails::CreateFromJson("{}")->IsNull());
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(R"({"Revenue":0.25})")->IsNull());
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(R"({"SlotName":""})")->IsNull());
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(std::nullopt).has_value());
    // Valid JSON whose root is not an object throws instead of giving an empty record.
    EXPECT_THROW(LoadedAdDetails::CreateFromJson("[1]"), Runtime::FormatException);

    // The unknown key is dropped, absent texts are written as null and absent numbers as 0. The
    // order of the members is fixed, whatever the input had.
    const auto details = LoadedAdDetails::CreateFromJson(R"({"SlotName":"lobby","LineItemId":7,"Unknown":1})");
    EXPECT_EQ(details->ToString(),
              R"({"SlotName":"lobby","SlotType":null,"CreativeType":null,"LineItemId":7,"CreativeId":0,)"
              R"("ProviderId":null,"Network":null,"AdGroupId":null,"AdUnitId":null,"Revenue":0,"CurrencyType":null})");
}

TEST(AdRecords, LifeCycleDetailsDropEmptyMembersWhenParsedOnTheirOwn)
{
    // An empty text and an empty list both become absent here, so ToString has nothing left to
    // write. ReadAsSent below keeps the empty text as it came.
    const auto empty = AdLifeCycleCallbackDetails::CreateFromJson(R"({"ErrorCode":"","NetworkResponses":[]})");
    EXPECT_FALSE(empty->ErrorCode.has_value());
    EXPECT_FALSE(empty->NetworkResponses.has_value());
    EXPECT_TRUE(empty->IsNull());
    EXPECT_EQ(empty->ToString(), "{}");

    const auto asSent = AdLifeCycleCallbackDetails::ReadAsSent(R"({"ErrorCode":""})");
    EXPECT_EQ(asSent.ErrorCode, "");

    // The second response has no latency and is written without one: this record leaves absent
    // members out, unlike LoadedAdDetails, which writes null or 0.
    const auto failed = AdLifeCycleCallbackDetails::CreateFromJson(
        R"({"ErrorCode":"3","NetworkResponses":[{"NetworkName":"a","Latency":12},{"NetworkName":"b"}]})");
    EXPECT_FALSE(failed->IsNull());
    EXPECT_EQ(failed->ToString(),
              R"({"ErrorCode":"3","NetworkResponses":[{"NetworkName":"a","Latency":12},{"NetworkName":"b"}]})");
}

TEST(AdRecords, ImpressionDataNeedsAnObjectWithBothDetailTexts)
{
    struct Case
    {
        const char* Data;
        bool Parsed;
    };
    // Both detail members are texts that themselves hold JSON, hence the escaped quotes. The
    // second case has a readable impression text but no revenue text, and then neither detail is
    // given out.
    const Case cases[] = {
        {R"([1,2])", false},
        {R"({"impressionDetails":"{}"})", false},
        {"not json", false},
        {R"({"impressionDetails":"{\"slotName\":\"lobby\"}","revenueDetails":"{\"revenue\":0.5}"})", true},
    };
    for (const Case& c : cases) {
        const AdImpressionData data{std::optional<std::string>(c.Data)};
        EXPECT_EQ(data.GetAdImpressionDetails().has_value(), c.Parsed) << c.Data;
        EXPECT_EQ(data.GetAdRevenueDetails().has_value(), c.Parsed) << c.Data;
        EXPECT_EQ(AdImpressionData::IsImpressionDataNull(c.Data), !c.Parsed) << c.Data;
    }
    // Index 3 is the one case that parses; inserting a case before it would shift the index and
    // dereference an empty optional.
    const AdImpressionData data{std::optional<std::string>(cases[3].Data)};
    EXPECT_EQ(data.GetAdImpressionDetails()->slotName, "lobby");
    EXPECT_DOUBLE_EQ(data.GetAdRevenueDetails()->revenue, 0.5);
}

TEST(AdRecords, StoredImpressionDetailsReadBackAsWritten)
{
    AdImpressionDetails details;
    details.impressionId = "i-1";
    details.slotName = "banner_lobby";
    details.attemptDate = "2026-12-28";
    // The fields left unset must survive the round trip as absent and not turn into empty texts,
    // which the network check confirms.
    const auto back = AdImpressionDetails::CreateFromJson(details.ToString());
    EXPECT_EQ(back->ToString(), details.ToString());
    EXPECT_EQ(back->slotName, "banner_lobby");
    EXPECT_FALSE(back->network.has_value());
}

TEST(AdEventArgs, EmptySurfaceAndStageAreStoredAsAbsentExceptForPlacements)
{
    // Braces are needed: with parentheses this line would declare a function instead of creating
    // an object.
    const AdEventArgs args{std::string(), std::string()};
    EXPECT_FALSE(args.SurfaceName.has_value());
    EXPECT_FALSE(args.Stage.has_value());
    EXPECT_EQ(DAPEventArgs(std::string()).SurfaceName, "");

    const RewardedAdEventArgs rewarded("lobby", "imp", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(rewarded.DidReceiveCredit());
    EXPECT_EQ(rewarded.ImpressionId(), "imp");
}

class AdLoggerTest : public testing::Test
{
protected:
    AdLoggerTest()
    {
        _subscription = Runtime::Console::OnMessage().Add(
            [this](const Runtime::ConsoleMessage& message) { _lines.push_back(message.Text); });
    }
    ~AdLoggerTest() override
    {
        // The callback captures this, so it has to be removed before the lines it appends to are
        // destroyed. The reset keeps one test's level and tag from reaching the next.
        Runtime::Console::OnMessage().Remove(_subscription);
        AdLogger::Reset();
    }

    std::vector<std::string> _lines;
    Runtime::SubscriptionId _subscription;
};

TEST_F(AdLoggerTest, WritesOnlyUpToItsLevelWithTheImplementationTag)
{
    // Before any session variables are set, Info is already written and the tag is empty.
    AdLogger::Info("starting");
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0], "[] starting");

    // At level Warning the info and trace lines are dropped, while the warning and the more severe
    // error pass.
    AdLogger::SetSessionVariables(AdLogger::LogLevel::Warning, Implementation::Native);
    AdLogger::Info("info");
    AdLogger::Trace("trace");
    AdLogger::Warning("warning");
    AdLogger::Error("error");
    EXPECT_EQ(_lines, (std::vector<std::string>{"[] starting", "[Native] warning", "[Native] error"}));

    AdLogger::SetSessionVariables(AdLogger::LogLevel::None, Implementation::Native);
    AdLogger::Error("silent");
    EXPECT_EQ(_lines.size(), 3u);

    AdLogger::SetSessionVariables(AdLogger::LogLevel::Trace, Implementation::Native);
    // Parameters are joined with commas exactly as given; the quotes around lobby come from the
    // caller.
    AdLogger::Trace("NativeInterface", "show", {"\"lobby\"", "1"});
    EXPECT_EQ(_lines.back(), "implementation=Native class=NativeInterface method=show params=[\"lobby\",1]");
}

} // namespace
} // namespace Corvane::Ads

#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"

namespace Corvane::Ads {
namespace {

TEST(AdClientConfigOptions, SwitchesReachTheNativeOptionsOnlyOnceTheImplementationIsSet)
{
    AdClientConfigOptions options;
    // Set before there is a native object, the switch has to be remembered and handed over by
    // SetImplementation. The one set after it must reach the native object directly.
    options.SetNetworksTestModeEnabled(true);
    EXPECT_FALSE(options.IsNative());
    EXPECT_FALSE(options.RawImplementation());

    options.SetImplementation(Implementation::Native);
    ASSERT_TRUE(options.IsNative());
    EXPECT_TRUE(options.RawImplementation()->NetworksTestModeEnabled());
    options.SetDevelopmentModeEnabled(true);
    EXPECT_TRUE(options.RawImplementation()->DevelopmentModeEnabled());
    EXPECT_EQ(options.ToString(), "developmentModeEnabled = True standInAdLoadEnabled = False "
                                  "continueLoadingI12Enabled = False automatedInAppPurchaseTrackingEnabled = False "
                                  "networksTestModeEnabled = True");
}

} // namespace
} // namespace Corvane::Ads
