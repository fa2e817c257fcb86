/*
 * Tests the fortune wheel screen from opening to closing, with a fake service that holds the
 * player's wheels and a fake view that hands its callbacks to the test. A test first fills the
 * lists of available wheels or unclaimed spins, since the screen can show nothing without them,
 * then opens it and acts as the player by calling the stored callbacks. Claims go to a scripted
 * web service and stay pending until the test answers. The results are read from the recorded
 * popups, prize flights, music and refreshes, and from whether the screen is still active.
 */
#include "Core/Controller/Concrete/Wheel/FortuneWheelButtonController.h"
#include "Core/Controller/Concrete/Wheel/FortuneWheelScrollController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordingMusic.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The player's wheel state as the test sets it; purchases answer with `PurchaseAnswer`.
class HeldWheels final : public IFortuneWheelService
{
public:
    Event<>& OnUserWheelDataUpdated() override { return Updated; }
    std::optional<WheelType> FortuneWheelButtonType() const override { return ButtonType; }
    bool IsIndefinite() const override { return false; }
    int GetUserSegment(WheelType) const override { return 0; }
    int GetUserJoinCount() const override { return 1; }
    Task<TaskResult<std::shared_ptr<FortuneWheelUserData>>> GetFreshUserData() override
    {
        ++Refreshes;
        // Returns an empty result at once and just counts the call. What the screen sees after a
        // refresh is whatever the test has put in the lists.
        return Task<TaskResult<std::shared_ptr<FortuneWheelUserData>>>::FromResult({});
    }
    TimeSpan SuperWheelRemainingTime() const override { return TimeSpan::FromSeconds(100); }
    std::vector<WheelPtr> GetAvailableWheels() override { return Available; }
    std::vector<ClaimableWheel> GetClaimableWheels() const override { return Spins; }
    WheelPtr GetWheel(WheelType type, int segment) const override
    {
        // A wheel is found by type and segment together, so a spin set up by a test has to match
        // an entry of `Catalogue`; otherwise the answer is null.
        for (const WheelPtr& wheel : Catalogue)
            if (wheel->Type == type && wheel->Segment == segment)
                return wheel;
        return nullptr;
    }
    std::string GetCampaignId() const override { return "c1"; }
    Task<TaskResult<ClaimableWheel>> PurchaseWheel(WheelType, int, PriceType) override
    {
        // Answers immediately and ignores what is being bought, so `PurchaseAnswer` must be set
        // before the purchase is made.
        return Task<TaskResult<ClaimableWheel>>::FromResult(PurchaseAnswer);
    }
    void KillUserDataRequest() override {}
    DefaultWheel GetDefaultWheel() const override { return {}; }
    bool IsFirstWheel() const override { return false; }
    void SetIsFirstWheel(bool) override {}
    // The answers about free and about general availability all follow `Available`, whatever types
    // it holds; the one about super wheels alone stays false.
    bool HasFreeOrSuperWheelAvailable() const override { return !Available.empty(); }
    bool HasAnyUnClaimedWheels() const override { return !Spins.empty(); }
    bool HasAnySuperWheelAvailable() const override { return false; }
    bool HasAnyFreeWheelAvailable() const override { return !Available.empty(); }
    bool HasAnyWheelAvailable() const override { return !Available.empty(); }

    Event<> Updated;
    std::optional<WheelType> ButtonType;
    std::vector<WheelPtr> Available;
    std::vector<WheelPtr> Catalogue;
    std::vector<ClaimableWheel> Spins;
    TaskResult<ClaimableWheel> PurchaseAnswer;
    int Refreshes = 0;
};

// Keeps the callbacks that the controller passes in. They are empty until the matching fill method
// has run, so a test opens the screen before it calls them.
class FakeWheelScreen final : public FakeView, public IFortuneWheelScrollView
{
public:
    void SetListener(Handle<IFortuneWheelScrollListener> listener) override { Listener = std::move(listener); }
    int FillAvailableWheels(const std::vector<WheelPtr>& wheels, const std::vector<ProductItem>&, int initialIndex,
                            PriceType, const std::string&, WheelPurchaseAction onPurchase) override
    {
        Listed = wheels.size();
        Purchase = std::move(onPurchase);
        // Hands the requested index back unchanged, which tells the controller that the list
        // starts where it asked.
        return initialIndex;
    }
    void FillClaimableWheel(const ClaimableWheel& spin, const Wheel&, const std::string&, bool isDouble,
                            WheelClaimAction onClaim, WheelSpinAction onSpin, std::function<void()>) override
    {
        Claimable = spin;
        IsDouble = isDouble;
        Claim = std::move(onClaim);
        Spin = std::move(onSpin);
    }

    Handle<IFortuneWheelScrollListener> Listener;
    std::size_t Listed = 0;
    // Optional, so that a test can tell a screen that was given no spin from one that was given an
    // empty one.
    std::optional<ClaimableWheel> Claimable;
    bool IsDouble = false;
    WheelPurchaseAction Purchase;
    WheelClaimAction Claim;
    WheelSpinAction Spin;
};

// The scroll controller takes a listener when it is built; this one has nothing to release.
class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

WheelPtr MakeWheel(WheelType type, std::int32_t segment)
{
    auto wheel = std::make_shared<Wheel>();
    wheel->Type = type;
    wheel->Segment = segment;
    // Fills 15 slots with 100, 200 and so on up to 1500 chips. Slot 4 therefore holds 500, the
    // prize that the claim test answers with.
    for (std::int32_t i = 0; i < 15; ++i)
        wheel->Slots[i] = {.PrizeAmount = 100 * (i + 1), .Type = PrizeType::Chip, .Index = i};
    return wheel;
}

// Puts one free and one super wheel in the catalogue but offers neither: `Available` and `Spins`
// start empty, and a test fills what it needs.
class WheelScreenTest : public ShellTest
{
protected:
    WheelScreenTest()
    {
        MasterBound->Add<IFortuneWheelService>(Wheels);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IAudioController>(Music);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<IWebService>(Web);
        MasterBound->Add<TarvoErrorModel>(Errors);
        MasterBound->Add<UserModel>(User);
        Views->Makers[ViewName::FortuneWheel] = [] { return New<FakeWheelScreen>(); };
        // The funnel id is stored under a key made from this id, so a test that prepares one has
        // to use "u1" as well.
        User->UserId = "u1";
        Wheels->Catalogue = {MakeWheel(WheelType::Free, 0), MakeWheel(WheelType::Super, 1)};
    }

    // Builds the controller without showing it, which is enough for `CanShow`. The source says
    // whether the queue or the player's click asked for the screen.
    std::shared_ptr<FortuneWheelScrollController> Make(CampaignShownSource source = CampaignShownSource::FromQueue)
    {
        auto campaign = New<CampaignBase>(CampaignId::FortuneWheelCampaign);
        campaign->ShownSource = source;
        return New<FortuneWheelScrollController>(BoundTo(ContextInitializerType::Menu), New<Queue>(), campaign);
    }

    std::shared_ptr<FortuneWheelScrollController> Open()
    {
        auto screen = Make();
        // Nobody awaits the task of `Show`, which runs on while the screen is open; `Settle` just
        // brings the opening to its end.
        screen->Show().Forget();
        Settle();
        return screen;
    }

    std::shared_ptr<FakeWheelScreen> Screen() const { return Views->Last<FakeWheelScreen>(ViewName::FortuneWheel); }

    std::shared_ptr<HeldWheels> Wheels = New<HeldWheels>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordingMusic> Music = New<RecordingMusic>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<TarvoErrorModel> Errors = New<TarvoErrorModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
};

TEST_F(WheelScreenTest, NothingToOfferIsAnErrorOnlyWhenThePlayerAskedForTheWheels)
{
    std::vector<FortuneWheelError> raised;
    Errors->OnFortuneWheelError.AddForEventLifetime(Errors.get(),
                                                    [&raised](FortuneWheelError error) { raised.push_back(error); });
    EXPECT_FALSE(Make()->CanShow());
    EXPECT_TRUE(raised.empty()) << "the queue's own attempt tells the player nothing";
    // Asking is enough to raise the error: `CanShow` reports it itself, and the screen is not
    // opened.
    EXPECT_FALSE(Make(CampaignShownSource::UserClicked)->CanShow());
    // Comparing the whole list shows that the click raised exactly one error and the queue's
    // attempt none.
    EXPECT_EQ(raised, std::vector<FortuneWheelError>{FortuneWheelError::NoAvailableWheel});
    // `Available` is still empty, so it is the unclaimed spin alone that changes the answer.
    Wheels->Spins = {{.Id = 7, .Segment = 1, .WinningIndex = 3, .Type = WheelType::Super}};
    EXPECT_TRUE(Make()->CanShow()) << "an unclaimed spin is something to offer";
}

TEST_F(WheelScreenTest, ABoughtSpinIsShownAtOnceAndItsDoubledPrizeFliesInTwice)
{
    Wheels->Spins = {{.Id = 7, .Segment = 1, .WinningIndex = 4, .Type = WheelType::Super, .IsDoublePrize = true}};
    // Has to be stored before the screen opens, so that the controller finds this id and does not
    // make a new one.
    Prefs->SetString(FortuneWheelScrollController::FunnelKey("u1"), "stored");
    const auto screen = Open();
    const auto view = Screen();
    ASSERT_NE(view, nullptr);
    // Under the top bar (the bottom layer's 50), so that the prize flies into a counter the player sees.
    ASSERT_FALSE(Views->Requests.empty());
    const FakeViewGenerator::Request& request = Views->Requests.back();
    EXPECT_EQ(request.Name, ViewName::FortuneWheel);
    EXPECT_EQ(request.Layer, LayerName::BottomUI);
    EXPECT_LT(request.SortingOrder, 50);
    ASSERT_TRUE(view->Claimable.has_value());
    EXPECT_EQ(view->Claimable->WinningIndex, 4) << "the slot the server chose";
    EXPECT_EQ(screen->FunnelId(), "stored") << "the purchase's funnel carries on";
    view->Spin(WheelType::Super, 1);
    view->Claim(7, true);
    ASSERT_EQ(Web->Calls.size(), 1u);
    EXPECT_EQ(Web->Parameter(0, "claim_id"), "7");
    // Emptied before the answer arrives, because the controller looks at the remaining spins after
    // the claim. With the spin still listed there would be something left to offer.
    Wheels->Spins.clear();
    Web->Answer(R"({"prize":500,"type":0})");
    Settle();
    // The server names the single prize, 500, and the doubled spin makes it 1000, recorded as one
    // flight of chips.
    EXPECT_EQ(FlyIns->Played, (std::vector<std::pair<Currency, std::int64_t>>{{Currency::Chip, 1000}}));
    EXPECT_EQ(Wheels->Refreshes, 1);
    EXPECT_FALSE(screen->IsActive()) << "nothing left to offer: the screen closes by itself";
}

TEST_F(WheelScreenTest, AClaimTheServerRefusesIsToldAndClosesTheScreenSoThePlayerIsNotTrapped)
{
    Wheels->Spins = {{.Id = 7, .Segment = 0, .WinningIndex = 2, .Type = WheelType::Free}};
    const auto screen = Open();
    const auto view = Screen();
    ASSERT_NE(view, nullptr);
    view->Claim(7, false);
    // An answer that carries an error in place of a prize, which takes the claim down its failure
    // path.
    Web->Answer(R"({"error":"claim refused"})");
    Settle();
    ASSERT_EQ(Popups->Popups.size(), 1u);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("generic_error"));
    EXPECT_EQ(Wheels->Refreshes, 1) << "fresh state, so the spin comes back at the next opening";
    // The spin is still in `Spins` here, unlike in the test before, and the screen has to close
    // all the same.
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(FlyIns->Played.empty());
}

TEST_F(WheelScreenTest, TheMusicStopsOnceWhetherTheScreenClosesOrTheQueueDisposesIt)
{
    // One free wheel is enough for the screen to open; no spin is waiting.
    Wheels->Available = {Wheels->Catalogue[0]};
    const auto closed = Open();
    Screen()->Listener.Lock()->OnClosePressed();
    Settle();
    // Exactly one stop: a close that ends in a dispose must not log a second one.
    EXPECT_EQ(Music->Log, (std::vector<std::string>{"play SuperWheelBackground", "stop"}));

    // Both halves share one recorder, so the log starts afresh for the screen that is disposed.
    Music->Log.clear();
    const auto disposed = Open();
    // Goes straight to `Dispose` without the close button, so the stop cannot come from the
    // closing path.
    disposed->Dispose();
    Settle();
    EXPECT_EQ(Music->Log, (std::vector<std::string>{"play SuperWheelBackground", "stop"}))
        << "a screen the queue disposes must not leave its music playing";
}

TEST_F(WheelScreenTest, AnAdThatIsNotReadyIsToldAfterTheWaitAndACancelledStorePurchaseShowsNothing)
{
    Wheels->Available = {Wheels->Catalogue[0], Wheels->Catalogue[1]};
    const auto screen = Open();
    const auto view = Screen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Listed, 2u);

    // A purchase that the player cancelled is an error by type but no news to the player: no popup
    // appears and the loading overlay goes.
    Wheels->PurchaseAnswer = {.Error = std::make_shared<Error>(ErrorType::PurchaseCancelled)};
    view->Purchase(WheelType::Super, 1);
    Settle();
    EXPECT_TRUE(Popups->Popups.empty());
    EXPECT_FALSE(Loading->IsActive());

    // The same call with another error type takes the other path, where the overlay stays up for a
    // while before the player is told.
    Wheels->PurchaseAnswer = {.Error = std::make_shared<Error>(ErrorType::NoAdAvailable)};
    view->Purchase(WheelType::Free, 0);
    Settle();
    EXPECT_TRUE(Loading->IsActive()) << "the overlay waits";
    // Moves the clock half a second past the limit, so that the check does not sit on the exact
    // moment the wait ends.
    Advance(TimeSpan::FromSeconds(FortuneWheelScrollController::RewardedVideoTimeoutSeconds) +
            TimeSpan::FromSeconds(0.5));
    // One popup in all, which also shows that the cancelled purchase did not add one later.
    ASSERT_EQ(Popups->Popups.size(), 1u);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("video_not_ready_message"));
}

TEST(FortuneWheelFunnel, AFreshIdIsLettersAndDigitsOfSixteenBytes)
{
    const std::string id = FortuneWheelScrollController::NewFunnelId();
    // Sixteen bytes are 22 Base64 characters before the padding; the signs among them go.
    EXPECT_LE(id.size(), 22u);
    // Leaves room for ten of the 22 characters to be dropped as signs, far more than a random id
    // is likely to lose.
    EXPECT_GE(id.size(), 12u);
    // Taken as `unsigned char`, because `std::isalnum` is undefined for negative values, which a
    // plain `char` can have.
    EXPECT_TRUE(std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; })) << id;
    // A second call has to give another id, so the value cannot be a constant.
    EXPECT_NE(id, FortuneWheelScrollController::NewFunnelId());
}

} // namespace
