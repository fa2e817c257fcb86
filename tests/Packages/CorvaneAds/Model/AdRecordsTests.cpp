/*
 * Checks how the ad records read JSON, write it back and decide that they hold nothing. The record
 * types differ in their treatment of empty and missing members, so each has its own test. Absence
 * shows up in two ways: as an empty optional, or as a record whose IsNull is true.
 */
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

namespace Corvane::Ads {
namespace {

TEST(AdRecords, LoadedDetailsCountAsAbsentOnlyWithoutAnyContent)
{
    // An empty object still yields a record, but one that counts as null. A missing text yields no
    // record at all, and an array is a format error.
    EXPECT_TRUE(LoadedAdDetails::CreateFromJson("{}")->IsNull());
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(R"({"Revenue":0.25})")->IsNull());
    // The empty text counts as content, because the member was present.
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(R"({"SlotName":""})")->IsNull());
    EXPECT_FALSE(LoadedAdDetails::CreateFromJson(std::nullopt).has_value());
    EXPECT_THROW(LoadedAdDetails::CreateFromJson("[1]"), Runtime::FormatException);

    const auto details = LoadedAdDetails::CreateFromJson(R"({"SlotName":"lobby","LineItemId":7,"Unknown":1})");
    // All known members are written: missing texts as null, missing numbers as 0. The unknown
    // member is dropped.
    EXPECT_EQ(details->ToString(),
              R"({"SlotName":"lobby","SlotType":null,"CreativeType":null,"LineItemId":7,"CreativeId":0,)"
              R"("ProviderId":null,"Network":null,"AdGroupId":null,"AdUnitId":null,"Revenue":0,"CurrencyType":null})");
}

TEST(AdRecords, LifeCycleDetailsDropEmptyMembersWhenParsedOnTheirOwn)
{
    // Here an empty text and an empty list are turned into absent members, so the record counts as
    // null and writes itself as "{}".
    const auto empty = AdLifeCycleCallbackDetails::CreateFromJson(R"({"ErrorCode":"","NetworkResponses":[]})");
    EXPECT_FALSE(empty->ErrorCode.has_value());
    EXPECT_FALSE(empty->NetworkResponses.has_value());
    EXPECT_TRUE(empty->IsNull());
    EXPECT_EQ(empty->ToString(), "{}");

    // ReadAsSent does no such tidying, so the empty error code survives and remains
    // distinguishable from a missing one.
    const auto asSent = AdLifeCycleCallbackDetails::ReadAsSent(R"({"ErrorCode":""})");
    EXPECT_EQ(asSent.ErrorCode, "");

    const auto failed = AdLifeCycleCallbackDetails::CreateFromJson(
        R"({"ErrorCode":"3","NetworkResponses":[{"NetworkName":"a","Latency":12},{"NetworkName":"b"}]})");
    EXPECT_FALSE(failed->IsNull());
    // Unlike the loaded details, absent members are omitted when written: the second response has
    // no latency and none appears.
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
    // Both detail texts are JSON strings inside the outer JSON. If one is missing neither is
    // available, and unreadable input gives empty results without an exception.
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
    // Takes the last row by index, so this depends on the order of the table above.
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
    const auto back = AdImpressionDetails::CreateFromJson(details.ToString());
    // Compares the complete text, so members that were never set have to survive the round trip as
    // well.
    EXPECT_EQ(back->ToString(), details.ToString());
    EXPECT_EQ(back->slotName, "banner_lobby");
    EXPECT_FALSE(back->network.has_value());
}

} // namespace
} // namespace Corvane::Ads
