/*
 * Drives the campaign popups through showing, buying, closing and claiming, with fakes in place of
 * the store, the server and the coin animation. Make builds a campaign and its controller; showing
 * it creates a fake view, whose Listener carries the test's button presses back to the controller.
 * A purchase press leaves a flow in the held executor, and the test raises that flow's failure or
 * success by hand through LastFlow. The gift popup goes through the scripted web service instead.
 * Results are read from the recorders the fixture owns.
 */
#include "Core/Controller/Concrete/Campaign/AutoCampaignController.h"
#include "Core/Controller/Concrete/Campaign/ChipOfferController.h"
#include "Core/Controller/Concrete/Campaign/JustForYouCampaignController.h"
#include "Core/Controller/Concrete/Campaign/SubCampaignController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/PurchaseFakes.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One class stands in for three views: a single override serves each interface that declares the
// same signature, so the tests can read any of these popups through one type.
class FakeOfferView final : public FakeView,
                            public IAutoCampaignView,
                            public IChipOfferView,
                            public ISubPackageCampaignView
{
public:
    void SetListener(Handle<IRemoteCampaignListener> listener) override { Listener = std::move(listener); }
    void SetProducts(const std::vector<ProductItem>& products) override
    {
        Products.clear();
        for (const auto& product : products)
            Products.push_back(product.Id);
    }
    void SetRemainingTime(std::int64_t remaining) override { Remaining = remaining; }
    void SetGroup(std::int32_t group) override { Group = group; }
    void SetDescription(const std::string& description, const std::string&) override { Description = description; }

    // The returned shared_ptr keeps the listener alive until the end of the press, even if the
    // press closes the popup.
    std::shared_ptr<IRemoteCampaignListener> Listening() const { return Listener.Lock(); }

    Handle<IRemoteCampaignListener> Listener;
    std::vector<std::string> Products;
    // Empty until a countdown is set, which a plain zero could not tell apart from an expired one.
    std::optional<std::int64_t> Remaining;
    std::int32_t Group = -1;
    std::string Description;
};

class FakeGiftView final : public FakeView, public IJustForYouCampaignView
{
public:
    void SetPrizeAmount(std::int64_t prize) override { Prize = prize; }
    void SetListener(Handle<IJustForYouCampaignListener> listener) override { Listener = std::move(listener); }
    Handle<IJustForYouCampaignListener> Listener;
    std::int64_t Prize = 0;
};

/// Hears only whether the chip offer is still on.
class ChipOfferStatus final : public ICampaignService
{
public:
    // Both list events hand out the same object, so raising one would reach the other's
    // subscribers too; this fake raises neither.
    Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() override { return _list; }
    Event<std::vector<CampaignPtr>>& OnLocationEntered() override { return _list; }
    Event<std::vector<CampaignProxy>>& OnProxyUpdated() override { return _proxies; }
    Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() override { return _requested; }
    void EnterLocation(CampaignShowLocation) override {}
    void ExitLocation() override {}
    // Returned by reference, so the empty list has to be a member.
    const std::vector<CampaignProxy>& GetProxies() const override { return _none; }
    void PlayerRequestsCampaignOpen(CampaignId, bool) override {}
    void UpdateChipOfferStatus(bool isAvailable) override { Statuses.push_back(isAvailable); }
    CampaignPtr GetCampaign(CampaignId) const override { return nullptr; }

    std::vector<bool> Statuses;

private:
    Event<std::vector<CampaignPtr>> _list;
    Event<std::vector<CampaignProxy>> _proxies;
    Event<CampaignPtr, bool> _requested;
    std::vector<CampaignProxy> _none;
};

class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

ProductItem Chips(std::string id, std::int64_t amount)
{
    ProductItem product;
    product.Id = std::move(id);
    // The amount travels as text in Interval, the only field set from it: c2 holds "250000", and
    // the purchase test expects 250'000 chips to fly.
    product.Interval = std::to_string(amount);
    product.Prices = ProductPrice{.USD = "1.99"};
    product.IsStoreProduct = true;
    return product;
}

ProductPackage Package(std::vector<ProductItem> products)
{
    ProductPackage package;
    package.Products = std::move(products);
    return package;
}

// GoogleTest builds a new fixture for each test, so the recorders start afresh there; within one
// test they keep adding up.
class CampaignOfferTest : public ShellTest
{
protected:
    CampaignOfferTest()
    {
        User->UserId = "42";
        Products->Chips = {Chips("c1", 100'000), Chips("c2", 250'000), Chips("c3", 500'000)};
        Flows->Products = Products;
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ProductsData>(Products);
        MasterBound->Add<IEventExecutor>(Executor);
        MasterBound->Add<IPurchaseFlowFactory>(Flows);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<ILocalTrackingService>(New<LocalTrackingService>());
        MasterBound->Add<ICampaignService>(Campaigns);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<IWebService>(Web);
        for (const ViewName name : {ViewName::AutoCampaign, ViewName::ChipOffer, ViewName::SubPackageCampaign})
            Views->Makers[name] = [] { return New<FakeOfferView>(); };
        Views->Makers[ViewName::JustForYouCampaign] = [] { return New<FakeGiftView>(); };
    }

    // Takes the products by value, so the caller's catalogue stays whole when they are moved into
    // the package.
    std::shared_ptr<BaseCampaignController> Make(CampaignId id, std::vector<ProductItem> products)
    {
        const auto locator = BoundTo(ContextInitializerType::Menu);
        CampaignDetails details;
        details.GroupId = 3;
        // These 90'000 seconds differ from the two hours set below, so a test can tell which of
        // the two a popup counts down.
        details.ResetCountdown(90'000);
        // Only the chosen branch runs, so products is moved from once. The result has the base
        // type, hence the cast that follows to reach ShowStatus.
        auto campaign = id == CampaignId::ChipOfferCampaign
                            ? New<ChipOfferCampaign>(Package(std::move(products)), details)
                            : New<RemoteCampaignBase>(id, Package(std::move(products)), details);
        if (const auto offer = As<ChipOfferCampaign>(campaign))
            offer->ShowStatus = true;
        campaign->ExpireDate = DateTime::Now() + TimeSpan::FromHours(2);
        if (id == CampaignId::AutoCampaign)
            return New<AutoCampaignController>(locator, New<Queue>(), campaign);
        if (id == CampaignId::ChipOfferCampaign)
            return New<ChipOfferController>(locator, New<Queue>(), campaign);
        // Any other id ends up here, and ViewOf falls through to the sub package view in the same
        // way; a new campaign kind needs a branch in both.
        return New<SubCampaignController>(locator, New<Queue>(), campaign);
    }

    static ViewName ViewOf(CampaignId id)
    {
        return id == CampaignId::AutoCampaign        ? ViewName::AutoCampaign
               : id == CampaignId::ChipOfferCampaign ? ViewName::ChipOffer
                                                     : ViewName::SubPackageCampaign;
    }

    // Null while nothing is queued; otherwise the newest entry, so after a second press it is the
    // second flow.
    std::shared_ptr<PurchaseFlowEvent> LastFlow() const
    {
        return Executor->Queued.empty() ? nullptr : As<PurchaseFlowEvent>(Executor->Queued.back());
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<HeldExecutor> Executor = New<HeldExecutor>();
    std::shared_ptr<UnrunFlows> Flows = New<UnrunFlows>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<ChipOfferStatus> Campaigns = New<ChipOfferStatus>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
};

// Each case fails first and then succeeds in the same popup, so the single fly-in at the end also
// proves that the failure added none.
TEST_F(CampaignOfferTest, AFailedPurchaseLeavesThePopupOpenForAnotherTryAndASucceededOneFliesTheChipsInOnce)
{
    const struct
    {
        CampaignId Id;
        PurchaseLocation Location;
        const char* Phylum;
    } cases[] = {{CampaignId::AutoCampaign, PurchaseLocation::AutoCampaign, "auto_campaign"},
                 {CampaignId::ChipOfferCampaign, PurchaseLocation::ChipOffer, "chip_offer"},
                 {CampaignId::SubPackageCampaign, PurchaseLocation::SubPackage, "alt_paket"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.Id));
        // The cases share one fixture, so what the previous one recorded must go or the exact
        // matches below would count it. The executor's queue may stay, since LastFlow looks at its
        // end.
        FlyIns->Played.clear();
        Flows->Locations.clear();
        Tracks->Lines.clear();
        Campaigns->Statuses.clear();
        const auto popup = Make(test.Id, Products->Chips);
        ASSERT_TRUE(popup->CanShow());
        popup->Show().Forget();
        Settle();
        const auto view = Views->Last<FakeOfferView>(ViewOf(test.Id));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(popup->IsActive());

        view->Listening()->OnPurchaseButtonPressed(Products->Chips[1]);
        // No Settle in between: loading has to go up within the press and come down within the
        // failure event.
        EXPECT_TRUE(Loading->IsActive());
        LastFlow()->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseFailed));
        EXPECT_FALSE(Loading->IsActive());
        EXPECT_TRUE(popup->IsActive()) << "the player may try again or close it";
        EXPECT_THAT(FlyIns->Played, IsEmpty());

        view->Listening()->OnPurchaseButtonPressed(Products->Chips[1]);
        // The flow reports success once the store has charged and the server has verified, whatever its refreshes
        // after that did.
        LastFlow()->OnPurchaseFlowSucceeded.Raise({.LastPurchaseTransactionId = "GPA.7"});
        Settle();
        EXPECT_FALSE(popup->IsActive());
        EXPECT_FALSE(Loading->IsActive());
        EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{250'000}}));
        EXPECT_FALSE(popup->PostCloseTask().IsCanceled());
        EXPECT_THAT(Flows->Locations, ElementsAre(test.Location, test.Location));
        // A line such as "purchase  alt_paket offer c2 " is matched by its beginning only, so text
        // after the product id is left open. The check for an empty list comes before the search
        // because the failure message reads back().
        const std::string bought = std::string("purchase  ") + test.Phylum + " offer c2 ";
        ASSERT_FALSE(Tracks->Lines.empty());
        EXPECT_NE(std::find_if(Tracks->Lines.begin(), Tracks->Lines.end(),
                               [&](const std::string& line) { return line.starts_with(bought); }),
                  Tracks->Lines.end())
            << Tracks->Lines.back();
        // Only the chip offer reports that it is over, once, after the success; a failed purchase
        // must not report it.
        EXPECT_EQ(Campaigns->Statuses,
                  test.Id == CampaignId::ChipOfferCampaign ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST_F(CampaignOfferTest, TheCountdownPopupsAreFilledWithThePackageAndTheSecondsToTheExpiry)
{
    const auto popup = Make(CampaignId::AutoCampaign, Products->Chips);
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeOfferView>(ViewName::AutoCampaign);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Group, 3);
    EXPECT_THAT(view->Products, ElementsAre("c1", "c2", "c3"));
    // Two hours are 7'200 seconds; one second of slack covers the time between Make and the fill.
    ASSERT_TRUE(view->Remaining.has_value());
    EXPECT_NEAR(static_cast<double>(*view->Remaining), 7'200, 1) << "the automatic campaign counts to its own expiry";

    const auto offer = Make(CampaignId::ChipOfferCampaign, Products->Chips);
    offer->Show().Forget();
    Settle();
    const auto offerView = Views->Last<FakeOfferView>(ViewName::ChipOffer);
    ASSERT_TRUE(offerView->Remaining.has_value());
    EXPECT_NEAR(static_cast<double>(*offerView->Remaining), 90'000, 1) << "the chip offer counts to its details'";
    offerView->Listening()->OnCloseButtonPressed();
    Settle();
    EXPECT_FALSE(offer->IsActive());
    EXPECT_THAT(FlyIns->Played, IsEmpty());
}

// The pick is the second, the third and the last, each if there is one, and repeats are kept: with
// three products the third is also the last, giving p2, p3, p3; with two, p2 is both second and
// last; with one, only the last remains.
TEST_F(CampaignOfferTest, TheSubPackageOffersTheSecondTheThirdAndTheLastProduct)
{
    const std::vector<ProductItem> four{Chips("p1", 1), Chips("p2", 2), Chips("p3", 3), Chips("p4", 4)};
    const auto ids = [](const std::vector<ProductItem>& products) {
        std::vector<std::string> found;
        for (const auto& product : products)
            found.push_back(product.Id);
        return found;
    };
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts(four)), ElementsAre("p2", "p3", "p4"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0], four[1], four[2]})),
                ElementsAre("p2", "p3", "p3"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0], four[1]})), ElementsAre("p2", "p2"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0]})), ElementsAre("p1"));
    EXPECT_THAT(SubCampaignController::OfferedProducts({}), IsEmpty());

    std::vector<ProductItem> named = four;
    // The key is a prefix plus the campaign text in capitals: "weekend" on the first product gives
    // specialOfferText_WEEKEND.
    named[0].Campaign = Platform::JsonValue(std::string("weekend"));
    EXPECT_EQ(SubCampaignController::DescriptionKey(named), "specialOfferText_WEEKEND");
    EXPECT_EQ(SubCampaignController::DescriptionKey(four), "specialOfferText_") << "no campaign text";
}

TEST_F(CampaignOfferTest, TheGiftClosesAtOnceAndFliesInOnlyWhatTheServerGranted)
{
    const auto locator = BoundTo(ContextInitializerType::Menu);
    // The level limit is inclusive: at level 5 a gift for level 6 is refused and one for level 5
    // is shown.
    User->Level = 5;
    EXPECT_FALSE(
        New<JustForYouCampaignController>(locator, New<Queue>(), New<JustForYouCampaign>(6, 5'000, false))->CanShow())
        << "below the gift's level";
    // The level fits here, so the zero prize alone refuses it.
    EXPECT_FALSE(
        New<JustForYouCampaignController>(locator, New<Queue>(), New<JustForYouCampaign>(5, 0, false))->CanShow());

    const auto gift = New<JustForYouCampaign>(5, 5'000, false);
    const auto popup = New<JustForYouCampaignController>(locator, New<Queue>(), gift);
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeGiftView>(ViewName::JustForYouCampaign);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Prize, 5'000);
    // Two clicks before Settle must still send one claim; a second call would ask for the same
    // gift twice.
    view->Listener.Lock()->OnClaimButtonClicked();
    view->Listener.Lock()->OnClaimButtonClicked();
    Settle();
    EXPECT_FALSE(popup->IsActive()) << "it does not wait for the answer";
    ASSERT_EQ(Web->Calls.size(), 1u) << "one claim";
    // An empty answer counts as granted: it marks the gift claimed, and the 5'000 that fly come
    // from the gift itself.
    Web->AnswerEmpty();
    EXPECT_TRUE(gift->IsClaimed);
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{5'000}}));

    const auto refused = New<JustForYouCampaign>(5, 5'000, false);
    const auto second = New<JustForYouCampaignController>(locator, New<Queue>(), refused);
    second->Show().Forget();
    Settle();
    Views->Last<FakeGiftView>(ViewName::JustForYouCampaign)->Listener.Lock()->OnClaimButtonClicked();
    Web->Fail(WebError());
    EXPECT_FALSE(refused->IsClaimed) << "offered again later";
    ASSERT_EQ(Popups->Popups.size(), 1u);
    // Still the one from the first gift; the refused claim adds none.
    EXPECT_EQ(FlyIns->Played.size(), 1u);
}

} // namespace
