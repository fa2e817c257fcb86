/*
 * Drives the real store controller through fakes that record what it shows, plays, tracks and
 * pays. The fixture binds the fakes in the locator and then builds a context holding the
 * controller; Open picks a section, opens the store and settles the pending work, and Buy presses
 * a product and returns the purchase flow from the executor's queue. Tests raise the flow's
 * success or failure event by hand and then read the recorders. Prices must be matched through
 * UpdateProductsPrices before the store will open. The last test drives the offer wall helper
 * without the store.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Store/StoreController.h"
#include "Core/Controller/Concrete/Store/StoreTapJoyHelper.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/PurchaseFakes.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the last values the controller pushed, so the tests can compare state after the work has
// settled. The listener sits in a Handle and must be locked before it is called.
class FakeStoreView final : public FakeView, public IStoreView
{
public:
    void SetListener(Handle<IStoreListener> listener) override { Listener = std::move(listener); }
    void SetProducts(const std::vector<StoreContentModel>& contentModels, const std::optional<VipProgress>& progress,
                     bool, bool) override
    {
        Contents = contentModels;
        Progress = progress;
    }
    void SetSection(EStoreSection selected) override
    {
        // The choice is echoed to the listener as a tab change, so a section set by the controller
        // comes back into it within the same call. A listener that is already gone locks to null
        // and is skipped.
        Section = selected;
        if (const auto listener = Listener.Lock())
            listener->OnStoreTabChanged(selected);
    }
    void SetPartnerStatus(EStoreSection section, bool isActive) override { Partners[section] = isActive; }
    void ShowPurchaseCancelledPopup(bool) override { ++CancelledHints; }

    // Gives an owning pointer, so the listener stays alive while a press runs. The tests use the
    // result without a null check, which needs the controller still to exist.
    std::shared_ptr<IStoreListener> Listening() const { return Listener.Lock(); }

    Handle<IStoreListener> Listener;
    std::vector<StoreContentModel> Contents;
    std::optional<VipProgress> Progress;
    EStoreSection Section = EStoreSection::None;
    std::map<EStoreSection, bool> Partners;
    int CancelledHints = 0;
};

// Notes sound effects in play order; music and stops leave no trace, so an empty Played speaks of
// effects only.
class RecordedSounds final : public IAudioController
{
public:
    void PlayMusic(AudioClipType, float) override {}
    void PlaySfx(AudioClipType type, float, double) override { Played.push_back(type); }
    void StopMusic() override {}
    void StopSfx(AudioClipType) override {}
    std::vector<AudioClipType> Played;
};

class RecordedTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    // Returns copies in the order of tracking and never clears Events, so back() is the newest
    // match and earlier ones stay counted.
    std::vector<AnalyticsEvent> Counted(const std::string& counter) const
    {
        std::vector<AnalyticsEvent> found;
        for (const auto& event : Events)
            if (event.Counter == counter)
                found.push_back(event);
        return found;
    }
    std::vector<AnalyticsEvent> Events;
};

class FixedPath final : public ILocalTrackingService
{
public:
    void PageOpened(const std::shared_ptr<ITrackable>&) override {}
    void PageClosed(const std::shared_ptr<ITrackable>&) override {}
    std::string GetActivePath(int) const override { return Parent.value_or(""); }
    std::optional<std::string> GetParentPath() const override { return Parent; }
    std::optional<std::string> Parent = "lobby";
};

// Has data for one partner, Fizzo. A submitted code is only noted, and the test itself decides the
// outcome by raising Succeeded or Failed.
class OnePartner final : public IPartnerService
{
public:
    Event<>& OnPartnersReceived() override { return _received; }
    Event<PartnerType>& OnPartnerCodeSucceed() override { return Succeeded; }
    Event<PartnerType, ErrorPtr>& OnPartnerCodeFailed() override { return Failed; }
    bool IsShowFriendGiftChipActive() const override { return false; }
    void SetPartners(std::vector<PartnerData>) override {}
    void VerifyCode(PartnerType type, const std::string& code) override
    {
        Codes.push_back(EnumName(type) + " " + code);
    }
    std::optional<PartnerData> GetPartner(PartnerType type) const override
    {
        // Other types get nullopt, which is how the controller learns that a partner does not take
        // part.
        return type == PartnerType::Fizzo ? std::optional(Fizzo) : std::nullopt;
    }
    void SetFriendGiftChipStatus(bool) override {}

    PartnerData Fizzo{.Type = PartnerType::Fizzo, .Currency = PurchaseCurrency::Chip, .Amount = 5000, .IsShown = true};
    Event<PartnerType> Succeeded;
    Event<PartnerType, ErrorPtr> Failed;
    std::vector<std::string> Codes;

private:
    Event<> _received;
};

/// An offer wall that cannot be shown: the SDK answers "not connected" and never reports a dismissal.
class UnshownWall final : public DummyTapJoyService
{
public:
    bool IsConnected() const override { return true; }
    void ShowContent(TapJoy::PlacementType placement, ContentShown onShown, std::function<void()>) override
    {
        Shown.push_back(placement);
        // The refusal arrives before ShowContent returns, so the caller has to cope with its
        // callback running inside its own call.
        onShown(false, static_cast<int>(TapJoyStatusCode::NotConnected));
    }
    std::vector<TapJoy::PlacementType> Shown;
};

// Builds a product whose title and interval are both the amount as plain text, so 20'000 reads
// "20000" in both. inStore decides whether the store lists it, and vipPoints is what a purchase
// should add.
ProductItem Product(std::string id, std::int64_t amount, std::int64_t vipPoints, bool inStore = true)
{
    ProductItem product;
    product.Id = std::move(id);
    product.Title = std::to_string(amount);
    product.Interval = std::to_string(amount);
    product.Prices = ProductPrice{.USD = "0.99"};
    product.VipPoint = vipPoints;
    product.IsStoreProduct = inStore;
    return product;
}

// The smallest context that can open the store. Its constructor builds the controller at once, so
// the fixture fills the locator before creating it.
class StoreContext final : public BaseContext
{
public:
    explicit StoreContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IStoreController>(New<StoreController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class StoreControllerTest : public ShellTest
{
protected:
    StoreControllerTest()
    {
        User->UserId = "42";
        User->SetChips(1'000);
        Flows->Products = Products;
        Vip->Progress = VipProgress{40, 1000};
        // Three cases in one list: an ordinary product with 20 VIP points, one marked as not sold
        // in the store, and the offer wall entry. The first test expects only the first and the
        // last to be shown.
        Products->Chips = {Product("chips1", 20'000, 20), Product("hidden", 1, 0, false),
                           ProductsData::OfferWallProduct(ProductsData::ChipOfferWallProductId, "wall")};
        Products->Tickets = {Product("tickets1", 10, 0)};
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ProductsData>(Products);
        MasterBound->Add<StoreData>(Store);
        MasterBound->Add<IEventExecutor>(Executor);
        MasterBound->Add<IPurchaseFlowFactory>(Flows);
        MasterBound->Add<IAudioController>(Sounds);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<ILocalTrackingService>(Path);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IPartnerService>(Partners);
        MasterBound->Add<ITapJoyService>(Wall);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<CurrentRoomModel>(Room);
        MasterBound->Add<TarvoDeviceInfo>(New<TarvoDeviceInfo>());
        MasterBound->Add<IBasicPopupManager>(New<BasicPopupManager>(MasterBound));
        Views->Makers[ViewName::StoreView] = [] { return New<FakeStoreView>(); };
        Context = New<StoreContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~StoreControllerTest() override { Context->Dispose(); }

    // The section is stored before the controller opens, since the view is expected to start on
    // it. The returned view is the last one made and does not prove that the store is open now;
    // StoreOpen answers that.
    std::shared_ptr<FakeStoreView> Open(EStoreSection section = EStoreSection::Chips)
    {
        Store->SetStoreSection(section);
        Context->Open<IStoreController>();
        Settle();
        return Views->Last<FakeStoreView>(ViewName::StoreView);
    }
    bool StoreOpen() const { return Context->IsOpen<StoreController>(); }
    /// Presses a product and hands back the purchase it queued.
    std::shared_ptr<PurchaseFlowEvent> Buy(FakeStoreView& view, const ProductItem& product)
    {
        view.Listening()->OnBuyItemButtonClicked(product);
        // The newest queued event is taken as the purchase, and an empty queue gives null. Where
        // earlier flows are still queued, the one just pressed is found at the back.
        return Executor->Queued.empty() ? nullptr : As<PurchaseFlowEvent>(Executor->Queued.back());
    }
    std::shared_ptr<FakePopupView> Popup() const { return Views->Last<FakePopupView>(ViewName::BasicPopupView); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<StoreData> Store = New<StoreData>();
    std::shared_ptr<HeldExecutor> Executor = New<HeldExecutor>();
    std::shared_ptr<UnrunFlows> Flows = New<UnrunFlows>();
    std::shared_ptr<RecordedSounds> Sounds = New<RecordedSounds>();
    std::shared_ptr<RecordedTracking> Tracking = New<RecordedTracking>();
    std::shared_ptr<FixedPath> Path = New<FixedPath>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<OnePartner> Partners = New<OnePartner>();
    std::shared_ptr<UnshownWall> Wall = New<UnshownWall>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<CurrentRoomModel> Room = New<CurrentRoomModel>();
    std::shared_ptr<StoreContext> Context;
};

TEST_F(StoreControllerTest, TheStoreOpensOnlyOnceItsPricesAreMatchedAndItHasChipProducts)
{
    // No prices have been matched yet, so the store refuses with a message of its own and a check
    // button on the right.
    Open();
    EXPECT_FALSE(StoreOpen());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Message, Util::Localized("buy_chips_failure_no_backend_access"));
    EXPECT_TRUE(Popup()->Right.Present);
    EXPECT_EQ(Popup()->Right.Type, PopupButtonType::Check);
    Popup()->PressRight();
    Settle();

    const auto chips = Products->Chips;
    Products->Chips.clear();
    // Even an empty price list counts as matched. That removes the first obstacle and leaves only
    // the missing chip products, which give the generic error with a left button.
    Products->UpdateProductsPrices({});
    Open();
    EXPECT_FALSE(StoreOpen());
    EXPECT_EQ(Popup()->Message, Util::Localized("vured_generic_error"));
    EXPECT_TRUE(Popup()->Left.Present);
    Popup()->PressLeft();
    Settle();

    // The matched prices still stand, so putting the chips back is enough for the store to open.
    Products->Chips = chips;
    const auto view = Open(EStoreSection::Tickets);
    ASSERT_TRUE(StoreOpen());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Section, EStoreSection::Tickets);
    ASSERT_GE(view->Contents.size(), 2u);
    std::vector<std::string> chipIds;
    for (const auto& product : view->Contents[0].Products)
        chipIds.push_back(product.Id);
    EXPECT_THAT(chipIds, ElementsAre("chips1", ProductsData::ChipOfferWallProductId))
        << "a product that is not sold in the store is left out";
    EXPECT_TRUE(view->Partners[EStoreSection::Fizzo]);
    // operator[] yields false for a section that was never reported, so this holds whether the tab
    // was hidden or not mentioned.
    EXPECT_FALSE(view->Partners[EStoreSection::Velmora]) << "a partner without data keeps its tab hidden";
    EXPECT_EQ(view->Progress, (VipProgress{40, 1000}));
}

TEST_F(StoreControllerTest, APurchaseThatWentThroughRewardsOnceAndOneThatDidNotChangesNothing)
{
    Products->UpdateProductsPrices({});
    auto view = Open();
    ASSERT_NE(view, nullptr);

    // Cancelled in the store's sheet: the hint points at the product, and nothing is granted.
    auto flow = Buy(*view, Products->Chips[0]);
    ASSERT_NE(flow, nullptr);
    // The overlay is up from the press until the flow reports, whatever the outcome.
    EXPECT_TRUE(Loading->IsActive());
    flow->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseCancelled));
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(view->CancelledHints, 1);
    // Refused on the way (a fraud check, a failed verification): its own step has said why.
    flow = Buy(*view, Products->Chips[0]);
    flow->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseFailed));
    EXPECT_EQ(view->CancelledHints, 1);
    EXPECT_TRUE(StoreOpen());
    // Checked before the successful purchase, because these recorders are never cleared and would
    // afterwards hold its entries.
    EXPECT_THAT(Sounds->Played, IsEmpty());
    EXPECT_THAT(Vip->Added, IsEmpty());
    EXPECT_THAT(FlyIns->Played, IsEmpty());
    EXPECT_THAT(Tracking->Counted("purchase"), IsEmpty());

    flow = Buy(*view, Products->Chips[0]);
    // Success closes the store and takes the overlay down. The product's 20 VIP points become "20
    // purchase", its 20,000 chips fly in once, and the transaction id ends the tracked attribute.
    flow->OnPurchaseFlowSucceeded.Raise({.LastPurchaseTransactionId = "GPA.1"});
    Settle();
    EXPECT_FALSE(StoreOpen());
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_THAT(Sounds->Played, ElementsAre(AudioClipType::InAppPurchase));
    EXPECT_THAT(Vip->Added, ElementsAre("20 purchase"));
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{20'000}}));
    const auto purchases = Tracking->Counted("purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].Family, "chips1");
    EXPECT_EQ(purchases[0].Value, 20'000);
    EXPECT_TRUE(purchases[0].Attribute.ends_with(":GPA.1")) << purchases[0].Attribute;
    EXPECT_EQ(Store->StoreSection(), EStoreSection::Chips) << "the next opener starts from the defaults";
    // One flow was created per press, so the cancelled and the refused purchase are listed too.
    EXPECT_THAT(Flows->Locations,
                ElementsAre(PurchaseLocation::Store, PurchaseLocation::Store, PurchaseLocation::Store));
}

TEST_F(StoreControllerTest, ThePurchaseEventNamesWhereThePlayerCameFrom)
{
    Products->UpdateProductsPrices({});
    struct Case
    {
        const char* Parent;
        const char* Source;
        RoomModel::SpecialRoomType Room;
        const char* Kingdom;
        const char* Phylum;
    };
    // The VIP room at a table gives "table" and a phylum starting with "special:"; the second row
    // takes its phylum from the shortage reason "room". The empty text in the third row matches
    // any phylum, so only kingdom and class are compared there.
    const Case cases[] = {
        {"basic_table", "shop", RoomModel::SpecialRoomType::Vip, "table", "special:"},
        {"lobby", "not_enough", RoomModel::SpecialRoomType::None, "lobby", "room"},
        {"reward_center", "shop", RoomModel::SpecialRoomType::None, "reward_center", ""},
    };
    for (const Case& c : cases) {
        // Path, source, reason and room are set anew before each opening, because a finished
        // purchase resets the store's data.
        Path->Parent = c.Parent;
        Store->Source = c.Source;
        Store->NotEnoughReason = "room";
        Room->SpecialRoomType = c.Room;
        const auto view = Open();
        ASSERT_NE(view, nullptr) << c.Parent;
        Buy(*view, Products->Chips[0])->OnPurchaseFlowSucceeded.Raise({});
        Settle();
        // Events of earlier passes stay in the list, so back() is the one of this row.
        const auto purchases = Tracking->Counted("purchase");
        ASSERT_FALSE(purchases.empty());
        EXPECT_EQ(purchases.back().Kingdom, c.Kingdom) << c.Parent;
        EXPECT_TRUE(purchases.back().Phylum.starts_with(c.Phylum)) << c.Parent << ": " << purchases.back().Phylum;
        EXPECT_EQ(purchases.back().Class, c.Source);
    }
}

TEST_F(StoreControllerTest, AnAcceptedPartnerCodeFliesInItsPrizeWithoutVipPointsOrAPurchaseEvent)
{
    Products->UpdateProductsPrices({});
    const auto view = Open();
    view->Listening()->OnPartnerCodeSubmitted(EStoreSection::Velmora, "ABCD1234");
    EXPECT_THAT(Partners->Codes, IsEmpty()) << "a partner that does not take part takes no code";
    view->Listening()->OnPartnerCodeSubmitted(EStoreSection::Fizzo, "ABCD1234");
    EXPECT_THAT(Partners->Codes, ElementsAre("Fizzo ABCD1234"));
    EXPECT_TRUE(Loading->IsActive());

    // A refusal shows the error's own text. The controller keeps listening afterwards, so the
    // success raised below works without a new submission.
    Partners->Failed.Raise(PartnerType::Fizzo, std::make_shared<Error>(ErrorType::PartnerVerificationError, "used"));
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(Popup()->Message, "used");
    Popup()->PressLeft();
    Settle();

    Partners->Succeeded.Raise(PartnerType::Fizzo);
    Settle();
    EXPECT_TRUE(StoreOpen()) << "the store waits for the player to read the message";
    EXPECT_EQ(Popup()->Message, Util::LocalizedFormat("partner_success_message", Util::NumberToString(5'000),
                                                      Util::Localized("partner_reward_chips")))
        << "the message names the prize grouped, with its unit";
    // This press closes the store. By then the 5,000 chips have flown in, with no VIP points and
    // no purchase event.
    Popup()->PressRight();
    Settle();
    EXPECT_FALSE(StoreOpen());
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{5'000}}));
    EXPECT_THAT(Vip->Added, IsEmpty());
    EXPECT_THAT(Tracking->Counted("purchase"), IsEmpty());
    EXPECT_EQ(Tracking->Counted("fizzo").size(), 1u);
}

// The helper must not wait for a dismissal, as this wall never reports one. The negative answer
// alone has to remove the overlay, clear the clicked state and show the generic error.
TEST_F(StoreControllerTest, AnOfferWallThatCannotBeShownTakesTheOverlayDownAtOnce)
{
    const auto helper = New<StoreTapJoyHelper>(MasterBound);
    helper->OnTapJoyButtonClicked(TapJoy::PlacementType::TicketsOfferWall);
    Settle();
    EXPECT_THAT(Wall->Shown, ElementsAre(TapJoy::PlacementType::TicketsOfferWall));
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(helper->IsButtonClicked());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Message, Util::Localized("vured_generic_error"));
}

} // namespace
