/*
 * Checks what a rewarded ad does with its reward: a watched ad stores a pending credit and is
 * dismissed with it, while one closed early asks for confirmation and is dismissed without it.
 * Both tests collect DidReceiveCredit from the dismissal event, so the list shows the result and
 * also that the event came once. The fixture supplies preferences kept in a temporary folder.
 */
#include "Packages/CorvaneAds/Managed/Slots/FullscreenFixture.h"

namespace Corvane::Ads::Managed {
namespace {

using namespace Testing;

class RewardedTest : public FullscreenTest
{
protected:
    RewardedTest() { Platform::Provide<Platform::PlayerPreferences>(_preferences); }

    // Must stay declared before _preferences, whose initializer asks this folder for its path;
    // members are constructed in the order of their declaration.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::PlayerPreferences> _preferences =
        std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
};

TEST_F(RewardedTest, AWatchedRewardedAdQueuesItsCreditAndSaysSoWhenDismissed)
{
    const auto queue = std::make_shared<IncentivizedCreditQueue>(nullptr, _reports,
                                                                 AdEngineEndpoint{_engine, "https://ads.test", true});
    Script("reward", {Answer("reward", "Rewarded", {Item(1)},
                             {{"interstitialCloseDelay", 0},
                              {"w2eRewardClaim", "claim-1"},
                              {"w2eRewardClaimSignature", "claim-sig"},
                              {"w2eProviderPayload", "payload"},
                              {"w2eProviderPayloadSignature", "payload-sig"},
                              {"w2eRewards", JsonValue::Array{JsonObject{{"type", "coins"}, {"value", "10"}}}}})});
    auto parameters = ParametersFor<FullscreenAdControllerParameters>("reward", AdSlotType::Rewarded);
    // Set before the parameters are moved into the controller, because the pointer is empty
    // afterwards.
    parameters->IncentivizedCreditQueue = queue;
    const auto ad = Runtime::New<RewardedController>(std::move(parameters));
    std::vector<bool> dismissedWithCredit;
    ad->RewardedAd::AdDismissedWithResult.AddForEventLifetime(
        [&](RewardedAd&, const RewardedAdEventArgs& args) { dismissedWithCredit.push_back(args.DidReceiveCredit()); });

    ad->Precache();
    Step(5);
    ad->Show(std::string("shop"));
    Step(5);
    ASSERT_EQ(ad->DisplayState(), DisplayStates::Displayed);

    // The credit is already stored while the ad is on screen, before the back press. Its claim
    // comes from the answer's settings, its surface name from the argument of Show, and its line
    // item and impression from the item that was displayed.
    const auto& pending = PendingCreditStorage::SharedStorage().GetPendingCredits();
    ASSERT_EQ(pending.size(), 1u);
    const auto& credit = pending.begin()->second;
    EXPECT_EQ(credit->RewardClaim, "claim-1");
    EXPECT_EQ(credit->SurfaceName, "shop");
    EXPECT_EQ(credit->LineItemId, 1);
    EXPECT_EQ(credit->ImpressionId, "imp-1");

    PressBack();
    EXPECT_EQ(dismissedWithCredit, std::vector<bool>{true});
    EXPECT_EQ(Count("activity_client_complete"), 1);
    static_cast<RewardedAd&>(*ad).Dispose();
    queue->Destroy();
}

TEST_F(RewardedTest, ClosingARewardedAdBeforeItsRewardAsksFirstAndEndsWithoutCredit)
{
    // The ad counts as not watched, so the back press only brings up the dialog and the ad stays
    // displayed, although a close delay of 0 would permit closing.
    _companion.ScriptRewardedWatched(false);
    Script("reward", {Answer("reward", "Rewarded", {Item(1)}, {{"interstitialCloseDelay", 0}})});
    const auto ad = Runtime::New<RewardedController>(
        ParametersFor<FullscreenAdControllerParameters>("reward", AdSlotType::Rewarded));
    std::vector<bool> dismissedWithCredit;
    ad->RewardedAd::AdDismissedWithResult.AddForEventLifetime(
        [&](RewardedAd&, const RewardedAdEventArgs& args) { dismissedWithCredit.push_back(args.DidReceiveCredit()); });
    ad->Precache();
    Step(5);
    ad->Show(std::string("shop"));
    Step(5);
    PressBack();
    const auto dialogs = _companion.CallsOf("createConfirmationDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Arguments[1].AsString(), "Are you sure you want to exit? You won't get the reward.");
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Displayed);

    const auto shown = _companion.CallsOf("showConfirmationDialog");
    ASSERT_EQ(shown.size(), 1u);
    // The hash taken from the show call tells which dialog is answered. Passing true confirms the
    // exit, which ends the showing.
    _companion.PressDialogButton(shown[0].Hash, true);
    Step(5);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    EXPECT_EQ(dismissedWithCredit, std::vector<bool>{false});
    static_cast<RewardedAd&>(*ad).Dispose();
}

} // namespace
} // namespace Corvane::Ads::Managed
