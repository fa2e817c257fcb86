/*
 * Tests the daily bonus popup and the popup for its extra chip offer, together with the fakes they
 * run on. The fixture binds the fakes as services, and the tests steer them through public fields:
 * what the bonus is now, what the server will answer, and which offer is held. OpenPopup shows the
 * popup, the test claims through the listener that the fake view kept, and the answer replaces the
 * current bonus data. The results are read from the recorded messages, fly-ins and claimed prizes.
 */
#include "Core/Controller/Concrete/DailyBonus/DailyBonusController.h"
#include "Core/Controller/Concrete/DailyBonus/DailyBonusOfferController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Utils/Util.h"
#include "Runtime/DateTime.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// A daily bonus whose claim the server answers with `Answer`.
class AnsweringDailyBonus final : public IDailyBonusService
{
public:
    Event<bool, std::int64_t>& OnDailyBonusTickHandler() override { return _tick; }
    DailyBonusData GetDailyBonusData() const override { return Data; }
    void SetDailyBonusData(DailyBonusData data) override { Data = std::move(data); }
    // Answers at once with a finished task, so a claim needs no server and no waiting. The second
    // argument has no influence.
    Task<DailyBonusData> SendDailyBonusRequest(DailyBonusRequestType type, bool) override
    {
        Requests.push_back(type);
        // The answer also becomes the current data, as GetDailyBonusData and CheckForAvailability
        // will then report it. A test that claims again must first set Data back.
        Data = Answer;
        return Task<DailyBonusData>::FromResult(Data);
    }
    Event<DailyBonusData>& OnDailyBonusDataReceived() override { return _received; }
    Event<std::int64_t>& OnDailyBonusClaimed() override { return _claimed; }
    // Records the prize instead of raising the claimed event, so a test can compare the amounts.
    void InvokeDailyBonusClaimed(std::int64_t prize) override { Claimed.push_back(prize); }
    Event<>& OnGamePlayerRequiredToClaim() override { return _gamePlayRequired; }
    void CancelDailyBonusTick() override {}
    // Derived from the current data: ReadyToClaim gives true, and CountDown gives false along with
    // CountDown as the reason.
    std::pair<bool, DailyBonusStatus> CheckForAvailability() override
    {
        return {Data.Status == DailyBonusStatus::ReadyToClaim, Data.Status};
    }

    // What the service reports at present. Answer, below, has no effect until a request copies it
    // here.
    DailyBonusData Data;
    DailyBonusData Answer;
    std::vector<DailyBonusRequestType> Requests;
    std::vector<std::int64_t> Claimed;

private:
    // The interface returns references to events, so the fake has to own them. This class raises
    // none of them itself.
    Event<bool, std::int64_t> _tick;
    Event<DailyBonusData> _received;
    Event<std::int64_t> _claimed;
    Event<> _gamePlayRequired;
};

// Answers the direct, the asynchronous and the request call from the same field, so they cannot
// disagree, and a change to Offer shows in the next call.
class HeldOffer final : public IUserFeatureService
{
public:
    Task<std::optional<DailyBonusExtraChipOffer>> GetDailyBonusExtraChipOfferAsync() override
    {
        return Task<std::optional<DailyBonusExtraChipOffer>>::FromResult(Offer);
    }
    Task<std::optional<DailyBonusExtraChipOffer>> SendUserFeaturesRequest() override
    {
        return GetDailyBonusExtraChipOfferAsync();
    }
    std::optional<DailyBonusExtraChipOffer> GetDailyBonusExtraChipOffer() const override { return Offer; }
    std::optional<ExpBoostModel> GetExpBoostModel() const override { return std::nullopt; }
    // Ready from the start, so callers have no update to wait for.
    bool IsReady() const override { return true; }
    Event<>& OnGameFeaturesUpdated() override { return _updated; }

    // Empty stands for no offer known, which differs from an offer that is held but inactive.
    std::optional<DailyBonusExtraChipOffer> Offer;

private:
    Event<> _updated;
};

// Keeps what the controller hands to its view. The tests play the player by calling the kept
// listener.
class FakeDailyBonusView final : public FakeView, public IDailyBonusView
{
public:
    void SetListener(Handle<IDailyBonusListener> listener) override { Listener = std::move(listener); }
    void SetView(const DailyBonusViewConfig& data) override { Config = data; }
    void SetVip(VipGradeType grade, const VipLevel&) override { Grade = grade; }

    Handle<IDailyBonusListener> Listener;
    // Optional, so that a view that was never filled can be told from one filled with default
    // values.
    std::optional<DailyBonusViewConfig> Config;
    std::optional<VipGradeType> Grade;
};

// Stands in for the popup queue that the controllers take as their listener; it has nothing to
// release.
class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

// Builds an offer in which just the multiplier and the active flag vary. The remaining values are
// fixed and the tests here do not compare them.
DailyBonusExtraChipOffer Offer(std::int32_t multiplier, bool active)
{
    return {.IsActive = active,
            .Countdown = 3600,
            .PackageType = "DAILY_BONUS_EXTRA_CHIP",
            .OfferInfo = {.Multiplier = multiplier, .DurationInDays = 7, .IntervalInHours = 4}};
}

class DailyBonusTest : public ShellTest
{
protected:
    // Binds the fakes before any controller is created and sets a state in which the popup can
    // open: a ready bonus, a known user and a Gold level.
    DailyBonusTest()
    {
        MasterBound->Add<IDailyBonusService>(DailyBonus);
        MasterBound->Add<IUserFeatureService>(Features);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<ProductsData>(Products);
        MasterBound->Add<UserModel>(User);
        // A factory and not a ready view, so popups opened in turn get a view of their own.
        Views->Makers[ViewName::DailyBonusView] = [] { return New<FakeDailyBonusView>(); };
        User->UserId = "u1";
        DailyBonus->Data.Status = DailyBonusStatus::ReadyToClaim;
        Vip->Info = UserVipInfo{.Point = 10, .Level = VipGradeType::Gold};
        Vip->Level = VipLevel{.LevelName = VipGradeType::Gold, .DailyBonusGiftPercentage = 10};
    }

    // Show is not awaited, because the popup stays open until the player acts. Settle then runs
    // the pending work, after which the view can be looked up.
    std::shared_ptr<DailyBonusController> OpenPopup()
    {
        auto popup = New<DailyBonusController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                               New<CampaignBase>(CampaignId::DailyBonusCampaign));
        popup->Show().Forget();
        Settle();
        return popup;
    }

    // The fakes are shared pointers because the test and the bound services use the same objects:
    // a change made through the field is seen by the controller.
    std::shared_ptr<AnsweringDailyBonus> DailyBonus = New<AnsweringDailyBonus>();
    std::shared_ptr<HeldOffer> Features = New<HeldOffer>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<UserModel> User = New<UserModel>();
};

TEST(DailyBonusViewConfig, TheRawTotalIsDividedBackOnlyWhenTheTotalHoldsAnActiveOffer)
{
    struct Case
    {
        std::optional<DailyBonusExtraChipOffer> Offer;
        bool TotalHoldsOffer;
        std::int64_t Raw;
        std::int32_t Multiplier;
    };
    // The rows part the three conditions for dividing: an offer, its active flag and a total that
    // holds it. With all three and a multiplier of 2, the raw 3000 becomes 1500 and the 2 is
    // passed on; a missing condition leaves 3000 and passes 0.
    const Case cases[] = {
        {Offer(2, true), true, 1500, 2}, {Offer(2, true), false, 3000, 0}, {Offer(3, false), true, 3000, 0},
        {std::nullopt, true, 3000, 0},   {Offer(0, true), true, 0, 0},
    };
    for (const Case& c : cases) {
        DailyBonusData data{.TotalDailyBonusRaw = 3000, .TotalDailyBonus = 3300};
        data.HasBonusDailyBonusOfferClaim = c.TotalHoldsOffer;
        const DailyBonusViewConfig config = MakeDailyBonusViewConfig(data, c.Offer);
        EXPECT_EQ(config.TotalBonusRaw, c.Raw) << c.Multiplier;
        // A multiplier of 0 tells the view that there is no extra to show, even if an inactive
        // offer of 3 is held.
        EXPECT_EQ(config.ExtraChipOfferMultiplier, c.Multiplier);
        EXPECT_EQ(config.TotalBonus, 3300);
    }
}

TEST_F(DailyBonusTest, ATakenBonusIsToldThenFliesInAsThePopupClosesAndAnyOtherAnswerClosesItWithAnError)
{
    struct Case
    {
        DailyBonusStatus Status;
        std::int64_t Prize;
        bool Pays;
        const char* Error = "";
    };
    const Case cases[] = {
        {DailyBonusStatus::AlreadyClaimed, 500, true},
        // The service's refusal keeps the server's status beside its reason.
        {DailyBonusStatus::AlreadyClaimed, 500, false, "The daily bonus is not ready"},
        // Not a taken bonus, even with a prize in it: the popup has no close button and must not stay.
        {DailyBonusStatus::CountDown, 500, false},
        {DailyBonusStatus::ReadyToClaim, 500, false},
        {DailyBonusStatus::AlreadyClaimed, 0, false},
        {DailyBonusStatus::AbuseError, 500, false},
    };
    for (const Case& c : cases) {
        // The claim of the round before has overwritten Data with its answer, for example
        // CountDown, and with that the popup would not open.
        DailyBonus->Data.Status = DailyBonusStatus::ReadyToClaim;
        DailyBonus->Answer = {
            .Status = c.Status, .TotalDailyBonus = c.Prize, .NextBonusDate = "tomorrow", .Error = c.Error};
        // Cleared so that the count of one below, the message and the fly-ins belong to this round
        // alone.
        Popups->Popups.clear();
        FlyIns->Played.clear();
        const auto popup = OpenPopup();
        const auto view = Views->Last<FakeDailyBonusView>(ViewName::DailyBonusView);
        ASSERT_NE(view, nullptr);
        // With the fake service the request finishes at once, so one Settle is enough to bring up
        // the message.
        view->Listener.Lock()->OnClaim();
        Settle();
        ASSERT_EQ(Popups->Popups.size(), 1u) << static_cast<int>(c.Status);
        // Paying and failing rounds differ in who closes the popup: here the player's press on the
        // message does, while in the other branch it has closed by itself.
        if (c.Pays) {
            EXPECT_EQ(Popups->Popups[0]->Message,
                      Util::LocalizedFormat("daily_bonus_claim_message", Util::ChipFormat(500), "tomorrow"));
            EXPECT_TRUE(popup->IsActive()) << "the popup waits for the player to read the message";
            Popups->PressRight();
            Settle();
            EXPECT_EQ(FlyIns->Played, (std::vector<std::pair<Currency, std::int64_t>>{{Currency::Chip, 500}}));
            // The amount passed on is the claimed total, the same 500 as in the message and the
            // fly-in.
            EXPECT_EQ(DailyBonus->Claimed, std::vector<std::int64_t>{500});
        } else {
            EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("generic_error")) << static_cast<int>(c.Status);
            EXPECT_TRUE(FlyIns->Played.empty());
        }
        EXPECT_FALSE(popup->IsActive()) << static_cast<int>(c.Status);
        // The recorder outlives the round, and a second paying row would otherwise find two
        // entries.
        DailyBonus->Claimed.clear();
    }
}

TEST_F(DailyBonusTest, NothingToTakeShowsNothingAndLetsTheQueueGoOn)
{
    // Two different reasons for not being ready have to end alike: closed, with no view made.
    for (const DailyBonusStatus status : {DailyBonusStatus::CountDown, DailyBonusStatus::GamePlayRequired}) {
        DailyBonus->Data.Status = status;
        const auto popup = New<DailyBonusController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                                     New<CampaignBase>(CampaignId::DailyBonusCampaign));
        bool closed = false;
        // Added before Show, because the popup may close while it is being shown and the event
        // would then be missed.
        popup->OnViewClosed().Add(popup.get(), [&closed] { closed = true; });
        popup->Show().Forget();
        Settle();
        EXPECT_TRUE(closed);
        EXPECT_EQ(Views->Last<FakeDailyBonusView>(ViewName::DailyBonusView), nullptr);
    }
}

// Walks through the conditions of the offer popup: a product to sell, a known offer, more than a
// day since it was last shown, and a bonus that did not already hold it.
TEST_F(DailyBonusTest, TheOfferComesAtMostOnceADayAndNotAfterABonusThatHeldIt)
{
    ProductItem product;
    product.Id = "DAILY_BONUS_EXTRA_CHIP_1";
    Products->SetDailyBonusOfferProduct(product);
    // The offer is known but not active, and the popup may be shown for it.
    Features->Offer = Offer(2, false);
    // Makes a new controller for each check, so an answer kept by an earlier one cannot hide a
    // change in the fakes.
    const auto make = [&] {
        return New<DailyBonusOfferController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                              New<CampaignBase>(CampaignId::DailyBonusOfferCampaign));
    };
    EXPECT_TRUE(make()->CanShow());

    // The key is built from the user id, which has to match the "u1" set by the fixture. Otherwise
    // the controller would not find the time written here.
    const std::string key = DailyBonusOfferController::LastShownKey("u1");
    // 23 * 3600 = 82'800 seconds lies within the day of 86'400 and blocks the popup; the 90'000
    // seconds of 25 hours lie beyond it.
    Prefs->SetLong(key, DateTime::UtcNow().ToUnixSeconds() - 23 * 3600);
    EXPECT_FALSE(make()->CanShow()) << "shown 23 hours ago";
    Prefs->SetLong(key, DateTime::UtcNow().ToUnixSeconds() - 25 * 3600);
    EXPECT_TRUE(make()->CanShow());

    // The stored time is still 25 hours old, so this flag alone causes the refusal. It is taken
    // back before the last check for the same reason.
    DailyBonus->Data.HasBonusDailyBonusOfferClaim = true;
    EXPECT_FALSE(make()->CanShow()) << "today's bonus held the offer already";
    DailyBonus->Data.HasBonusDailyBonusOfferClaim = false;
    Features->Offer.reset();
    EXPECT_FALSE(make()->CanShow()) << "no offer known";
}

} // namespace
