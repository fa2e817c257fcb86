/*
 * Runs one event with an answer and one without, and logs its data callback and its outcome
 * callbacks in a single list, so that the list proves their order.
 */
#include "Core/Service/Ad/AdWebEventsTest.h"
#include "Core/Service/UserFeatures/UserFeatureEvent.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, TheUserFeaturesReachTheirListenerBeforeTheOutcome)
{
    std::vector<std::string> heard;
    std::optional<DailyBonusExtraChipOffer> offer;
    const auto run = [&](const std::optional<std::string>& answer) {
        const auto event = New<UserFeatureEvent>(_web);
        event->OnCompletedWithData.AddForEventLifetime(
            [&](UserFeatureEventStatus status, const std::optional<DailyBonusExtraChipOffer>& received,
                const std::optional<ExpBoostPackageData>&, const ErrorPtr& error) {
                heard.push_back(std::string(EnumName(status)) + (error ? " error" : ""));
                offer = received;
            });
        event->OnSucceeded.AddForEventLifetime([&] { heard.emplace_back("succeeded"); });
        event->OnFailed.AddForEventLifetime([&](const ErrorPtr&) { heard.emplace_back("failed"); });
        Run(event, answer);
    };
    // The reply holds a booster but no chip package, and the callback still gets an offer, with
    // IsActive false, rather than nullopt.
    run(R"({"xp_booster":{"is_active":true}})");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->IsActive) << "a missing package is an inactive offer";
    run(std::nullopt);
    // The data callback runs on a failure too and overwrites the earlier offer with nullopt.
    EXPECT_FALSE(offer);
    EXPECT_EQ(heard, (std::vector<std::string>{"Success", "succeeded", "GenericError error", "failed"}));
}

} // namespace
