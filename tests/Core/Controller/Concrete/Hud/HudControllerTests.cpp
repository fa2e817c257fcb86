/*
 * Drives HudController through a context with faked services and compares what reaches a recording
 * view with the player's data. The fixture binds the services, builds the context and registers
 * view makers; a test then sets model or service state, opens the bar and raises events or moves
 * the clock. Longer animations stop at task sources that the test completes by hand, so the state
 * before, during and after each stage can be checked. Services that a test adds itself need a new
 * context, built after they are bound. The ribbon rule is checked on its own, without a bar.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/Concrete/Hud/HudController.h"
#include "Core/Controller/Concrete/Hud/ShopRibbon.h"
#include "Core/Controller/Concrete/Vip/IVipLevelUpController.h"
#include "Core/Fakes/RecordedArrivals.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimatorHost.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeHudView final : public FakeView, public IHudView
{
public:
    void SetListener(Handle<IHudListener> listener) override { Listener = std::move(listener); }
    void SetUserChips(std::int64_t chips) override { Chips = chips; }
    void SetUserTickets(std::int64_t tickets) override { Tickets = tickets; }
    void SetStats(const HudStats& stats) override
    {
        // A full draw also overwrites the two balances, so Chips and Tickets hold the latest value
        // whether it came with the stats or through its own setter. StatsDrawn counts full draws
        // only.
        Stats = stats;
        Chips = stats.Chips;
        Tickets = stats.Tickets;
        ++StatsDrawn;
    }
    void SetMainLogo(HudMainLogoType logoType) override { Logo = logoType; }
    void SetExpBoostData(const ExpBoostModel& model) override { Boosts.push_back(model.IsActive()); }
    void SetShopRibbonText(const std::string& text) override { Ribbon = text; }
    void AnimateShopButton(bool promotion) override { ShopBounces.push_back(promotion); }
    void SetVedozoLobbyState(bool isActive) override { Arena.push_back(isActive); }
    std::shared_ptr<IVip3dObject> GetVip3dObject() override { return Badge; }
    void AnimateLevelProgressBar(const LevelProgressAnimation& animation) override { Animations.push_back(animation); }
    void OnLanguageChanged() override { ++LanguageChanges; }
    void OnCurrencyAnimationStarted(Currency currency) override { Canvas.push_back("up " + EnumName(currency)); }
    void OnCurrencyAnimationEnded(Currency currency) override { Canvas.push_back("down " + EnumName(currency)); }
    void ResetAllCurrencyCanvas() override {}
    void SetUserVipData(const std::optional<VipProgress>& progress) override { Vip = progress; }
    Task<bool> SetProgressData(VipProgress old, VipProgress next) override
    {
        Moves.emplace_back(old, next);
        // The move stays unfinished until the test sets BarMoved, which lets further progress
        // arrive while the bar is still moving.
        return BarMoved.GetTask();
    }
    Task<> SetVipGrade3dIcon(VipGradeType grade) override
    {
        Grade = grade;
        return Task<>::Completed();
    }
    void SetVipGrade3dIconActive(bool) override {}

    HudStats Stats;
    // The balances start at -1, so a drawn balance of zero differs from one that was never drawn.
    std::int64_t Chips = -1, Tickets = -1;
    int StatsDrawn = 0, LanguageChanges = 0;
    HudMainLogoType Logo = HudMainLogoType::None;
    std::vector<LevelProgressAnimation> Animations;
    std::optional<VipProgress> Vip;
    std::optional<VipGradeType> Grade;
    // Both currency callbacks write into this one list, so it proves their order as well as their
    // number.
    std::vector<std::string> Canvas;
    std::vector<std::pair<VipProgress, VipProgress>> Moves;
    TaskCompletionSource<bool> BarMoved;
    std::vector<bool> Boosts, Arena, ShopBounces;
    std::string Ribbon;
    // Null until a test places a badge, so the bar has nothing to hand over by default.
    std::shared_ptr<IVip3dObject> Badge;
    Handle<IHudListener> Listener;
};

/// A fly-in that the test plays by hand: it starts, reports progress and ends when told.
class FakeFlyIn final : public DisposableBaseController<CurrencyAnimationData>,
                        public IChipsCurrencyAnimationController,
                        public IVipPointCurrencyAnimationController
{
public:
    using DisposableBaseController::DisposableBaseController;
    // Progress is raised by the test with a share of the way, such as 0.5 for half. Raising it
    // does not complete Started or Ended; those are separate steps.
    Event<CurrencyAnimationData, float>& OnCurrencyAnimationProgress() override { return Progress; }
    Task<CurrencyAnimationData> AnimationStartedTask() override { return Started.GetTask(); }
    Task<CurrencyAnimationData> AnimationEndedTask() override { return Ended.GetTask(); }
    void Close() override {}

    Event<CurrencyAnimationData, float> Progress;
    TaskCompletionSource<CurrencyAnimationData> Started, Ended;

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

/// The experience history of the level service: one change, until the bar clears it.
class FakeLevel final : public ILevelService
{
public:
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string>& OnExperienceUpdate() override
    {
        return _experience;
    }
    Event<std::int32_t, std::int32_t, std::int64_t>& OnLevelUp() override { return _levelUp; }
    void UpdateExperience(std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string, std::int64_t) override {}
    void OnLevelUpdated(std::int64_t, std::int32_t, std::string, std::int64_t, std::int64_t, std::int32_t) override {}
    bool HasLeveledUp() const override { return false; }
    // Only the gain is dropped. Before and After keep their values, but TryGetExperienceDelta no
    // longer hands them out.
    void ClearGainedExperienceHistory() override { Gained.reset(); }
    void ClearLevelUpHistory() override {}
    bool TryGetExperienceDelta(ExperienceHistory& before, ExperienceHistory& after, std::int64_t& delta) const override
    {
        // Without a gain the three output arguments are left as they were, so a caller may read
        // them only after true.
        if (!Gained)
            return false;
        before = Before;
        after = After;
        delta = *Gained;
        return true;
    }

    ExperienceHistory Before, After;
    std::optional<std::int64_t> Gained;

private:
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string> _experience;
    Event<std::int32_t, std::int32_t, std::int64_t> _levelUp;
};

class FakeFeatures final : public IUserFeatureService
{
public:
    Task<std::optional<DailyBonusExtraChipOffer>> GetDailyBonusExtraChipOfferAsync() override
    {
        return Task<std::optional<DailyBonusExtraChipOffer>>::FromResult(std::nullopt);
    }
    Task<std::optional<DailyBonusExtraChipOffer>> SendUserFeaturesRequest() override
    {
        return GetDailyBonusExtraChipOfferAsync();
    }
    std::optional<DailyBonusExtraChipOffer> GetDailyBonusExtraChipOffer() const override { return std::nullopt; }
    // Read afresh on each call, so a test can change Boost while the bar is open and then raise
    // the event that makes the bar ask again.
    std::optional<ExpBoostModel> GetExpBoostModel() const override { return Boost; }
    bool IsReady() const override { return true; }
    Event<>& OnGameFeaturesUpdated() override { return _updated; }

    std::optional<ExpBoostModel> Boost;

private:
    Event<> _updated;
};

/// Only its booster event matters to the bar.
class FakeRewardCenter final : public IRewardCenterService
{
public:
    // Three events share one object that is never raised, which keeps them apart from
    // BoostUpdated.
    Event<>& OnStepUpdated() override { return _other; }
    Event<>& OnExpBoostUpdated() override { return BoostUpdated; }
    Event<>& OnStageCountdownFinished() override { return _other; }
    Event<>& OnStickyItemCountdownFinished() override { return _other; }
    std::shared_ptr<RewardCenterModel> GetRewardCenterModel() const override { return nullptr; }
    void SetLoginData(const ExtendedLoginData&) override {}
    Task<bool> InitializeDataAsync() override { return Task<bool>::FromResult(true); }
    Task<bool> SendCompleteStickyRewardRequest() override { return Task<bool>::FromResult(false); }
    Task<bool> SendCompleteStepAndGetRewardRequest() override { return Task<bool>::FromResult(false); }
    Task<bool> SendProceedToNextStageRequest() override { return Task<bool>::FromResult(false); }
    bool HasAnyClaimableReward() const override { return false; }
    bool IsInitialized() const override { return true; }
    void SetInitialized(bool) override {}

    Event<> BoostUpdated;

private:
    Event<> _other;
};

/// The e-mail linking as the bar reads it: whether it is on, whether an address is linked, and the player's request.
class FakeLinking final : public ILinkingEmailService
{
public:
    LinkingEmailState CurrentState() const override { return State; }
    LinkingEmailStartFlow StartFlow() const override { return LinkingEmailStartFlow::DoNotOpen; }
    bool IsDisabled() const override { return Disabled; }
    bool HasRewardGiven() const override { return false; }
    bool IsPopupManuallyTriggered() const override { return Requested; }
    std::int64_t GetChipReward() const override { return 0; }
    const std::string& GetEnteredEmail() const override { return _none; }
    Task<bool> IsEmailValid(std::string) override { return Task<bool>::FromResult(false); }
    Task<bool> InitiateEmail(std::string) override { return Task<bool>::FromResult(false); }
    Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string, std::string) override
    {
        return Task<std::pair<bool, std::int32_t>>::FromResult({false, 0});
    }
    Task<bool> SaveConsentValue(bool) override { return Task<bool>::FromResult(false); }
    Task<ShowConsentStatus> GetConsentStatusForEmail(std::string) override
    {
        return Task<ShowConsentStatus>::FromResult(ShowConsentStatus::DoNotShow);
    }
    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string) override
    {
        return Task<std::pair<bool, std::int32_t>>::FromResult({false, 0});
    }
    // The request can be seen afterwards through IsPopupManuallyTriggered, and nothing in this
    // fake takes it back.
    void SetShowPopupRequestedByUser() override { Requested = true; }
    void SetPopupShown() override {}
    void CancelLinkingEmailProcess() override {}
    void OnFlowComplete(bool, bool) override {}
    void SetLoginData(const ExtendedLoginData&) override {}

    LinkingEmailState State = LinkingEmailState::None;
    bool Disabled = false;
    bool Requested = false;

private:
    // GetEnteredEmail returns a reference, so the empty text needs a home that lives as long as
    // the service.
    std::string _none;
};

/// An offer wall whose rewards are multiplied by `Factor`.
class MultiplyingWall final : public DummyTapJoyService
{
public:
    std::int32_t Multiplier() const override { return Factor; }
    std::int32_t Factor = 0;
};

/// The VIP level-up popup, which keeps the badge the bar hands it.
class FakeVipLevelUp final : public BaseController<VipLevelUpControllerData>, public IVipLevelUpController
{
public:
    using BaseController::BaseController;
    void SetHudVip3dIcon(const std::shared_ptr<IVip3dObject>& hudBadge) override { HandedBadge = hudBadge; }

    std::shared_ptr<IVip3dObject> HandedBadge;
    // Filled when the view has loaded, not when opening is asked for. An empty value therefore
    // means that the popup never came up.
    std::optional<VipLevelUpControllerData> OpenedWith;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // Loading needs a maker for this view name, which the fixture registers even for tests
        // without the popup.
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::VipLevelUpView);
    }
    void OnViewLoaded() override { OpenedWith = ControllerOpenData; }
    void OnViewUnloadStarted() override {}
};

// Tests compare this badge by pointer: what counts is that the popup gets the very object that the
// view returned.
class StandingBadge final : public IVip3dObject
{
public:
    VipGradeType Grade() const override { return VipGradeType::Gold; }
    void SetVisible(bool) override {}
};

/// A full screen of the bottom layer, as the room's table list is.
class OpaqueScreen final : public BaseController<>
{
public:
    using BaseController::BaseController;
    bool IsOpaque() const override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromBottom<IView>(ViewName::LobbyView, 5);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

/// Where the bar registers as the fly-ins' animator.
class RecordingAnimatorHost final : public ICurrencyAnimatorHost
{
public:
    // Keeps an entry per registration, true for a real animator and false for null, so registering
    // the same animator again is visible as a second entry.
    void SetAnimator(std::shared_ptr<ICurrencyAnimator> animator) override { Set.push_back(animator != nullptr); }
    void RemoveAnimator(const ICurrencyAnimator&) override {}

    std::vector<bool> Set;
};

class HudContext final : public BaseContext
{
public:
    explicit HudContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IHudController>(New<HudController>(ServiceLocator, Handle<IContext>(this)));
        Add<OpaqueScreen>(New<OpaqueScreen>(ServiceLocator, Handle<IContext>(this)));
        // FlyIn is declared further down but already exists here, since members are initialised
        // before the constructor's body runs. One object answers for both the chip and the VIP
        // point interface, so its events and tasks serve either kind of flight.
        Add<IChipsCurrencyAnimationController>(FlyIn);
        Add<IVipPointCurrencyAnimationController>(FlyIn);
    }

    std::shared_ptr<FakeFlyIn> FlyIn = New<FakeFlyIn>(ServiceLocator, Handle<IContext>(this));
    // Kept out of the constructor so that a test can first see what the bar does in a context that
    // has no popup. The returned pointer lets the test read what the popup was given.
    std::shared_ptr<FakeVipLevelUp> AddVipLevelUp()
    {
        auto popup = New<FakeVipLevelUp>(ServiceLocator, Handle<IContext>(this));
        Add<IVipLevelUpController>(popup);
        return popup;
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class HudControllerTest : public ShellTest
{
protected:
    HudControllerTest()
    {
        // The bindings come before the context at the end of this body. A test that binds more
        // services later disposes the context and builds another.
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ILevelService>(Level);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<IUserFeatureService>(Features);
        MasterBound->Add<IRewardCenterService>(RewardCenter);
        MasterBound->Add<IVedozoService>(Vedozo);
        MasterBound->Add<ICurrencyAnimatorHost>(AnimatorHost);
        Views->Makers[ViewName::HudView] = [] { return New<FakeHudView>(); };
        Views->Makers[ViewName::VipLevelUpView] = [] { return New<FakeView>(); };
        Views->Makers[ViewName::LobbyView] = [] { return New<FakeView>(); };
        // The e-mail test relies on this negative id: with it the link section stays hidden even
        // when linking is enabled.
        User->UserId = "-12";
        User->Username = "Misafir 12";
        User->Level = 7;
        User->Percentage = 35;
        User->SetChips(20'000);
        Context = New<HudContext>(BoundTo(ContextInitializerType::Menu));
    }
    // The context is closed down while the fixture's services and views still exist, because a
    // destructor's body runs before its members are destroyed.
    ~HudControllerTest() override { Context->Dispose(); }

    void Open()
    {
        Context->Open<IHudController>();
        // Opening is asynchronous, so the view may be read only after the waiting work has run.
        Settle();
    }
    std::shared_ptr<FakeHudView> View() const { return Views->Last<FakeHudView>(ViewName::HudView); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<FakeLevel> Level = New<FakeLevel>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<FakeFeatures> Features = New<FakeFeatures>();
    std::shared_ptr<FakeRewardCenter> RewardCenter = New<FakeRewardCenter>();
    // The real service with empty collaborators, not a fake, so the lobby tests go through its own
    // state changes.
    std::shared_ptr<VedozoService> Vedozo = New<VedozoService>(VedozoService::Collaborators{});
    std::shared_ptr<RecordingAnimatorHost> AnimatorHost = New<RecordingAnimatorHost>();
    std::shared_ptr<HudContext> Context;
};

TEST_F(HudControllerTest, DrawsThePlayerAndFollowsEveryBalanceChange)
{
    Open();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->Stats.DisplayName, "Misafir 12");
    EXPECT_EQ(View()->Stats.Level, 7);
    EXPECT_EQ(View()->Stats.Exp, 35);
    EXPECT_EQ(View()->Stats.AvatarUrl, "") << "no picture service: the default picture";
    EXPECT_EQ(View()->Logo, HudMainLogoType::TarvoDefault);
    EXPECT_EQ(View()->Chips, 20'000);
    EXPECT_EQ(View()->Ribbon, Util::Localized("shop_button_buy_text")) << "no products: the plain buy text";

    // No Settle follows: the new balance has to reach the view within the call that changes the
    // model.
    User->SetChips(25'000);
    EXPECT_EQ(View()->Chips, 25'000);
    User->SetTickets(12);
    EXPECT_EQ(View()->Tickets, 12);

    // The view is held before the controller is disposed, so its counters can still be read once
    // the bar has gone.
    const auto view = View();
    Context->Find(typeid(IHudController))->Dispose();
    const int drawn = view->StatsDrawn;
    User->SetChips(1);
    EXPECT_EQ(view->StatsDrawn, drawn) << "an unloaded bar follows nothing";
}

TEST_F(HudControllerTest, PlaysTheGainedExperienceOnceThenDrawsTheModel)
{
    // The numbers fit together across a level: 900 + 150 = 1,050, of which 1,000 complete level 7
    // and 50 remain in level 8. 50 of 1,200 is about 4 percent.
    Level->Before = {.Experience = 900, .Percentage = 90, .Level = 7, .RequiredExperience = 1'000};
    Level->After = {.Experience = 50, .Percentage = 4, .Level = 8, .RequiredExperience = 1'200};
    Level->Gained = 150;
    Open();
    ASSERT_EQ(View()->Animations.size(), 1u);
    const LevelProgressAnimation& played = View()->Animations.front();
    EXPECT_EQ(played.PreviousExperience, 900);
    EXPECT_EQ(played.CurrentExperience, 50);
    EXPECT_EQ(played.PreviousRequired, 1'000);
    EXPECT_EQ(played.CurrentRequired, 1'200);
    EXPECT_EQ(played.Gained, 150);
    EXPECT_EQ(played.PreviousPercentage, 90);
    EXPECT_EQ(played.CurrentPercentage, 4);
    // While a gain is waiting, the draw takes the old 90 percent and not the model's 35, so the
    // animation has its starting point.
    EXPECT_EQ(View()->Stats.Exp, 90) << "the bar starts where the games began";

    // A chip change is used only to force another draw. With the gain cleared, that draw shows the
    // model's 35 percent and adds no second animation.
    User->SetChips(30'000);
    EXPECT_EQ(View()->Animations.size(), 1u) << "the history was cleared";
    EXPECT_EQ(View()->Stats.Exp, 35);
}

TEST_F(HudControllerTest, ShowsZeroOfZeroUntilTheVipDataArrivesThenItsProgressAndGrade)
{
    Open();
    EXPECT_FALSE(View()->Vip.has_value());
    EXPECT_FALSE(View()->Grade.has_value());

    // Progress and Info are set before the event is raised, because the event carries the info but
    // not the progress, and the view is checked straight after it.
    Vip->Progress = VipProgress{300, 500};
    Vip->Info = UserVipInfo{.Point = 300, .Level = VipGradeType::Gold};
    Vip->Ready.Raise(Vip->Info, std::nullopt);
    EXPECT_EQ(View()->Vip, (VipProgress{300, 500}));
    EXPECT_EQ(View()->Grade, VipGradeType::Gold);
}

TEST_F(HudControllerTest, StaysDrawnOverAFullScreenOpenedAfterIt)
{
    Open();
    Context->Open<OpaqueScreen>();
    Settle();
    // The screen opened second reports itself as opaque and lies in the bottom layer; the bar must
    // go on rendering all the same.
    EXPECT_TRUE(View()->Rendering);
}

TEST_F(HudControllerTest, AChipFlyInCountsTheBalanceUpAndLiftsItsCounterWhileItPlays)
{
    Open();
    const auto hud = As<HudController>(Context->Find(typeid(IHudController)));
    // A VIP currency is turned away with a task that has already succeeded, so a caller that waits
    // for it is not held up.
    EXPECT_TRUE(hud->PlayCurrencyAnimation(Currency::Vip, 10).IsSucceeded()) << "only chips and tickets fly in here";
    const Task<> played = hud->PlayCurrencyAnimation(Currency::Chip, 5'000);
    Settle();
    Context->FlyIn->Started.SetResult({Currency::Chip, 5'000});
    // Halfway through, the counter shows the balance plus half the gain: 20,000 + 0.5 * 5,000 =
    // 22,500. The model itself is not changed by this test.
    Context->FlyIn->Progress.Raise({Currency::Chip, 5'000}, 0.5f);
    EXPECT_EQ(View()->Chips, 22'500);
    EXPECT_FALSE(played.IsCompleted());
    Context->FlyIn->Ended.SetResult({Currency::Chip, 5'000});
    Settle();
    EXPECT_TRUE(played.IsSucceeded());
    EXPECT_EQ(View()->Canvas, (std::vector<std::string>{"up Chip", "down Chip"}));
    // Counted, this last progress would draw 20,000 + 5,000 = 25,000. The unchanged 22,500 proves
    // that the bar stopped listening when the flight ended.
    Context->FlyIn->Progress.Raise({Currency::Chip, 5'000}, 1.0f);
    EXPECT_EQ(View()->Chips, 22'500) << "an ended fly-in counts no more";
}

TEST_F(HudControllerTest, AVipFlyInNeedsBothProgressesAndALevelAndMovesTheBarOnce)
{
    Open();
    const auto hud = As<HudController>(Context->Find(typeid(IHudController)));
    // The first progress is the current one and the second the previous one. Here only the VIP
    // level is lacking, and the call ends with false at once.
    const Task<bool> refused = hud->PlayVipAnimation(VipProgress{100, 1'000}, VipProgress{300, 500}, {}, 50);
    ASSERT_TRUE(refused.IsSucceeded());
    EXPECT_FALSE(refused.Result()) << "no current level";

    Vip->Level = VipLevel{};
    const Task<bool> played = hud->PlayVipAnimation(VipProgress{100, 1'000}, VipProgress{300, 500}, {}, 50);
    Settle();
    // The previous progress is drawn before any points arrive, so the later move has something to
    // start from.
    EXPECT_EQ(View()->Vip, (VipProgress{300, 500})) << "the bar starts where the points were";
    // The first progress starts the move to the current value. The second comes after that move
    // has finished and must not start another, so Moves holds a single entry.
    Context->FlyIn->Progress.Raise({Currency::Vip, 50}, 0.0f);
    View()->BarMoved.SetResult(true);
    Context->FlyIn->Progress.Raise({Currency::Vip, 50}, 0.0f);
    ASSERT_EQ(View()->Moves.size(), 1u);
    EXPECT_EQ(View()->Moves.front().second, (VipProgress{100, 1'000}));
    // Started is never set in this test, so the VIP flight's result does not depend on it.
    Context->FlyIn->Ended.SetResult({Currency::Vip, 50});
    Settle();
    ASSERT_TRUE(played.IsSucceeded());
    EXPECT_TRUE(played.Result());
}

TEST(ShopRibbon, TheOfferWallsPromotionWinsThenEnoughCampaignPackagesThenThePlainBuyText)
{
    // Builds products that carry nothing but a campaign, the one field in which the entries of
    // these lists differ.
    const auto products = [](std::vector<Platform::JsonValue> campaigns) {
        std::vector<ProductItem> items;
        for (auto& campaign : campaigns) {
            items.emplace_back();
            items.back().Campaign = std::move(campaign);
        }
        return items;
    };
    using Json = Platform::JsonValue;
    // Three of these five entries have a campaign that is neither DEFAULT nor empty; the next list
    // has two such entries among four. The campaign text shows for the first list and not for the
    // second.
    const auto five = products({Json("DEFAULT"), Json("spring"), Json("DEFAULT"), Json("spring"), Json("vip")});
    const auto two = products({Json("DEFAULT"), Json("spring"), Json(), Json("vip")});
    struct Case
    {
        std::int32_t Multiplier;
        bool Promotion;
        std::vector<ProductItem> Chips;
        ShopRibbon Ribbon;
    };
    // The wall's text needs both a promotion and a multiplier above 1: multiplier 3 without a
    // promotion and multiplier 1 with one both fall through to the campaign rule. With too few
    // campaign packages, or no products, the buy text is left.
    const Case cases[] = {
        {3, true, five, {"shop_button_tapjoy_ribbon_text", 3}},
        {1, true, five, {"shop_button_sub_campaign"}},
        {3, false, five, {"shop_button_sub_campaign"}},
        {1, true, two, {"shop_button_buy_text"}},
        {0, false, {}, {"shop_button_buy_text"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopRibbon::For(c.Multiplier, c.Promotion, c.Chips), c.Ribbon) << c.Multiplier << c.Chips.size();
}

TEST_F(HudControllerTest, TheExperienceBoosterIsDrawnWithTheStatsAndAgainWhenTheRewardCentreChangesIt)
{
    const DateTime now = DateTime::Now();
    // The booster runs from now for two hours, so it is still active when the view is checked.
    Features->Boost = ExpBoostModel(true, now, now + TimeSpan::FromHours(2), 2);
    Open();
    ASSERT_TRUE(View()->Stats.ExpBoost.has_value());
    EXPECT_TRUE(View()->Stats.ExpBoost->IsActive());

    Features->Boost.reset();
    RewardCenter->BoostUpdated.Raise();
    // One entry only: on loading, the booster came inside the stats, and the separate call was
    // made just for the change. A missing booster arrives there as an inactive model, not as no
    // call.
    EXPECT_EQ(View()->Boosts, std::vector<bool>{false}) << "no booster known: drawn as none";
}

TEST_F(HudControllerTest, TheEmailStatusShowsWhereASocialPlayerMayLinkFollowsTheLinkAndItsPressOffersTheLinking)
{
    const auto linking = New<FakeLinking>();
    const auto campaigns = New<RecordedArrivals>();
    MasterBound->Add<ILinkingEmailService>(linking);
    MasterBound->Add<ICampaignService>(campaigns);
    // The fixture's context was built before these two services were bound, so it is replaced by
    // one that is built with them present.
    Context->Dispose();
    Context = New<HudContext>(BoundTo(ContextInitializerType::Menu));

    struct Case
    {
        const char* UserId;
        bool Disabled;
        bool Shown;
    };
    // Two conditions are varied: the negative id fails although linking is on, 4711 fails while
    // linking is disabled, and only 4711 with linking enabled shows the section.
    for (const Case& c : {Case{"-12", false, false}, Case{"4711", true, false}, Case{"4711", false, true}}) {
        SCOPED_TRACE(std::string(c.UserId) + (c.Disabled ? " disabled" : ""));
        User->UserId = c.UserId;
        linking->Disabled = c.Disabled;
        // On the first pass no bar has been opened yet. On the later ones this event tells the bar
        // already open that the id and the switch have changed.
        linking->OnUserProfileLinkStatusChanged.Raise(LinkingEmailState::None);
        Open();
        EXPECT_EQ(View()->Stats.ShowEmailLinkSection, c.Shown);
    }
    EXPECT_FALSE(View()->Stats.IsEmailLinked);
    // The service's state is changed before the event, so the bar finds the new value whether it
    // reads the service or the argument.
    linking->State = LinkingEmailState::Verified;
    linking->OnUserProfileLinkStatusChanged.Raise(LinkingEmailState::Verified);
    EXPECT_TRUE(View()->Stats.IsEmailLinked) << "the bar follows the link as it changes";

    // The press goes through the listener that the bar gave its view, as a real button would. It
    // must mark the request in the service, enter the linking location of the campaigns and leave
    // the loading display active.
    View()->Listener.Lock()->OnProfileLinkingEmailButtonPressed();
    EXPECT_TRUE(Loading->IsActive());
    EXPECT_TRUE(linking->Requested);
    EXPECT_EQ(campaigns->Entered, std::vector<CampaignShowLocation>{CampaignShowLocation::LinkingEmail});
}

TEST_F(HudControllerTest, TheStoreButtonBouncesEveryThirteenAndAHalfSecondsInThePromotionFormWhileTheWallMultiplies)
{
    const auto wall = New<MultiplyingWall>();
    MasterBound->Add<ITapJoyService>(wall);
    Context->Dispose();
    Context = New<HudContext>(BoundTo(ContextInitializerType::Menu));
    Open();
    // 1.4 seconds are too early and 1.6 are enough, which puts the first bounce about 1.5 seconds
    // after opening.
    AdvanceSeconds(1.4);
    EXPECT_TRUE(View()->ShopBounces.empty());
    AdvanceSeconds(0.2);
    EXPECT_EQ(View()->ShopBounces, std::vector<bool>{false}) << "no multiplier: the plain form";
    // No event announces the new factor, so the bar has to read it when the next bounce is due.
    wall->Factor = 2;
    // The clock now stands at 1.4 + 0.2 + 13.3 = 14.9 seconds, just short of 1.5 + 13.5 = 15. The
    // next 0.3 seconds cross that point.
    AdvanceSeconds(13.3);
    EXPECT_EQ(View()->ShopBounces.size(), 1u);
    AdvanceSeconds(0.3);
    EXPECT_EQ(View()->ShopBounces, (std::vector<bool>{false, true})) << "a doubling wall: the promotion form";

    const auto view = View();
    Context->Find(typeid(IHudController))->Dispose();
    // Thirty seconds would hold at least two more bounces, so an unchanged count shows that the
    // repetition has stopped.
    AdvanceSeconds(30);
    EXPECT_EQ(view->ShopBounces.size(), 2u) << "an unloaded bar bounces no more";
}

TEST_F(HudControllerTest, TheTournamentLobbysLayoutFollowsItsStateHalfASecondLater)
{
    // Set before opening, so the first layout comes from the state found on loading and needs no
    // delay.
    Vedozo->SetVedozoLobbyActive(true);
    Open();
    EXPECT_EQ(View()->Arena, std::vector<bool>{true}) << "drawn for the state on loading";

    Vedozo->SetVedozoLobbyActive(false);
    AdvanceSeconds(0.4);
    EXPECT_EQ(View()->Arena.size(), 1u);
    // The state flips twice while the first change is still waiting. Neither flip may add a draw
    // of its own, and the last value, false, is the one to be drawn.
    Vedozo->SetVedozoLobbyActive(true);
    Vedozo->SetVedozoLobbyActive(false);
    // By now a full second has passed since the first change and 0.6 since the last, so a
    // half-second delay is over from whichever of them it is measured.
    AdvanceSeconds(0.6);
    EXPECT_EQ(View()->Arena, (std::vector<bool>{true, false})) << "one change, with the state at its time";

    const auto view = View();
    Context->Find(typeid(IHudController))->Dispose();
    Vedozo->SetVedozoLobbyActive(true);
    AdvanceSeconds(1);
    EXPECT_EQ(view->Arena.size(), 2u) << "an unloaded bar follows nothing";
}

TEST_F(HudControllerTest, AVipLevelUpHandsTheNewGradesBadgeToThePopupAndEndsWhenItCloses)
{
    Open();
    const auto hud = As<HudController>(Context->Find(typeid(IHudController)));
    const UserVipInfo info{.Point = 1'200, .Level = VipGradeType::Gold};
    // Vip->Level is still unset, so the call ends with false before any popup is looked for.
    const Task<bool> unknown = hud->ShowVipLevelUpAnimation(info);
    ASSERT_TRUE(unknown.IsSucceeded());
    EXPECT_FALSE(unknown.Result()) << "no VIP level known";

    Vip->Level = VipLevel{.LevelName = VipGradeType::Gold, .MinPoint = 1'000};
    // The level is known now, but the context has no popup. Settle is needed here, unlike in the
    // first refusal, before the result is checked.
    const Task<bool> nowhere = hud->ShowVipLevelUpAnimation(info);
    Settle();
    ASSERT_TRUE(nowhere.IsSucceeded());
    EXPECT_FALSE(nowhere.Result()) << "no popup in this context";

    const auto popup = Context->AddVipLevelUp();
    View()->Badge = std::make_shared<StandingBadge>();
    const Task<bool> shown = hud->ShowVipLevelUpAnimation(info);
    Settle();
    ASSERT_TRUE(popup->OpenedWith.has_value());
    EXPECT_EQ(popup->OpenedWith->Info.Point, 1'200);
    // The popup's data has two sources: the points come from the info passed in, the minimum of
    // 1,000 from the service's current level.
    EXPECT_EQ(popup->OpenedWith->Level.MinPoint, 1'000);
    EXPECT_EQ(View()->Grade, VipGradeType::Gold) << "the bar placed the new grade's badge";
    EXPECT_EQ(popup->HandedBadge, View()->Badge);
    // The result waits for the popup to close, not to open, so a caller can line up what follows
    // behind it.
    EXPECT_FALSE(shown.IsCompleted());
    Context->Close<IVipLevelUpController>();
    Settle();
    ASSERT_TRUE(shown.IsSucceeded());
    EXPECT_TRUE(shown.Result());
}

// The race lobby's bar has no VIP grade: neither the points nor a new grade's badge fly there. Both wait, and the
// bar asks for them again once the main screen's layout, with its VIP grade, is back.
TEST_F(HudControllerTest, InTheRaceLobbysLayoutVipPointsAndANewGradeWaitForTheMainLayout)
{
    // The level, the popup and the badge are all supplied, which leaves the race layout as the
    // reason for both refusals below.
    Vip->Level = VipLevel{.LevelName = VipGradeType::Gold, .MinPoint = 1'000};
    const auto popup = Context->AddVipLevelUp();
    Vedozo->SetVedozoLobbyActive(true);
    Open();
    View()->Badge = std::make_shared<StandingBadge>();
    const auto hud = As<HudController>(Context->Find(typeid(IHudController)));
    // One registration from loading is the starting count; the second one, after the layout
    // changes back, is measured against it.
    ASSERT_EQ(AnimatorHost->Set, std::vector<bool>{true});

    const Task<bool> points = hud->PlayVipAnimation(VipProgress{1'000, 1'000}, VipProgress{990, 999}, {}, 10);
    const Task<bool> grade = hud->ShowVipLevelUpAnimation({.Point = 1'000, .Level = VipGradeType::Gold});
    Settle();
    // Refused calls complete with false and do not stay pending, so the caller learns at once that
    // the points and the grade have not been shown.
    ASSERT_TRUE(points.IsSucceeded() && grade.IsSucceeded());
    EXPECT_FALSE(points.Result()) << "the points flew over the race's bar";
    EXPECT_FALSE(grade.Result());
    EXPECT_FALSE(popup->OpenedWith.has_value()) << "the new grade showed over the race lobby";

    Vedozo->SetVedozoLobbyActive(false);
    // One second covers the half-second delay before the layout follows the state.
    AdvanceSeconds(1);
    EXPECT_EQ(AnimatorHost->Set, (std::vector<bool>{true, true})) << "the waiting points were not asked for again";
    // The same request as before, now with the main layout back: the popup opens, and closing it
    // completes the task with true.
    const Task<bool> later = hud->ShowVipLevelUpAnimation({.Point = 1'000, .Level = VipGradeType::Gold});
    Settle();
    EXPECT_TRUE(popup->OpenedWith.has_value()) << "the new grade never showed on the main screen";
    Context->Close<IVipLevelUpController>();
    Settle();
    EXPECT_TRUE(later.IsSucceeded() && later.Result());
}

} // namespace
