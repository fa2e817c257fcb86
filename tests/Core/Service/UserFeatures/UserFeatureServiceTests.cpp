/*
 * Feeds scripted web replies to the user feature service and follows the daily bonus offer and the
 * experience booster it keeps. A request leaves a pending task that readers of the offer can wait
 * on, its reply fills the state, and the loop clock then runs the booster's countdown down.
 * Failure, expiry and sign-out are checked for what they leave behind.
 */
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/UserFeatures/UserFeatureService.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class UserFeatureServiceTest : public LoopTest
{
protected:
    // A call left unanswered holds its operation, which holds this web service, so clearing the
    // calls breaks the ring that would keep them alive after the test.
    ~UserFeatureServiceTest() override { _web->Calls.clear(); }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<UserFeatureService> _features = New<UserFeatureService>(_web);
};

TEST_F(UserFeatureServiceTest, TheOfferWaitsForTheRequestInFlight)
{
    // With no request in flight there is nothing to wait for, so the task is complete at once and
    // empty.
    EXPECT_EQ(_features->GetDailyBonusExtraChipOfferAsync().Result(), std::nullopt);
    const auto sent = _features->SendUserFeaturesRequest();
    const auto waiting = _features->GetDailyBonusExtraChipOfferAsync();
    EXPECT_FALSE(waiting.IsCompleted());
    _web->Answer(R"({"daily_bonus_extra_chip_package":{"is_active":true,"countdown":60,"package_type":"x2",)"
                 R"("data":{"multiplier":2,"duration_in_days":3,"interval_in_hours":24}}})");
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result()->OfferInfo.Multiplier, 2);
    EXPECT_EQ(sent.Result(), waiting.Result());
    EXPECT_TRUE(_features->IsReady());
}

TEST_F(UserFeatureServiceTest, ABoosterEndsWithItsCountdown)
{
    int updates = 0;
    _features->OnGameFeaturesUpdated().AddForEventLifetime([&] { ++updates; });
    _features->SendUserFeaturesRequest();
    _web->Answer(R"({"xp_booster":{"is_active":true,"countdown":1800,"data":{"duration":3600,"multiplier":2}}})");
    const auto boost = _features->GetExpBoostModel();
    ASSERT_TRUE(boost);
    EXPECT_TRUE(boost->IsActive());
    // The length of the boost comes from the duration of 3600 seconds, not from the 1800 seconds
    // still left on the countdown.
    EXPECT_EQ(boost->FinishDateTime() - boost->StartDateTime(), TimeSpan::FromHours(1));
    AdvanceSeconds(1801);
    // One update comes with the reply and one when the countdown of 1800 seconds has run out.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(_features->GetExpBoostModel()->IsActive());
    EXPECT_EQ(_features->GetExpBoostModel()->Multiplier(), 1);
}

TEST_F(UserFeatureServiceTest, AFailedOrBoosterlessReplyLeavesAnInactiveBooster)
{
    const auto failed = _features->SendUserFeaturesRequest();
    _web->Fail(WebError("down", "no route"));
    EXPECT_TRUE(failed.IsFaulted());
    // Ready means that a request has ended, not that it succeeded: a failure still gives an
    // inactive booster instead of none.
    EXPECT_TRUE(_features->IsReady());
    EXPECT_FALSE(_features->GetExpBoostModel()->IsActive());
    EXPECT_EQ(_features->GetDailyBonusExtraChipOffer(), std::nullopt);

    _features->SendUserFeaturesRequest();
    // The countdown is the largest signed 32-bit number, so end-time arithmetic that overflowed
    // could put the end in the past and finish the boost within these three seconds.
    _web->Answer(R"({"xp_booster":{"is_active":true,"countdown":2147483647,"data":{"duration":1,"multiplier":2}}})");
    AdvanceSeconds(3);
    EXPECT_TRUE(_features->GetExpBoostModel()->IsActive());
    _features->Clear();
    EXPECT_FALSE(_features->IsReady());
}

TEST_F(UserFeatureServiceTest, ASignOutLeavesNothingOfThePlayerForTheNext)
{
    _features->SendUserFeaturesRequest();
    _web->Answer(R"({"daily_bonus_extra_chip_package":{"is_active":true,"countdown":60,"package_type":"x2",)"
                 R"("data":{"multiplier":2,"duration_in_days":3,"interval_in_hours":24}},)"
                 R"("xp_booster":{"is_active":true,"countdown":1800,"data":{"duration":3600,"multiplier":2}}})");
    // This second request is still open when Clear runs, which must cancel its task as well as
    // drop the loaded data.
    const auto late = _features->SendUserFeaturesRequest();
    _features->Clear();
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(_features->GetDailyBonusExtraChipOffer(), std::nullopt);
    EXPECT_EQ(_features->GetExpBoostModel(), std::nullopt);

    // The answer to the first player's last request comes after the sign-out.
    _web->Answer(R"({"xp_booster":{"is_active":true,"countdown":1800,"data":{"duration":3600,"multiplier":3}}})");
    EXPECT_FALSE(_features->IsReady());
    EXPECT_EQ(_features->GetExpBoostModel(), std::nullopt);
}

} // namespace
