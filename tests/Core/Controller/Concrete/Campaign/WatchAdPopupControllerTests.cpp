/*
 * Tests the popup that offers a reward for watching an ad, from the conditions for showing it to
 * the claim and the stored opt-out. A press shows an ad, a reported reward starts the claim, and
 * the claim's result closes the popup, with a fly-in if it succeeded. The loading cover stays up
 * while a claim runs, and further presses and reports must not start a second one. Without an ad
 * the wait ends in a timeout, and the popup stays usable.
 */
#include "Core/Controller/Concrete/Campaign/PromotionTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(PromotionTest, TheWatchAdPopupWaitsForTheFourthGameAReadyAdTheRuleAndADayAfterAnOptOut)
{
    // The fixture starts with all conditions met. From here one condition at a time is broken and
    // then restored, so a refusal can be traced to that condition.
    EXPECT_TRUE(WatchAd()->CanShow());
    Session->SetPlayedGameCountInToday(3);
    EXPECT_FALSE(WatchAd()->CanShow()) << "three games are not enough";
    Session->SetPlayedGameCountInToday(4);

    Ads->Available = false;
    EXPECT_FALSE(WatchAd()->CanShow());
    Ads->Available = true;
    Ads->Rules.UntilSeconds = 1;
    EXPECT_FALSE(WatchAd()->CanShow()) << "the rule says not yet";
    Ads->Rules.UntilSeconds = 0;
    Ads->HasRules = false;
    EXPECT_FALSE(WatchAd()->CanShow());
    Ads->HasRules = true;

    // One minute short of a day still blocks the popup, and exactly 24 hours no longer does.
    OptedOutAgo(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    EXPECT_FALSE(WatchAd()->CanShow());
    OptedOutAgo(TimeSpan::FromHours(24));
    EXPECT_TRUE(WatchAd()->CanShow());

    // After the send-and-collect popup with everything sent and collected, the opt-out does not hold and the toggle
    // is not offered.
    OptedOutAgo(TimeSpan::FromHours(1));
    Friends->SetHasConsumedAllCollectAndSend(true);
    // The campaign shown before is passed in. Together with the consumed flag it overrides an
    // opt-out that is only an hour old.
    const auto after = WatchAd(CampaignId::SendAndCollectChipsCampaign);
    ASSERT_TRUE(after->CanShow());
    EXPECT_TRUE(Open(after)->ToggleHidden);
}

TEST_F(PromotionTest, AWatchedAdIsClaimedOnceAndTheRewardFliesInItsOwnCurrency)
{
    const auto popup = WatchAd();
    ASSERT_TRUE(popup->CanShow());
    const auto view = Open(popup);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Amount, 3);
    view->Listening()->OnWatchAdButtonPressed();
    view->Listening()->OnWatchAdButtonPressed();
    EXPECT_THAT(Ads->Shown, ElementsAre("WatchAdPopup")) << "one press is served at a time";
    // Reports carry the place the ad was shown for, and the popup must ignore those of other
    // places.
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::DailyBonus);
    EXPECT_THAT(Ads->Claims, IsEmpty()) << "another place's ad";
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    EXPECT_TRUE(Loading->IsActive()) << "while the claim is under way";
    // A repeated reward report and the closing report arrive while the claim is still pending.
    // Neither may start another claim or lift the loading cover.
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    Ads->Report(RewardedVideoResult::OnClose, RewardedVideoType::WatchAdPopup);
    EXPECT_TRUE(Loading->IsActive()) << "the statuses after the reward leave the claim covered";
    view->Listening()->OnWatchAdButtonPressed();
    EXPECT_THAT(Ads->Shown, ElementsAre("WatchAdPopup")) << "no second ad while the claim runs";
    EXPECT_THAT(Ads->Claims, ElementsAre("WATCH_AD_POPUP"));
    // The claim's task has been open until now, which is what let the test look at the state in
    // between.
    Ads->Claim->TrySetResult(AdClaimResult(3, RewardedAdCurrency::Ticket));
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->IsActive());
    // The currency comes from the claim's result: a Ticket answer flies in as tickets.
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Ticket, std::int64_t{3}}));
    EXPECT_EQ(Ads->StatusRequests, 1);

    // A refused claim closes the popup too, with nothing flown in.
    const auto refused = WatchAd();
    ASSERT_TRUE(refused->CanShow());
    Open(refused)->Listening()->OnWatchAdButtonPressed();
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    Ads->Claim->TrySetResult(AdClaimResult(std::make_shared<Error>(ErrorType::Default)));
    Settle();
    EXPECT_FALSE(refused->IsActive());
    // The one entry is still the fly-in of the first popup.
    EXPECT_EQ(FlyIns->Played.size(), 1u);
}

TEST_F(PromotionTest, NoAdInSevenSecondsSaysSoAndTheToggleIsStoredOnlyWhenThePopupCloses)
{
    const auto popup = WatchAd();
    ASSERT_TRUE(popup->CanShow());
    const auto view = Open(popup);
    // The ad has to vanish after the popup was opened, because CanShow refuses without one.
    Ads->Available = false;
    view->Listening()->OnWatchAdButtonPressed();
    // Half a second beyond the limit makes sure that the timeout has fired.
    Advance(TimeSpan::FromSeconds(WatchAdPopupController::RewardedVideoTimeoutSeconds) + TimeSpan::FromSeconds(0.5));
    ASSERT_EQ(Popups->Popups.size(), 1u);
    EXPECT_TRUE(popup->IsActive()) << "the popup stays and the button answers again";
    // A second press has to start a new wait, so the first timeout must have released the button.
    view->Listening()->OnWatchAdButtonPressed();
    EXPECT_TRUE(Loading->IsActive());
    Advance(TimeSpan::FromSeconds(WatchAdPopupController::RewardedVideoTimeoutSeconds) + TimeSpan::FromSeconds(0.5));

    // Switching the toggle writes nothing yet. The key stays absent until the popup closes with
    // the toggle on.
    view->Listening()->OnDoNotShowAgainTogglePressed(true);
    view->Listening()->OnDoNotShowAgainTogglePressed(false);
    EXPECT_FALSE(Prefs->HasKey("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey"));
    view->Listening()->OnDoNotShowAgainTogglePressed(true);
    view->Listening()->OnClosed();
    Settle();
    EXPECT_FALSE(popup->IsActive());
    // The stored value is the time of the close in Unix seconds, and two seconds are allowed for
    // the run of the test.
    EXPECT_NEAR(static_cast<double>(Prefs->GetLong("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey", 0)),
                static_cast<double>(DateTime::UtcNow().ToUnixSeconds()), 2);
    // The opt-out was stored a moment ago, well within its 24 hours.
    EXPECT_FALSE(WatchAd()->CanShow());
}

} // namespace
