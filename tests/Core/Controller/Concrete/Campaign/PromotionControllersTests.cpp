/*
 * Tests the controllers behind three promotions: the popup that rewards a watched ad, the offer
 * wall popup and the lobby's interstitial slot. The fixture registers fakes and a few real
 * services in the shared context, and the controllers are built from that context when a test asks
 * for them. Tests set the public fields of the fakes to choose a situation, act through the
 * listener the controller gave its view, and then play the outside world by reporting ad results,
 * finishing claims or calling stored callbacks. Settle or AdvanceSeconds runs before checks that
 * depend on asynchronous work.
 */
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

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps what the controller tells the view, so that a test can read it back and press the buttons
// through the listener.
class FakeWatchAdView final : public FakeView, public IWatchAdPopupView
{
public:
    void SetListener(Handle<IWatchAdPopupListener> listener) override { Listener = std::move(listener); }
    void SetAdmobModel(const RewardedPlaceAdRules& rules) override { Amount = rules.RewardedAmount; }
    void HideDoNotShowButton() override { ToggleHidden = true; }
    std::shared_ptr<IWatchAdPopupListener> Listening() const { return Listener.Lock(); }
    Handle<IWatchAdPopupListener> Listener;
    std::int64_t Amount = 0;
    bool ToggleHidden = false;
};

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
    // Copies the rules out even when it answers false, so the result decides whether they count.
    // Only WatchAdPopup has rules, and HasRules turns those off too.
    bool TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules) override
    {
        rules = Rules;
        return HasRules && place == RewardedVideoType::WatchAdPopup;
    }
    Task<AdClaimResult> RequestClaimAd(const std::string& adType) override
    {
        Claims.push_back(adType);
        // Starts a fresh claim and drops the previous source, so a test answers the claim it wants
        // before causing another.
        Claim.emplace();
        return Claim->GetTask();
    }
    Task<ErrorPtr> RequestAdStatusAsync() override
    {
        ++StatusRequests;
        return Task<ErrorPtr>::FromResult(nullptr);
    }

    // The defaults describe a rule that allows the ad now: three tickets, active and no seconds
    // left to wait. Tests change single fields from there.
    RewardedPlaceAdRules Rules{.Place = RewardedVideoType::WatchAdPopup,
                               .Currency = RewardedAdCurrency::Ticket,
                               .RewardedAmount = 3,
                               .AdTypeStr = "WATCH_AD_POPUP",
                               .UntilSeconds = 0,
                               .IsActive = true};
    bool HasRules = true;
    std::vector<std::string> Claims;
    // Empty until the first RequestClaimAd; a test may go through it only after a claim was made.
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
    // Counts the request but leaves Connected as it is, so the test decides whether and when a
    // connection exists.
    void Connect() override { ++Connects; }
    // Neither callback is called here. Each show replaces the pair kept from the one before, so a
    // test invokes OnShown and OnDismissed for the latest wall, and only after a wall was asked
    // for.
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
    // Records the attempt before answering, so a refused display is counted in Displays as well.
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
    // Leaves the watch-ad popup ready to show: an ad is available, the rule allows it and four
    // games were played today. A test can then break one condition at a time.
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

    // Builds a new controller on every call over the same services, so a changed setting is seen
    // by the next one. The previous campaign matters when it is SendAndCollectChipsCampaign, which
    // can lift the opt-out.
    std::shared_ptr<WatchAdPopupController> WatchAd(CampaignId previous = CampaignId::None)
    {
        auto campaign = New<CampaignBase>(CampaignId::WatchAndEarnCampaign);
        campaign->PreviousCampaignId = previous;
        return New<WatchAdPopupController>(BoundTo(ContextInitializerType::Menu), New<Queue>(), campaign);
    }
    // Shows the popup and lets pending work run before the latest view is looked up; looking
    // earlier could miss it.
    std::shared_ptr<FakeWatchAdView> Open(const std::shared_ptr<BaseCampaignController>& popup)
    {
        popup->Show().Forget();
        Settle();
        return Views->Last<FakeWatchAdView>(ViewName::WatchAdPopupView);
    }
    // Writes the opt-out time in Unix seconds, as though the player had opted out that long ago.
    // The key starts with the user id, so it must match the 42 set in the constructor.
    void OptedOutAgo(TimeSpan ago)
    {
        Prefs->SetLong("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey",
                       (DateTime::UtcNow() - ago).ToUnixSeconds());
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ClaimingAds> Ads = New<ClaimingAds>();
    // Has its own prefs, apart from the fixture's Prefs, so what it stores does not mix with the
    // opt-out key the tests look for.
    std::shared_ptr<SessionService> Session = New<SessionService>(New<MemoryPrefs>(), User);
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = New<MemoryPrefs>()});
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<PromotingWall> Wall = New<PromotingWall>();
};

// The blocking conditions are broken one at a time and restored before the next, so a false answer
// points to a single cause.
TEST_F(PromotionTest, TheWatchAdPopupWaitsForTheFourthGameAReadyAdTheRuleAndADayAfterAnOptOut)
{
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

    // The two calls straddle the limit: 23 hours 59 minutes is still held back, 24 hours is free.
    OptedOutAgo(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    EXPECT_FALSE(WatchAd()->CanShow());
    OptedOutAgo(TimeSpan::FromHours(24));
    EXPECT_TRUE(WatchAd()->CanShow());

    // After the send-and-collect popup with everything sent and collected, the opt-out does not hold and the toggle
    // is not offered.
    OptedOutAgo(TimeSpan::FromHours(1));
    // The opt-out of one hour ago would block the popup by itself; this flag together with the
    // previous campaign lifts it.
    Friends->SetHasConsumedAllCollectAndSend(true);
    const auto after = WatchAd(CampaignId::SendAndCollectChipsCampaign);
    ASSERT_TRUE(after->CanShow());
    EXPECT_TRUE(Open(after)->ToggleHidden);
}

// Covers one claim from press to fly-in, then a refused one. The first claim stays open through
// the middle of the test, so late ad statuses and a further press are tried while it runs.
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
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::DailyBonus);
    EXPECT_THAT(Ads->Claims, IsEmpty()) << "another place's ad";
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    EXPECT_TRUE(Loading->IsActive()) << "while the claim is under way";
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    Ads->Report(RewardedVideoResult::OnClose, RewardedVideoType::WatchAdPopup);
    EXPECT_TRUE(Loading->IsActive()) << "the statuses after the reward leave the claim covered";
    view->Listening()->OnWatchAdButtonPressed();
    EXPECT_THAT(Ads->Shown, ElementsAre("WatchAdPopup")) << "no second ad while the claim runs";
    EXPECT_THAT(Ads->Claims, ElementsAre("WATCH_AD_POPUP"));
    // Answers the one open claim; the popup's close and the fly-in of 3 tickets depend on it.
    Ads->Claim->TrySetResult(AdClaimResult(3, RewardedAdCurrency::Ticket));
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->IsActive());
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Ticket, std::int64_t{3}}));
    EXPECT_EQ(Ads->StatusRequests, 1);

    // A refused claim closes the popup too, with nothing flown in.
    const auto refused = WatchAd();
    ASSERT_TRUE(refused->CanShow());
    Open(refused)->Listening()->OnWatchAdButtonPressed();
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAdPopup);
    // The second request replaced the claim source, so this answers the refused popup's claim and
    // not the first one.
    Ads->Claim->TrySetResult(AdClaimResult(std::make_shared<Error>(ErrorType::Default)));
    Settle();
    EXPECT_FALSE(refused->IsActive());
    // The count still includes the 3 tickets from the first half, so 1 means nothing was added.
    EXPECT_EQ(FlyIns->Played.size(), 1u);
}

TEST_F(PromotionTest, NoAdInSevenSecondsSaysSoAndTheToggleIsStoredOnlyWhenThePopupCloses)
{
    const auto popup = WatchAd();
    ASSERT_TRUE(popup->CanShow());
    const auto view = Open(popup);
    // Taken away only after the popup is open, because CanShow would refuse without an available
    // ad. The press then has to wait for one.
    Ads->Available = false;
    view->Listening()->OnWatchAdButtonPressed();
    // Goes half a second past the timeout, so the result does not hang on the exact boundary.
    AdvanceSeconds(WatchAdPopupController::RewardedVideoTimeoutSeconds + 0.5);
    ASSERT_EQ(Popups->Popups.size(), 1u);
    EXPECT_TRUE(popup->IsActive()) << "the popup stays and the button answers again";
    view->Listening()->OnWatchAdButtonPressed();
    EXPECT_TRUE(Loading->IsActive());
    // Runs out the second wait too, so no press is still being served when the toggle and the
    // close are tried.
    AdvanceSeconds(WatchAdPopupController::RewardedVideoTimeoutSeconds + 0.5);

    // Toggling on and off stores nothing; the last state, on, is what counts at the close.
    view->Listening()->OnDoNotShowAgainTogglePressed(true);
    view->Listening()->OnDoNotShowAgainTogglePressed(false);
    EXPECT_FALSE(Prefs->HasKey("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey"));
    view->Listening()->OnDoNotShowAgainTogglePressed(true);
    view->Listening()->OnClosed();
    Settle();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_NEAR(static_cast<double>(Prefs->GetLong("42_WatchAdPopupDoNotShowForTodaySelectedTimestampKey", 0)),
                static_cast<double>(DateTime::UtcNow().ToUnixSeconds()), 2);
    EXPECT_FALSE(WatchAd()->CanShow());
}

TEST_F(PromotionTest, ThePromotionOpensItsCurrencysWallAndAWallThatCannotBeShownFreesTheScreenAtOnce)
{
    const auto make = [&] {
        return New<OfferWallPromoPopUpController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                                  New<CampaignBase>(CampaignId::TapjoyPromoCampaign));
    };
    Wall->Times = 1;
    EXPECT_FALSE(make()->CanShow()) << "a multiplier of 1 is no promotion";
    Wall->Times = 3;
    Wall->Currency = TapjoyPromoCurrencyType::None;
    EXPECT_FALSE(make()->CanShow());
    Wall->Currency = TapjoyPromoCurrencyType::Ticket;

    const auto popup = make();
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakePromoView>(ViewName::OfferWallPromoView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Placement, TapJoy::PlacementType::TicketsOfferWall);
    EXPECT_EQ(view->Multiplier, 3);

    view->Listener.Lock()->OnPromoButtonClicked();
    EXPECT_TRUE(Loading->IsActive());
    ASSERT_THAT(Wall->Shown, ElementsAre(TapJoy::PlacementType::TicketsOfferWall));
    Wall->OnShown(false, static_cast<int>(TapJoyStatusCode::NotConnected));
    EXPECT_FALSE(Loading->IsActive()) << "no dismissal follows a wall that was not shown";
    EXPECT_TRUE(popup->IsActive()) << "the button answers again";
    view->Listener.Lock()->OnPromoButtonClicked();
    // A second failure, this time followed by a dismissal. The popup has to remember that the wall
    // was not shown, or the dismissal would close it.
    Wall->OnShown(false, static_cast<int>(TapJoyStatusCode::SdkNotInitialized));
    Wall->OnDismissed();
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(popup->IsActive()) << "the dismissal that ends a wall not shown leaves the popup for another try";

    Wall->Connected = false;
    view->Listener.Lock()->OnPromoButtonClicked();
    EXPECT_EQ(Wall->Connects, 1);
    // No wall is up to report back, so the connection failure itself has to leave the loading
    // cover off.
    Wall->OnConnectionFailed().Raise();
    EXPECT_FALSE(Loading->IsActive());
    Wall->Connected = true;
    view->Listener.Lock()->OnPromoButtonClicked();
    // A result of true marks a wall that is up: from here the dismissal, not the shown callback,
    // ends the cover and the popup.
    Wall->OnShown(true, static_cast<int>(TapJoyStatusCode::Success));
    EXPECT_TRUE(Loading->IsActive()) << "the wall covers the game until it is dismissed";
    Wall->OnDismissed();
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->IsActive());

    Wall->Currency = TapjoyPromoCurrencyType::Chip;
    const auto chips = make();
    chips->Show().Forget();
    Settle();
    EXPECT_EQ(Views->Last<FakePromoView>(ViewName::OfferWallPromoView)->Placement,
              TapJoy::PlacementType::ChipsOfferWall);
}

TEST_F(PromotionTest, TheLobbysInterstitialSlotClosesWithItsAdOrAtOnceWithoutOne)
{
    const auto ads = New<LobbyInterstitial>();
    MasterBound->Add<IInterstitialAdService>(ads);
    const auto make = [&] {
        return New<InterstitialAdController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                             New<CampaignBase>(CampaignId::InterstitialCampaign));
    };
    ads->Allowed = false;
    EXPECT_FALSE(make()->CanShow());
    ads->Allowed = true;

    int closes = 0;
    const auto slot = make();
    ASSERT_TRUE(slot->CanShow());
    slot->OnViewClosed().Add([&] { ++closes; });
    slot->Show().Forget();
    EXPECT_TRUE(slot->IsActive()) << "the ad is on";
    EXPECT_EQ(closes, 0);
    ads->Closed.Raise();
    ads->Closed.Raise();
    EXPECT_EQ(closes, 1) << "closed once, with its ad";
    EXPECT_FALSE(slot->IsActive());

    ads->Shows = false;
    const auto none = make();
    none->OnViewClosed().Add([&] { ++closes; });
    none->Show().Forget();
    EXPECT_EQ(closes, 2) << "no ad could show: the queue goes on at once";
    // Two entries: one from the ad that showed and one from the attempt that was turned down. The
    // disallowed slot never tried.
    EXPECT_THAT(ads->Displays,
                ElementsAre(InterstitialPlacement::PlacementType::Lobby, InterstitialPlacement::PlacementType::Lobby));
}

} // namespace
