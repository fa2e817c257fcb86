/*
 * Runs the ad configuration event three times against scripted replies and checks what it leaves
 * in the recording ad rules and the offer model. The runs share these objects, so their order
 * counts: a full reply fills them, a failed request must keep them, and an empty list must empty
 * the placements and the offer.
 */
#include "Core/Service/Ad/AdStatusEvent.h"
#include "Core/Service/Ad/AdWebEventsTest.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, TheAdConfigurationRefillsThePlacementsTheOfferAndThePlaceRules)
{
    // A rule left from before; the single WatchAdPopup rule found below shows that a good reply
    // drops it.
    _rules->Rules.push_back({.Place = RewardedVideoType::RewardCenter});
    // params is JSON inside a JSON string, hence the escaped quotes. Of the two interstitial_lobby
    // entries the first counts (limit 3, not 9); of the two watch_and_earn_offer entries the last
    // does (250, not 100). banner and something_else leave nothing behind.
    const auto error =
        Run(New<AdStatusEvent>(_web, _rules, _rules, _admob),
            R"({"ads":[{"name":"banner"},)"
            R"({"name":"interstitial_lobby","params":"{\"max_view_count\":3,\"view_frequency_by_game\":2}",)"
            R"("rules":[{"field":"chip","relation":">=","value":1000}]},)"
            R"({"name":"interstitial_lobby","params":"{\"max_view_count\":9}"}],)"
            R"("rewarded_ads":[{"ad_type":"watch_and_earn_offer","status":"available","amount":100},)"
            R"({"ad_type":"watch_and_earn_offer","status":"available","amount":250,"until_seconds":0},)"
            R"({"ad_type":"watch_and_earn_offer2","reward_type":"ticket","status":"available","amount":2},)"
            R"({"ad_type":"something_else","amount":7}]})");
    EXPECT_FALSE(error);
    ASSERT_EQ(_rules->Placements.size(), 1u);
    EXPECT_EQ(_rules->Placements[0].Config.DisplayLimit, 3);
    EXPECT_EQ(_rules->Placements[0].Config.FrequencyByGame, 2);
    ASSERT_EQ(_rules->Placements[0].Rules.size(), 1u);
    ASSERT_TRUE(_admob->GetAdmobModel());
    EXPECT_EQ(_admob->GetAdmobModel()->Reward, 250);
    ASSERT_EQ(_rules->Rules.size(), 1u);
    EXPECT_EQ(_rules->Rules[0].Place, RewardedVideoType::WatchAdPopup);
    EXPECT_EQ(_rules->Rules[0].Currency, RewardedAdCurrency::Ticket);
    EXPECT_TRUE(_rules->Rules[0].IsActive);

    // A failed fetch leaves everything as it was.
    EXPECT_TRUE(Run(New<AdStatusEvent>(_web, _rules, _rules, _admob), std::nullopt));
    EXPECT_EQ(_rules->Rules.size(), 1u);
    EXPECT_TRUE(_admob->GetAdmobModel());

    EXPECT_FALSE(Run(New<AdStatusEvent>(_web, _rules, _rules, _admob), R"({"ads":[]})"));
    EXPECT_TRUE(_rules->Placements.empty());
    EXPECT_FALSE(_admob->GetAdmobModel());
}

} // namespace
