/*
 * Shared ground for campaign offer tests: fake views, recorders and a builder for popups, gathered
 * in one fixture. The constructor binds the recorders into the master context; Make then wraps
 * products in a campaign with fixed timing and returns the controller for its id. A shown
 * controller gets its view from the makers registered here and receives presses through that
 * view's listener. Purchases come to rest in the held executor, from which LastFlow takes the
 * newest, and the test then decides how it ends.
 */
#pragma once

#include "Core/Controller/Concrete/Campaign/AutoCampaignController.h"
#include "Core/Controller/Concrete/Campaign/ChipOfferController.h"
#include "Core/Controller/Concrete/Campaign/JustForYouCampaignController.h"
#include "Core/Controller/Concrete/Campaign/SubCampaignController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/PurchaseFakes.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace CampaignOfferFixture {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the last value of each setter for the tests to compare. Products are kept as ids alone, in
// the order given.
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

    std::shared_ptr<IRemoteCampaignListener> Listening() const { return Listener.Lock(); }

    Handle<IRemoteCampaignListener> Listener;
    std::vector<std::string> Products;
    std::optional<std::int64_t> Remaining;
    // The -1 tells an unset group from the 3 that Make puts in the details.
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
    Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() override { return _list; }
    Event<std::vector<CampaignPtr>>& OnLocationEntered() override { return _list; }
    Event<std::vector<CampaignProxy>>& OnProxyUpdated() override { return _proxies; }
    Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() override { return _requested; }
    void EnterLocation(CampaignShowLocation) override {}
    void ExitLocation() override {}
    const std::vector<CampaignProxy>& GetProxies() const override { return _none; }
    void PlayerRequestsCampaignOpen(CampaignId, bool) override {}
    // Each call is kept in order, so a repeated or contradicting report shows up as an extra
    // entry.
    void UpdateChipOfferStatus(bool isAvailable) override { Statuses.push_back(isAvailable); }
    // Code that looks a campaign up here finds none; Make hands the campaign to the controller
    // directly.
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

// Inline because a header may be included by several source files, where a plain definition would
// be a duplicate at link time.
inline ProductItem Chips(std::string id, std::int64_t amount)
{
    ProductItem product;
    product.Id = std::move(id);
    product.Interval = std::to_string(amount);
    product.Prices = ProductPrice{.USD = "1.99"};
    product.IsStoreProduct = true;
    return product;
}

inline ProductPackage Package(std::vector<ProductItem> products)
{
    ProductPackage package;
    package.Products = std::move(products);
    return package;
}

class CampaignOfferTest : public ShellTest
{
protected:
    // The members below have their initialisers run first, so the pointers bound here are already
    // set.
    CampaignOfferTest()
    {
        User->UserId = "42";
        Products->Chips = {Chips("c1", 100'000), Chips("c2", 250'000), Chips("c3", 500'000)};
        // Only c2 gets VIP points in this list, so a test on them has to buy Chips[1].
        Products->Chips[1].VipPoint = 50;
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
        MasterBound->Add<IVipService>(Vip);
        // Three view names share one kind of maker, but each call makes a new view, so popups
        // shown one after another do not share state.
        for (const ViewName name : {ViewName::AutoCampaign, ViewName::ChipOffer, ViewName::SubPackageCampaign})
            Views->Makers[name] = [] { return New<FakeOfferView>(); };
        Views->Makers[ViewName::JustForYouCampaign] = [] { return New<FakeGiftView>(); };
    }

    // The chip offer needs its own campaign class; other ids share the base class and differ by
    // the id they carry and the controller chosen below.
    std::shared_ptr<BaseCampaignController> Make(CampaignId id, std::vector<ProductItem> products)
    {
        const auto locator = BoundTo(ContextInitializerType::Menu);
        CampaignDetails details;
        details.GroupId = 3;
        // This countdown lives in the details and is separate from ExpireDate: 90'000 against
        // 7'200 seconds.
        details.ResetCountdown(90'000);
        auto campaign = id == CampaignId::ChipOfferCampaign
                            ? New<ChipOfferCampaign>(Package(std::move(products)), details)
                            : New<RemoteCampaignBase>(id, Package(std::move(products)), details);
        if (const auto offer = As<ChipOfferCampaign>(campaign))
            offer->ShowStatus = true;
        // Measured from now, so the remaining time shrinks as the test runs; compare it with some
        // slack.
        campaign->ExpireDate = DateTime::Now() + TimeSpan::FromHours(2);
        if (id == CampaignId::AutoCampaign)
            return New<AutoCampaignController>(locator, New<Queue>(), campaign);
        if (id == CampaignId::ChipOfferCampaign)
            return New<ChipOfferController>(locator, New<Queue>(), campaign);
        return New<SubCampaignController>(locator, New<Queue>(), campaign);
    }

    // Must agree with the controller choice in Make: an id that is neither of the two named gets
    // the sub package view.
    static ViewName ViewOf(CampaignId id)
    {
        return id == CampaignId::AutoCampaign        ? ViewName::AutoCampaign
               : id == CampaignId::ChipOfferCampaign ? ViewName::ChipOffer
                                                     : ViewName::SubPackageCampaign;
    }

    // The check has to come first, as back() needs an element. Callers get null when no press has
    // queued anything yet.
    std::shared_ptr<PurchaseFlowEvent> LastFlow() const
    {
        return Executor->Queued.empty() ? nullptr : As<PurchaseFlowEvent>(Executor->Queued.back());
    }

    // Held by the fixture as well as bound, so a test can set or read the same objects the
    // controllers use.
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<HeldExecutor> Executor = New<HeldExecutor>();
    std::shared_ptr<UnrunFlows> Flows = New<UnrunFlows>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<ChipOfferStatus> Campaigns = New<ChipOfferStatus>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
};

} // namespace CampaignOfferFixture

using namespace CampaignOfferFixture;
