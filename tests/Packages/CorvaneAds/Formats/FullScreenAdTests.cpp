/*
 * Drives rewarded, interstitial and prestitial ads through the manager against the sandbox SDK,
 * from load and show to dismissal and credit validation. The fixture turns manager events into
 * short strings; a test calls the manager or sends a raw SDK callback, runs the loop with Step and
 * compares the strings, the recorded SDK calls and the warnings. Callbacks find their ad by the
 * hash of its native handle, while credits go by impression id, which the sandbox forms as "imp-"
 * plus that hash. Apart from the checks of early requests, Start has to come first.
 */
#include "Packages/CorvaneAds/Formats/NativeInterstitialAd.h"
#include "Packages/CorvaneAds/Formats/NativeRewardedAd.h"
#include "Packages/CorvaneAds/StartedManagerFixture.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The handlers sit on the manager and not on an ad, so they also hear an ad that is created later
// for the same slot.
class FullScreenAds : public StartedManagerTest
{
protected:
    FullScreenAds()
    {
        // A missing field is written as "-", so the event still appears in the list and the
        // comparison shows what was absent.
        _manager->OnRewardedAdLoaded.AddForEventLifetime([this](RewardedAd&, const RewardedAdEventArgs& args) {
            _events.push_back("loaded " + args.ImpressionId().value_or("-"));
        });
        _manager->OnRewardedAdDisplayed.AddForEventLifetime([this](RewardedAd&, const RewardedAdEventArgs& args) {
            _events.push_back("displayed " + args.SurfaceName.value_or("-"));
        });
        _manager->OnRewardedAdDismissedWithResult.AddForEventLifetime(
            [this](RewardedAd& ad, const RewardedAdEventArgs& args) {
                _events.push_back(std::string("dismissed ") + (args.DidReceiveCredit() ? "credit " : "no-credit ") +
                                  ad.SlotName().value_or("-"));
            });
        // This event brings no ad with it; slot and surface are read from the credit's own
        // arguments.
        _manager->OnCreditValidationSuccess.AddForEventLifetime([this](const CreditSuccessEventArgs& args) {
            _events.push_back("granted " + args.RewardValue.value_or("-") + " " + args.SlotName.value_or("-") + " " +
                              args.SurfaceName.value_or("-"));
        });
        _manager->OnCreditValidationFailure.AddForEventLifetime([this](const CreditFailureEventArgs& args) {
            // The brackets make an empty error code visible as "[]".
            _events.push_back("refused [" + args.ErrorCode.value_or("") + "] " + args.ErrorMessage.value_or("-"));
        });
    }

    /// Shows the loaded rewarded ad of "reward" on "shop" and runs the SDK's answers.
    void ShowRewarded()
    {
        _manager->PrecacheRewardedAd("reward");
        // The load answer has to arrive before the show; the four steps after it leave room for
        // display, dismissal and validation.
        Step(2);
        _manager->ShowRewardedAd("reward", "shop");
        Step(4);
    }

    // Holds the events in order of arrival. Tests clear it between phases so that each comparison
    // covers one show.
    std::vector<std::string> _events;
};

TEST_F(FullScreenAds, AWatchedRewardedAdGrantsItsCreditOnceAndASkippedOneNone)
{
    Start();
    ShowRewarded();
    // The unchecked cast relies on the started manager creating native ads; only those have a
    // handle to take the hash from.
    const std::string hash =
        std::to_string(std::static_pointer_cast<NativeRewardedAd>(_manager->GetRewardedAd("reward"))->Handle().Hash());
    EXPECT_THAT(_events, ElementsAre("loaded imp-" + hash, "displayed shop", "dismissed credit reward",
                                     "granted 100 reward shop"));
    ASSERT_EQ(_sdk.CallsOf("notifyCreditProcessed").size(), 1u);
    // The SDK is told about the same impression that was loaded, which ties the grant to this
    // show.
    EXPECT_EQ(_sdk.CallsOf("notifyCreditProcessed")[0].Arguments[0].AsString(), "imp-" + hash);

    // The SDK repeats its answer and announces the same credit again: nothing more is granted.
    _events.clear();
    // The repeated answer does carry a reward, so a missing reward cannot be what holds the second
    // grant back.
    _sdk.Send("OnValidationSuccess", R"({"impressionId":"imp-)" + hash + R"(","reward":{"type":"chips"}})");
    Step(2);
    EXPECT_THAT(_events, IsEmpty());
    EXPECT_EQ(_sdk.CallsOf("notifyCreditProcessed").size(), 1u);

    _sdk.ScriptRewardedWatched(false);
    _sdk.ClearCalls();
    // Shown again without another request, hence no "loaded" in the list. The calls were cleared
    // first, so the two empty checks below concern this show alone.
    _manager->ShowRewardedAd("reward", "shop");
    Step(4);
    EXPECT_THAT(_events, ElementsAre("displayed shop", "dismissed no-credit reward"));
    EXPECT_TRUE(_sdk.CallsOf("validateCredit").empty());
    EXPECT_TRUE(_sdk.CallsOf("notifyCreditProcessed").empty());
}

TEST_F(FullScreenAds, OnAScreenTheAdLastsUntilThePersonClosesItAndOnlyAWatchedOneEarns)
{
    Start();
    std::vector<Sandbox::StandInAdShow> shown;
    std::function<void(bool)> close;
    // With a screen attached the sandbox no longer ends the ad by itself: the ending waits for the
    // callback, whose flag tells whether the ad was watched. Each show overwrites close, so it
    // belongs to the latest ad.
    _sdk.ShowAdsOn([&](const Sandbox::StandInAdShow& ad, std::function<void(bool)> closed) {
        shown.push_back(ad);
        close = std::move(closed);
    });
    ShowRewarded();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Rewarded);
    EXPECT_EQ(shown[0].Surface, "shop");
    EXPECT_EQ(_events.back(), "displayed shop") << "nothing is dismissed while the ad is on the screen";
    // Further steps alone must not bring a dismissal; it takes the callback.
    Step(4);
    EXPECT_EQ(_events.back(), "displayed shop");

    _events.clear();
    close(true);
    // The second call of the same callback must add neither a dismissal nor a grant.
    close(true);
    Step(4);
    EXPECT_THAT(_events, ElementsAre("dismissed credit reward", "granted 100 reward shop"))
        << "closed twice, paid once";

    _events.clear();
    _manager->ShowRewardedAd("reward", "shop");
    Step(4);
    // This is the callback of the second show, since the handler above stored it anew.
    close(false);
    Step(4);
    EXPECT_THAT(_events, ElementsAre("displayed shop", "dismissed no-credit reward")) << "closed before the end";
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(FullScreenAds, ARefusedCreditIsReportedProcessedOnlyForTheWatchToEarnCodes)
{
    Start();
    // Each code is paired with whether the SDK is still told that the credit was processed. The
    // element type is deduced from the first entry, so its std::pair must stay spelled out.
    for (const auto& [code, processed] : {std::pair{"40964", true}, {"40961", true}, {"50000", false}}) {
        SCOPED_TRACE(code);
        _events.clear();
        _sdk.ClearCalls();
        _sdk.ScriptCreditValidation(code);
        ShowRewarded();
        // The listener sees the same text and an empty code in all three cases; the code shows its
        // effect in the notice to the SDK.
        EXPECT_THAT(_events, testing::Contains("refused [] Validation Error"));
        EXPECT_EQ(_sdk.CallsOf("notifyCreditProcessed").size(), processed ? 1u : 0u);
    }
    // A success without a reward is not granted either.
    _events.clear();
    _sdk.FailCalls("validateCredit");
    // The credit is announced before it is answered, because "imp-x" belongs to no ad shown here
    // and would otherwise be an unknown impression.
    _sdk.Send("OnCreditAvailable", R"({"impressionId":"imp-x","slotName":"reward"})");
    Step(1);
    _sdk.Send("OnValidationSuccess", R"({"impressionId":"imp-x"})");
    Step(3);
    EXPECT_THAT(_events, testing::Contains("refused [] Validation Error"));
    EXPECT_THAT(_events, testing::Not(testing::Contains(HasSubstr("granted"))));
}

TEST_F(FullScreenAds, AnAdDestroyedInsideItsOwnEventIsSafeAndHearsNothingMore)
{
    Start();
    // Runs in addition to the fixture's own handler and removes the ad while its event is still
    // being raised, so the reference must stay readable to the end of the handler.
    _manager->OnRewardedAdDisplayed.AddForEventLifetime([this](RewardedAd& ad, const RewardedAdEventArgs&) {
        _manager->DestroyRewardedAd(ad.SlotName());
        EXPECT_EQ(ad.SlotName(), "reward") << "the ad outlives its destruction until its event ends";
    });
    _manager->OnInterstitialAdLoaded.AddForEventLifetime([this](InterstitialAd& ad, const AdEventArgs&) {
        _manager->DestroyInterstitialAd(ad.SlotName());
        EXPECT_TRUE(ad.IsDisposed()) << "the sender outlives its own destruction until the event ends";
    });
    ShowRewarded();
    EXPECT_FALSE(_manager->IsRewardedAdExists("reward"));
    EXPECT_EQ(_sdk.CallsOf("destroyRewardedAd").size(), 1u);
    // The dismissal that was already on its way finds no ad; the credit is the SDK's own and still validates.
    EXPECT_THAT(_events, testing::Not(testing::Contains(HasSubstr("dismissed"))));
    // Taking the warnings also empties the list, so the later check sees just what the
    // interstitial part adds.
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("RewardedAd handle not found")));

    _manager->PrecacheInterstitialAd("break");
    // The second request finds the ad of the first and creates none, but still leads to a load
    // answer. The first answer destroys the ad, and the second finds no handle, which gives the
    // single warning below.
    _manager->PrecacheInterstitialAd("break");
    Step(3);
    EXPECT_EQ(_sdk.CallsOf("createInterstitialAd").size(), 1u);
    EXPECT_FALSE(_manager->IsInterstitialAdExists("break"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("NativeInterstitialAd handle not found")));

    // A later request makes a new ad for the slot.
    _manager->CreateRewardedAd("reward");
    EXPECT_TRUE(_manager->IsRewardedAdExists("reward"));
}

TEST_F(FullScreenAds, SlotsAreRefusedWhenEmptyAndAbsentBeforeTheStart)
{
    // Before the start the request is dropped, not queued: no ad exists afterwards and the SDK
    // sees no call.
    _manager->PrecacheRewardedAd("reward");
    EXPECT_FALSE(_manager->IsRewardedAdExists("reward"));
    EXPECT_EQ(_manager->GetInterstitialAd("break"), nullptr);
    EXPECT_TRUE(_sdk.CallsOf("createRewardedAd").empty());
    // Called for its effect: it discards what the early requests logged, so the exact list below
    // starts clean.
    TakeWarnings();

    Start();
    _manager->CreateRewardedAd("");
    // A missing slot name is refused in the same way as an empty one.
    _manager->CreateInterstitialAdIfNotExists(std::nullopt);
    EXPECT_FALSE(_manager->IsPrestitialAdExists(""));
    // No ad exists for "reward" at this point, so the show has to create one before it can reach
    // the SDK.
    _manager->ShowRewardedAd("reward", "");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("CreateRewardedAd: null or empty Ad Slot."),
                                            HasSubstr("] Interstitial Ad: null or empty Ad Slot."),
                                            HasSubstr("IsPrestitialAdExists: null or empty Ad Slot.")));
    EXPECT_EQ(_sdk.CallsOf("showRewardedAd").size(), 1u) << "an empty surface is only noted";
    // Nothing exists under "other", so neither this nor the prompt below reaches the SDK, while
    // "reward" has an ad and its surfacing does.
    _manager->DestroyRewardedAd("other");
    _manager->DidPromptRewardedAd("other", "shop");
    _manager->DidSurfaceRewardedAd("reward", "shop");
    EXPECT_EQ(_sdk.CallsOf("didSurface").size(), 1u);
    EXPECT_TRUE(_sdk.CallsOf("didPrompt").empty());
}

TEST_F(FullScreenAds, TheConsentCreativeOpensTheConsentDialogAndEndsWithADismissal)
{
    Start();
    std::vector<std::string> events;
    // One handler serves both events and tells them apart by address. The pointer is captured by
    // value because it changes with each turn of the loop.
    for (auto* event : {&_manager->OnInterstitialAdDisplayed, &_manager->OnInterstitialAdDismissed})
        event->AddForEventLifetime([&events, event, this](InterstitialAd&, const AdEventArgs& args) {
            events.push_back((event == &_manager->OnInterstitialAdDisplayed ? "displayed " : "dismissed ") +
                             args.SurfaceName.value_or("-"));
        });
    _manager->CreateInterstitialAd("break");
    const auto ad = std::static_pointer_cast<NativeInterstitialAd>(_manager->GetInterstitialAd("break"));
    const std::string hash = std::to_string(ad->Handle().Hash());
    // The creative type arrives with the load and decides what the later display does, so the load
    // has to be sent first.
    _sdk.Send("OnInterstitialAdLoaded", R"({"objectHashCode":")" + hash + R"(","adCreativeType":"CMP"})");
    _sdk.Send("OnInterstitialAdDisplayed", R"({"objectHashCode":")" + hash + R"(","surfaceName":"Default"})");
    // Must be set before Step runs the callbacks. Passive mode makes ShowFirstLayer fail, and the
    // dismissal has to follow even then, or the ad would stay open for its listeners.
    ConsentManager::Instance()->EnablePassiveMode = true;
    Step(2);
    EXPECT_THAT(events, ElementsAre("displayed Default", "dismissed Default"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("NativeInterstitialAd: Failed to call ShowFirstLayer. Error: "
                                                      "ShowFirstLayer cannot be invoked when Passive Mode")));

    // Any other creative: the display alone, the SDK sends the dismissal itself.
    events.clear();
    // The same ad loads again, and the new type replaces "CMP". Passive mode is still on, yet no
    // longer matters.
    _sdk.Send("OnInterstitialAdLoaded", R"({"objectHashCode":")" + hash + R"(","adCreativeType":"video"})");
    _sdk.Send("OnInterstitialAdDisplayed", R"({"objectHashCode":")" + hash + R"(","surfaceName":"Default"})");
    Step(2);
    EXPECT_THAT(events, ElementsAre("displayed Default"));
}

TEST_F(FullScreenAds, MalformedCallbacksAreLoggedAndDropped)
{
    Start();
    std::vector<std::string> seen;
    _manager->OnPrestitialAdFailedToLoad.AddForEventLifetime(
        [&](PrestitialAd&) { seen.push_back("prestitial failed"); });
    _manager->OnRewardedAdDismissedWithResult.AddForEventLifetime([&](RewardedAd&, const RewardedAdEventArgs& args) {
        seen.push_back("dismissed " + args.SurfaceName.value_or("-") + " " + args.ImpressionId().value_or("-"));
    });
    _manager->OnRewardedAdFailedToLoad.AddForEventLifetime([&](RewardedAd&, const RewardedAdEventArgs& args) {
        seen.push_back(std::string("failed ") + (args.AdLifeCycleCallbackDetails() ? "details" : "none"));
    });
    // No entry of the table below reports a failed prestitial, so the first string in seen comes
    // from this request.
    _manager->PrecachePrestitialAd("start");
    _manager->CreateRewardedAd("reward");
    const std::string hash =
        std::to_string(std::static_pointer_cast<NativeRewardedAd>(_manager->GetRewardedAd("reward"))->Handle().Hash());
    // A dismissal is colon-separated text: hash, credit flag, surface, impression id. Of the
    // three, just the second gets through: its empty surface becomes "-" and the fifth field is
    // ignored, which gives "dismissed - imp7". The first has too few fields and the third has a
    // hash that is not a number.
    const std::pair<const char*, std::string> callbacks[] = {
        {"OnRewardedAdDismissed", hash + ":1:shop"},
        {"OnRewardedAdDismissed", hash + ":true::imp7:extra"},
        {"OnRewardedAdDismissed", "x" + hash + ":1:shop:imp7"},
        {"OnRewardedAdLoaded", "{not json"},
        {"OnRewardedAdLoaded", ""},
        {"OnRewardedAdFailedToLoad",
         R"({"objectHashCode":")" + hash +
             R"(","adLifeCycleCallbackDetails":{"ErrorCode":"","ErrorMessage":"","NetworkResponses":[]}})"},
        {"OnInterstitialAdLoaded", R"({"objectHashCode":[1]})"},
        {"OnCreditAvailable", "[]"},
        {"OnValidationFailure", R"({"impressionId":"unknown","errorCode":"40964"})"},
        {"OnPrestitialAdLoaded", R"({"objectHashCode":"99999"})"},
    };
    for (const auto& [handler, text] : callbacks)
        _sdk.Send(handler, text);
    // All callbacks are sent before the loop runs, so a malformed one that stopped the handling
    // would also lose the good ones behind it.
    Step(3);
    // Load failure details whose fields are all empty count as no details, hence "failed none".
    EXPECT_THAT(seen, ElementsAre("prestitial failed", "dismissed - imp7", "failed none"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("dropped the OnRewardedAdDismissed callback"),
                            HasSubstr("NativeRewardedAd RaiseEventForNativeJsonMessage has empty message"),
                            HasSubstr("dropped the OnInterstitialAdLoaded callback"),
                            HasSubstr("NativePrestitialAd handle not found")));
    // 40964 is a code that is otherwise reported as processed, but here the impression is unknown,
    // so nothing is sent.
    EXPECT_TRUE(_sdk.CallsOf("notifyCreditProcessed").empty());
}

} // namespace
