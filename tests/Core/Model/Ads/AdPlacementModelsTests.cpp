/*
 * Checks how ad replies in JSON turn into the models the game uses: placement rules, the status of
 * placements and offers, and the result of a claim. Replies are parsed into plain response types
 * first, and the From functions then pick out and convert what they recognize.
 */
#include "Core/Model/Ads/AdPlacementModels.h"
#include "Platform/Json/Json.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

RuleSet Rule(const char* json)
{
    return Platform::FromJson<RuleSet>(json);
}

TEST(AdPlacementModelsTest, RulesCompareThePlayersValueWithTheirBound)
{
    const RuleSet chips = Rule(R"({"value":1000,"field":"chip","relation":">="})");
    EXPECT_TRUE(CanPassRule(chips, 1000, 1, 0));
    EXPECT_FALSE(CanPassRule(chips, 999, 1, 0));
    EXPECT_TRUE(CanPassRule(Rule(R"({"value":3,"field":"level","relation":"=="})"), 0, 3, 0));
    // The comparison 0 < 3 holds for all three values passed, so the refusal comes from the
    // unknown field name. The next rule is refused for its unknown relation.
    EXPECT_FALSE(CanPassRule(Rule(R"({"value":3,"field":"stars","relation":"<"})"), 0, 0, 0));
    EXPECT_FALSE(CanPassRule(Rule(R"({"value":3,"field":"ticket","relation":"~"})"), 0, 0, 0));
}

TEST(AdPlacementModelsTest, AnAdStatusReplyKeepsTheFirstLobbyPlacementAndTheOffers)
{
    // The params value is itself JSON held in a string, hence the escaped quotes, and is parsed a
    // second time to give the limits 4 and 3.
    const auto status = AdStatus::From(Platform::FromJson<AdStatusResponse>(
        R"({"ads":[{"name":"interstitial_lobby","params":"{\"max_view_count\":4,\"view_frequency_by_game\":3}",)"
        R"("rules":[{"value":1,"field":"level","relation":">"}]},{"name":"interstitial_lobby","params":"{}"}],)"
        R"("rewarded_ads":[{"ad_type":"watch_and_earn_offer","status":"available","amount":0,"until_seconds":0},)"
        R"({"ad_type":"watch_and_earn_offer2","status":"available","amount":50},{"ad_type":"other"}]})"));
    ASSERT_EQ(status.Placements.size(), 1u);
    EXPECT_EQ(status.Placements[0].Config.DisplayLimit, 4);
    EXPECT_EQ(status.Placements[0].Config.FrequencyByGame, 3);
    ASSERT_TRUE(status.WatchAndEarn);
    // The status text alone does not make an offer available: this one reads available with an
    // amount of 0.
    EXPECT_FALSE(status.WatchAndEarn->IsAvailable());
    ASSERT_EQ(status.PlaceRules.size(), 1u);
    EXPECT_EQ(status.PlaceRules[0].Currency, RewardedAdCurrency::Chip);
    EXPECT_TRUE(status.PlaceRules[0].IsActive);
}

TEST(AdPlacementModelsTest, AClaimInAnUnknownCurrencyFails)
{
    EXPECT_TRUE(
        AdClaimResult::From(Platform::FromJson<AdClaimResponse>(R"({"reward_type":"ticket","amount":2})")).IsSuccess);
    const auto refused =
        AdClaimResult::From(Platform::FromJson<AdClaimResponse>(R"({"reward_type":"gems","amount":2})"));
    EXPECT_FALSE(refused.IsSuccess);
    // The amount of 2 in the reply is dropped when the currency is refused.
    EXPECT_EQ(refused.RewardAmount, 0);
}

} // namespace
