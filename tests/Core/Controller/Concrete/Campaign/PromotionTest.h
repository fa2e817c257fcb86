/*
 * Provides the shared fixture for promotion tests: fakes for the views, the rewarded ads, the
 * offer wall and the interstitial, and a base test that fills the shell's context with services.
 * The fakes record what controllers ask of them and leave the answers to the test, through public
 * fields, stored callbacks and an open claim. The base test registers its services in the
 * constructor, ahead of any controller a test builds, but leaves the interstitial fake for a test
 * to create and register. Including the header also makes the fixture's names usable without
 * qualification.
 */
#pragma once

#include "Core/Controller/Concrete/Campaign/InterstitialAdController.h"
#include "Core/Controller/Concrete/Campaign/OfferWallPromoPopUpController.h"
#include "Core/Controller/Concrete/Campaign/WatchAdPopupController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ScriptedRewardedAds.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace PromotionFixture {

using testing::ElementsAre;
using testing::IsEmpty;

class FakeWatchAdView final : public FakeView, public IWatchAdPopupView
{
public:
    void SetListener(Handle<IWatchAdPopupListener> listener) override { Listener = std::move(listener); }
    void SetAdmobModel(const RewardedPlaceAdRules& rules) override { Amount = rules.RewardedAmount; }
    void HideDoNotShowButton() override { ToggleHidden = true; }
    // Gives a shared pointer that keeps the listener alive for the length of the call made through
    // it.
    std::shared_ptr<IWatchAdPopupListener> Listening() const { return Listener.Lock(); }
    Handle<IWatchAdPopupListener> Listener;
    std::int64_t Amount = 0;
    bool ToggleHidden = false;
};

// Starts with placement None and multiplier 0, so a test can tell whether SetData delivered real
// values.
class FakePromoView final : public FakeView, public IOfferWallPromoPopUp
{
public:
    void SetListener(Handle<IOfferWallPromoPopUpListener> listener) override { Listener = std::move(listener); }
    void SetData(TapJoy::PlacementType placement, std::int32_t multiplier) override
    {
        Placement = placement;
        Multiplier = multiplier;
    }
    Handle<IOfferWallPromoPopUpListener> Listener;
    TapJoy::PlacementType Placement = TapJoy::PlacementType::None;
    std::int32_t Multiplier = 0;
};

/// Rewarded ads whose claims the test answers.
class ClaimingAds final : public ScriptedRewardedAds
{
public:
    // Answers for the WatchAdPopup place alone, but fills the rules for other places too, so a
    // caller must go by the result.
    bool TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules) override
    {
        rules = Rules;
        return HasRules && place == RewardedVideoType::WatchAdPopup;
    }
    // Notes the ad type and returns a task that stays open until a test completes Claim. Another
    // request replaces that source, so the test can no longer complete the earlier task through
    // it.
    Task<AdClaimResult> RequestClaimAd(const std::string& adType) override
    {
        Claims.push_back(adType);
        Claim.emplace();
        return Claim->GetTask();
    }
    // Completed from the start with a null error, so nothing waits on a status request.
    Task<ErrorPtr> RequestAdStatusAsync() override
    {
        ++StatusRequests;
        return Task<ErrorPtr>::FromResult(nullptr);
    }

    RewardedPlaceAdRules Rules{.Place = RewardedVideoType::WatchAdPopup,
                               .Currency = RewardedAdCurrency::Ticket,
                               .RewardedAmount = 3,
                               .AdTypeStr = "WATCH_AD_POPUP",
                               .UntilSeconds = 0,
                               .IsActive = true};
    bool HasRules = true;
    std::vector<std::string> Claims;
    std::optional<TaskCompletionSource<AdClaimResult>> Claim;
    int StatusRequests = 0;
};

/// An offer wall that runs a promotion, connects when asked and shows or fails as the test says.
class PromotingWall final : public DummyTapJoyService
{
public:
    TapjoyPromoCurrencyType PromoCurrencyType() const override { return Currency; }
    std::int32_t Multiplier() const override { return Times; }
    bool IsConnected() const override { return Connected; }
    void Connect() override { ++Connects; }
    // Only stores the callbacks. A test plays the wall by calling OnShown with a result and then,
    // if wanted, OnDismissed; both are set only once a wall has been asked for.
    void ShowContent(TapJoy::PlacementType placement, ContentShown onShown, std::function<void()> onDismissed) override
    {
        Shown.push_back(placement);
        OnShown = std::move(onShown);
        OnDismissed = std::move(onDismissed);
    }

    TapjoyPromoCurrencyType Currency = TapjoyPromoCurrencyType::Ticket;
    std::int32_t Times = 3;
    bool Connected = true;
    int Connects = 0;
    std::vector<TapJoy::PlacementType> Shown;
    ContentShown OnShown;
    std::function<void()> OnDismissed;
};

/// An interstitial that may or may not show, and closes when the test says.
class LobbyInterstitial final : public IInterstitialAdService
{
public:
    Event<>& OnAdClosed() override { return Closed; }
    bool HasInterstitialRulesExists() const override { return true; }
    bool CanShowInterstitial(InterstitialPlacement::PlacementType) override { return Allowed; }
    // A refused display is recorded too: with Shows false the placement is still added before the
    // answer.
    bool TryDisplayInterstitial(InterstitialPlacement::PlacementType type) override
    {
        Displays.push_back(type);
        return Shows;
    }
    void LoadInterstitials(const std::vector<InterstitialPlacement>&) override {}
    void SetPlayerSeenGameStart() override {}
    void TestShowInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}

    bool Allowed = true;
    bool Shows = true;
    std::vector<InterstitialPlacement::PlacementType> Displays;
    Event<> Closed;
};

class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

class PromotionTest : public ShellTest
{
protected:
    // Sets up the state in which the watch-ad popup may show, with an available ad and four games
    // today, since three are not enough.
    PromotionTest()
    {
        User->UserId = "42";
        Ads->Available = true;
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<IRewardedAdService>(Ads);
        MasterBound->Add<ISessionService>(Session);
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<ILocalTrackingService>(New<LocalTrackingService>());
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ITapJoyService>(Wall);
        Session->SetPlayedGameCountInToday(4);
        Views->Makers[ViewName::WatchAdPopupView] = [] { return New<FakeWatchAdView>(); };
        Views->Makers[ViewName::OfferWallPromoView] = [] { return New<FakePromoView>(); };
    }

    // The campaign that came before is passed on because it can change how the opt-out is treated;
    // None is the plain case.
    std::shared_ptr<WatchAdPopupController> WatchAd(CampaignId previous = CampaignId::None)
    {
        auto campaign = New<CampaignBase>(CampaignId::WatchAndEarnCampaign);
        campaign->PreviousCampaignId = previous;
        return New<WatchAdPopupController>(BoundTo(ContextInitializerType::Menu), New<Queue>(), campaign);
    }
    // Settle comes between the two steps so that the view has been made by the time it is looked
    // up.
    std::shared_ptr<FakeWatchAdView> Open(const std::shared_ptr<BaseCampaignController>& popup)
    {
        popup->Show().Forget();
        Settle();
        return Views->Last<FakeWatchAdView>(ViewName::WatchAdPopupView);
    }
    // The span is taken off the current time: 24 hours gives a timestamp 86,400 seconds back. The
    // key carries the user id 42 from the constructor, so a change to one needs the other.
    void OptedOutAgo(TimeSpan ago)
    {
        Prefs->SetLong("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey",
                       (DateTime::UtcNow() - ago).ToUnixSeconds());
    }

    // Declared before Session, whose initialiser uses it: members are built in the order of
    // declaration.
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ClaimingAds> Ads = New<ClaimingAds>();
    std::shared_ptr<SessionService> Session = New<SessionService>(New<MemoryPrefs>(), User);
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = New<MemoryPrefs>()});
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<PromotingWall> Wall = New<PromotingWall>();
};

} // namespace PromotionFixture

using namespace PromotionFixture;
