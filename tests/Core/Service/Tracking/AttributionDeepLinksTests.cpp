/*
 * Checks how AttributionDeepLinks::GameLinkOf turns attribution parameters into an optional game
 * link, and what it logs on the way. JSON text is parsed into a parameter map, handed over by
 * pointer, and the result compared with the full link, so parameter order and percent-encoding
 * count too.
 */
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Service/Tracking/AttributionDeepLinks.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

// Returns the members by value, so they outlive the temporary parsed value.
Platform::JsonValue::Members Parameters(std::string_view json)
{
    return Platform::JsonValue::Parse(json).AsObject();
}

TEST(AttributionDeepLinksTest, MakesTheGamesLinkFromTheReferrerOrTheFirstPromotion)
{
    struct Case
    {
        std::string Label;
        std::string Json;
        // Empty when the parameters give no link at all.
        std::optional<std::string> Link;
    };
    // Promotion payloads are JSON inside a JSON string, hence the escaped quotes. Reserved
    // characters in a value must come out encoded: "1&eventId=2#x%" becomes
    // "1%26eventId%3D2%23x%25", so it stays one parameter. The characters - . _ ~ pass unchanged.
    const std::vector<Case> cases{
        {"a referrer wins over a promotion",
         R"({"deep_link_sub1":"123","af_sub1":"{\"type\":\"gift\",\"event_id\":4,\"token\":\"t\"}"})",
         "merrowin-quadrel://invitation_by_link?deep_link_sub1=123"},
        {"a referrer cannot add parameters", R"({"deep_link_sub1":"1&eventId=2#x%"})",
         "merrowin-quadrel://invitation_by_link?deep_link_sub1=1%26eventId%3D2%23x%25"},
        {"an empty and an unreadable payload are passed over",
         R"({"deep_link_sub1":"","af_sub1":"","af_sub2":"{not json","af_sub3":"{\"type\":\"gift\",\"event_id\":7,\"token\":\"ab-c.d_e~\"}"})",
         "merrowin-quadrel://gift_by_link?eventId=7&token=ab-c.d_e~"},
        {"a token cannot add parameters",
         R"({"deep_link_sub2":"{\"type\":\"gift\",\"event_id\":7,\"token\":\"t&eventId=9=#%\"}"})",
         "merrowin-quadrel://gift_by_link?eventId=7&token=t%26eventId%3D9%3D%23%25"},
        {"a nested map is searched too",
         R"({"click":{"af_sub4":"{\"type\":\"gift\",\"event_id\":3,\"token\":\"z\"}"}})",
         "merrowin-quadrel://gift_by_link?eventId=3&token=z"},
        {"a payload needs a type and a token", R"({"af_sub1":"{\"type\":\"\",\"event_id\":1,\"token\":\"t\"}"})",
         std::nullopt},
        {"nothing to go on", R"({"campaign":"spring"})", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Label);
        const auto parameters = Parameters(test.Json);
        EXPECT_EQ(AttributionDeepLinks::GameLinkOf(&parameters), test.Link);
    }
    // A null map is valid input and gives no link.
    EXPECT_EQ(AttributionDeepLinks::GameLinkOf(nullptr), std::nullopt);
}

TEST(AttributionDeepLinksTest, TheGiftTokenNeverReachesTheLog)
{
    // Two tokens are at stake: one inside the payload, holding an escaped quote that masking must
    // cope with, and one in a plain nested map that plays no part in the link.
    const auto parameters = Parameters(
        R"({"af_sub1":"{\"type\":\"gift\",\"event_id\":5,\"token\":\"s3cr3t\\\"gift\"}","extra":{"token":"s3cr3t-too"}})");
    std::optional<std::string> link;
    const std::string lines = Testing::LoggedDuring([&] { link = AttributionDeepLinks::GameLinkOf(&parameters); });

    ASSERT_TRUE(link);
    EXPECT_NE(link->find("s3cr3t"), std::string::npos) << "the link itself keeps the token";
    EXPECT_EQ(lines.find("s3cr3t"), std::string::npos) << lines;
    EXPECT_NE(lines.find("token: ***"), std::string::npos) << lines;
    EXPECT_NE(lines.find("jsonString"), std::string::npos) << "the lines stay, masked";
}

} // namespace
