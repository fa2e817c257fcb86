/*
 * Exercises the queue that brings up campaign popups after an arrival, on a player's request or
 * for a deep link. The tests raise events on the fakes; the listener gets a controller from the
 * scripted factory, asks whether it may show, and in a run waits for its close and its fly-in
 * before going on. Results are read back from the factory's list of popups and the queue's own
 * counters. The fly-in fake is the shared brake: Running holds back arrivals and departures, while
 * Landed holds back the popup that follows one which granted chips.
 */
#include "Core/Controller/Campaign/CampaignControllerListener.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class HeldFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency, std::int64_t) override { return Landed.GetTask(); }
    // Running decides whether an arrival or an exit has something to wait for. A claim gets the
    // task of Landed regardless of it, so a test can hold back the next popup without having coins
    // in flight when the run starts.
    Task<> CurrentAnimationsTask() const override { return Running ? Landed.GetTask() : Task<>::Completed(); }
    // Landed stays completed after this, so a later claim would count as landed at once. A test
    // that needs another fly-in to hang has to assign a new source, as the first queue test does.
    void Land()
    {
        Landed.TrySetResult();
        Running = false;
    }
    bool Running = false;
    TaskCompletionSource<> Landed;
};

class FakeCampaigns final : public ICampaignService
{
public:
    Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() override { return _updated; }
    Event<std::vector<CampaignPtr>>& OnLocationEntered() override { return Entered; }
    Event<std::vector<CampaignProxy>>& OnProxyUpdated() override { return _proxies; }
    Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() override { return Requested; }
    void EnterLocation(CampaignShowLocation) override {}
    // An exit is announced on the arrival event with an empty list. The listener must therefore
    // take an empty list as the signal to clear its popups, and not as nothing to do.
    void ExitLocation() override { Entered.Raise({}); }
    const std::vector<CampaignProxy>& GetProxies() const override { return _noProxies; }
    void PlayerRequestsCampaignOpen(CampaignId, bool) override {}
    void UpdateChipOfferStatus(bool) override {}
    CampaignPtr GetCampaign(CampaignId id) const override
    {
        // Looks the id up with find, because operator[] would insert a missing entry and cannot be
        // used on a const map. An id that is not held gives null.
        const auto found = Held.find(id);
        return found == Held.end() ? nullptr : found->second;
    }

    std::map<CampaignId, CampaignPtr> Held;
    Event<std::vector<CampaignPtr>> Entered;
    Event<CampaignPtr, bool> Requested;

private:
    Event<std::vector<CampaignPtr>> _updated;
    Event<std::vector<CampaignProxy>> _proxies;
    std::vector<CampaignProxy> _noProxies;
};

/// Links that the test announces; their operations are not the queue's business here.
class AnnouncedLinks final : public IDeepLinkService
{
public:
    Event<>& OnDeepLinkAvailable() override { return Available; }
    bool IsDeepLinkAvailable() const override { return true; }
    std::shared_ptr<DeepLinkEvent> GetEvent() override { return nullptr; }
    void SetDeepLink(const std::optional<std::string>&) override {}
    void OnApplicationDeepLinkActivated(const std::string&) override {}
    Event<> Available;
};

/// A popup of a kind that says yes or no as the test wants, and closes when told, granting chips or not.
class ScriptedPopup final : public BaseCampaignController, public IBackButtonClickable
{
public:
    ScriptedPopup(const std::shared_ptr<ServiceLocator>& locator, CampaignId kind, bool allowed) :
        BaseCampaignController(locator, Handle<IContext>(), nullptr), Kind(kind), _allowed(allowed)
    {}

    // The answer is fixed when the popup is made. A forced request is expected to show even a
    // popup that answers no, so false here does not mean that it can never appear.
    bool CanShow() override { return _allowed; }
    void OnAndroidBack() override { ++BackPresses; }
    void Close(bool grants)
    {
        // The task is set before Hide, so that whoever reacts to the close finds it in place. Set
        // afterwards, the queue could already have seen the default completed task and moved on.
        if (grants)
            SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, 100));
        Hide().Forget();
    }

    CampaignId Kind;
    int BackPresses = 0;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::RateUs);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    bool _allowed;
};

/// A popup of the queue with no answer of its own to the back key, as the chip offer is.
class PlainPopup final : public BaseCampaignController
{
public:
    // Does not implement IBackButtonClickable, unlike ScriptedPopup, so the queue has to fall back
    // on the view's close button. It also loads the ChipOffer view instead of RateUs, which lets a
    // test fetch that view by name.
    explicit PlainPopup(const std::shared_ptr<ServiceLocator>& locator) :
        BaseCampaignController(locator, Handle<IContext>(), nullptr)
    {}

    bool CanShow() override { return true; }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::ChipOffer);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class ScriptedFactory final : public ICampaignControllerFactory
{
public:
    explicit ScriptedFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> locator) :
        _locator(std::move(locator))
    {}

    std::shared_ptr<BaseCampaignController> Create(const CampaignPtr& campaign) override
    {
        // Plain is looked at first, and its popups are not put into Made, so Shown knows nothing
        // of them. A kind found in neither collection gives null, that is no popup at all, whereas
        // a kind mapped to false gives a controller that refuses and still counts in Made.
        if (Plain.contains(campaign->Id))
            return New<PlainPopup>(_locator);
        if (!Allowed.contains(campaign->Id))
            return nullptr;
        auto popup = New<ScriptedPopup>(_locator, campaign->Id, Allowed.at(campaign->Id));
        Made.push_back(popup);
        return popup;
    }

    std::shared_ptr<ScriptedPopup> Shown() const
    {
        // Returns the earliest made popup that is active. When two are up at once, such as a
        // link's and a requested one, the later one is not returned and has to be taken from the
        // end of Made.
        for (const auto& popup : Made)
            if (popup->IsActive())
                return popup;
        return nullptr;
    }

    std::map<CampaignId, bool> Allowed;
    std::set<CampaignId> Plain;
    // Holds strong references, so a closed popup can still be examined. The size counts creations,
    // including popups that then refused to show.
    std::vector<std::shared_ptr<ScriptedPopup>> Made;

private:
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _locator;
};

class CampaignQueueTest : public ShellTest
{
protected:
    CampaignQueueTest()
    {
        // The services are bound before the listener is made, because it works from its
        // construction on: the tests raise events without any further start call. The context
        // begins as Menu, since a link announced elsewhere is not shown by the ping answer.
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ICampaignService>(Campaigns);
        MasterBound->Add<IDeepLinkService>(Links);
        User->CurrentContext = ContextType::Menu;
        MasterBound->Add<UserModel>(User);
        Campaigns->Held[CampaignId::DeeplinkCampaign] = Kind(CampaignId::DeeplinkCampaign);
        Factory = New<ScriptedFactory>(BoundTo(ContextInitializerType::Menu));
        Queue = New<CampaignControllerListener>(BoundTo(ContextInitializerType::Menu), Factory);
    }
    // Disposes the queue while the fakes whose events it listens to still exist, as members are
    // destroyed only after this body. One test has disposed the queue by then, so a second Dispose
    // has to be tolerated.
    ~CampaignQueueTest() override { Queue->Dispose(); }

    std::shared_ptr<AnnouncedLinks> Links = New<AnnouncedLinks>();
    std::shared_ptr<UserModel> User = New<UserModel>();

    // The second argument names a prerequisite: the campaign is skipped if that one was refused.
    // None sets no such condition.
    static CampaignPtr Kind(CampaignId id, CampaignId after = CampaignId::None)
    {
        auto campaign = New<CampaignBase>(id);
        campaign->ShowOnlyAfterCampaign = after;
        return campaign;
    }

    CampaignId ShownKind() const
    {
        const auto shown = Factory->Shown();
        return shown ? shown->Kind : CampaignId::None;
    }

    std::shared_ptr<HeldFlyIns> FlyIns = New<HeldFlyIns>();
    std::shared_ptr<FakeCampaigns> Campaigns = New<FakeCampaigns>();
    std::shared_ptr<ScriptedFactory> Factory;
    std::shared_ptr<CampaignControllerListener> Queue;
};

using enum CampaignId;

TEST_F(CampaignQueueTest, ShowsTheArrivalsPopupsOneAtATimeEachAfterThePreviousOneAndItsFlyIn)
{
    Factory->Allowed = {{DailyBonusCampaign, true}, {DailyBonusOfferCampaign, true}, {RateUsCampaign, true}};
    FlyIns->Running = true;
    Campaigns->Entered.Raise(
        {Kind(DailyBonusCampaign), Kind(DailyBonusOfferCampaign, DailyBonusCampaign), Kind(RateUsCampaign)});
    Settle();
    EXPECT_TRUE(Factory->Made.empty()) << "an arrival waits for the fly-ins that are running";

    FlyIns->Land();
    // The first landing ended the wait on arrival. A new source is needed before the bonus popup
    // claims, because with the completed one its fly-in would seem to have landed already and the
    // next popup would follow at once.
    FlyIns->Landed = {};
    Settle();
    ASSERT_EQ(ShownKind(), DailyBonusCampaign);
    const auto first = Factory->Shown();

    first->Close(true);
    Settle();
    EXPECT_EQ(ShownKind(), None) << "the bonus's coins have not landed yet";
    FlyIns->Land();
    Settle();
    ASSERT_EQ(ShownKind(), DailyBonusOfferCampaign);
    EXPECT_EQ(Factory->Made.back()->Kind, DailyBonusOfferCampaign);

    Factory->Shown()->Close(false);
    Settle();
    EXPECT_EQ(ShownKind(), RateUsCampaign) << "without a fly-in the next popup comes as soon as the view closed";
    Factory->Shown()->Close(false);
    Settle();
    EXPECT_FALSE(Queue->IsRunActive());
}

TEST_F(CampaignQueueTest, ARefusedPrerequisiteTakesItsFollowerWithItAndLoadsNoView)
{
    Factory->Allowed = {{DailyBonusCampaign, false}, {DailyBonusOfferCampaign, true}, {RateUsCampaign, true}};
    Campaigns->Entered.Raise(
        {Kind(DailyBonusCampaign), Kind(DailyBonusOfferCampaign, DailyBonusCampaign), Kind(RateUsCampaign)});
    Settle();
    EXPECT_EQ(ShownKind(), RateUsCampaign);
    // The two are the refused bonus, which had to be made so that it could be asked, and
    // RateUsCampaign. Only the latter loads, hence a single RateUs view although both popups use
    // that view name.
    ASSERT_EQ(Factory->Made.size(), 2U) << "the follower is skipped before any controller is made for it";
    EXPECT_FALSE(Factory->Made.front()->ViewLoaded());
    EXPECT_EQ(Views->All(ViewName::RateUs).size(), 1U);
}

TEST_F(CampaignQueueTest, LeavingThePlaceTakesTheQueuedPopupDownOnceTheFlyInsHaveLanded)
{
    Factory->Allowed = {{DailyBonusCampaign, true}, {RateUsCampaign, true}};
    Campaigns->Entered.Raise({Kind(DailyBonusCampaign), Kind(RateUsCampaign)});
    Settle();
    const auto shown = Factory->Shown();
    ASSERT_TRUE(shown);
    // Switched on after the popup is up, so the arrival itself ran freely and only the exit has
    // something to wait for.
    FlyIns->Running = true;
    Campaigns->ExitLocation();
    Settle();
    EXPECT_TRUE(shown->IsActive());
    FlyIns->Land();
    Settle();
    EXPECT_FALSE(shown->ViewLoaded());
    EXPECT_EQ(Queue->QueuedCount(), 0U);
    EXPECT_FALSE(Queue->IsRunActive());
}

TEST_F(CampaignQueueTest, ALinkInTheMenuOpensAtTheNextPingAnswerOrWaitsAtTheEndOfARunningQueue)
{
    Factory->Allowed = {{DeeplinkCampaign, true}, {RateUsCampaign, true}};
    Links->Available.Raise();
    Settle();
    EXPECT_EQ(ShownKind(), CampaignId::None) << "it waits for the game server to answer a ping";
    Remote->PingResponseReceived.Raise();
    Settle();
    EXPECT_EQ(ShownKind(), DeeplinkCampaign) << "shown at once, outside the queue";
    EXPECT_FALSE(Queue->IsRunActive());
    Factory->Shown()->Close(false);
    Settle();

    Campaigns->Entered.Raise({Kind(RateUsCampaign)});
    Settle();
    ASSERT_EQ(ShownKind(), RateUsCampaign);
    Links->Available.Raise();
    // The first answer uses up the announcement, so the second finds nothing to do and the count
    // is 1, not 2. As a run is active, the link joins its end instead of opening beside the popup
    // on screen.
    Remote->PingResponseReceived.Raise();
    Remote->PingResponseReceived.Raise();
    EXPECT_EQ(Queue->QueuedCount(), 1U) << "one pass per announcement";
    Factory->Shown()->Close(false);
    Settle();
    EXPECT_EQ(ShownKind(), DeeplinkCampaign);

    // Elsewhere than in the menu a link waits for the menu's own arrival.
    Factory->Shown()->Close(false);
    Settle();
    User->CurrentContext = ContextType::Game;
    Links->Available.Raise();
    Remote->PingResponseReceived.Raise();
    Settle();
    EXPECT_EQ(ShownKind(), CampaignId::None);
}

TEST_F(CampaignQueueTest, DisposingTakesDownEveryPopupItBroughtUpAndAWaitEndingAfterwardsDoesNothing)
{
    Factory->Allowed = {{DeeplinkCampaign, true}, {RateUsCampaign, true}, {DailyBonusCampaign, true}};
    Links->Available.Raise();
    Remote->PingResponseReceived.Raise();
    Settle();
    const auto link = Factory->Shown();
    ASSERT_TRUE(link);
    Campaigns->Requested.Raise(Kind(RateUsCampaign), true);
    Settle();
    // Taken from the end of Made, because the link's popup is still up and Shown would return that
    // one. With the arrival raised below, the dispose meets popups from two sources and a third
    // that is still waiting.
    const auto requested = Factory->Made.back();
    ASSERT_TRUE(requested->IsActive());
    FlyIns->Running = true;
    Campaigns->Entered.Raise({Kind(DailyBonusCampaign)});
    Settle();

    Queue->Dispose();
    Settle();
    EXPECT_FALSE(link->ViewLoaded()) << "a link's popup shown directly does not stay in the next context";
    EXPECT_FALSE(requested->ViewLoaded());
    // Creations are compared as well as what is on screen, because a controller that was made and
    // then not shown would otherwise go unnoticed.
    const std::size_t made = Factory->Made.size();
    FlyIns->Land();
    Settle();
    EXPECT_EQ(Factory->Made.size(), made) << "the arrival that waited for the fly-ins shows nothing once disposed";
    EXPECT_EQ(ShownKind(), CampaignId::None);
}

TEST_F(CampaignQueueTest, RequestsWaitForTheRequestedPopupAndOnlyTheLastOneOpensAfterIt)
{
    Factory->Allowed = {
        {DailyBonusCampaign, true}, {ChipOfferCampaign, false}, {AutoCampaign, true}, {SubPackageCampaign, true}};
    const auto offer = Kind(ChipOfferCampaign);
    Campaigns->Requested.Raise(offer, true);
    Settle();
    ASSERT_EQ(ShownKind(), ChipOfferCampaign) << "a forced request skips the popup's own test";
    EXPECT_EQ(offer->ShowCount, 0);
    EXPECT_EQ(offer->ShownSource, CampaignShownSource::UserClicked);

    const auto later = Kind(SubPackageCampaign);
    // Both requests come in while the chip offer is up, and the later replaces the earlier.
    // AutoCampaign never reaches the factory, so the two creations counted below are the chip
    // offer and SubPackageCampaign, and the latter names the chip offer as its predecessor.
    Campaigns->Requested.Raise(Kind(AutoCampaign), false);
    Campaigns->Requested.Raise(later, false);
    Settle();
    Factory->Shown()->Close(true);
    Settle();
    EXPECT_EQ(ShownKind(), SubPackageCampaign) << "a requested popup's fly-in is not waited for";
    EXPECT_EQ(later->PreviousCampaignId, ChipOfferCampaign);
    EXPECT_EQ(Factory->Made.size(), 2U);

    Factory->Shown()->Close(false);
    Settle();
    Campaigns->Entered.Raise({Kind(DailyBonusCampaign)});
    Settle();
    ASSERT_TRUE(Queue->IsRunActive());
    // Even a forced request is dropped during a run. The third creation counted below is the daily
    // bonus; a fourth would mean that the request had got through.
    Campaigns->Requested.Raise(Kind(AutoCampaign), true);
    Settle();
    EXPECT_EQ(ShownKind(), DailyBonusCampaign) << "a request during a queue run is ignored";
    EXPECT_EQ(Factory->Made.size(), 3U);
}

TEST_F(CampaignQueueTest, TheBackKeyGoesToThePopupOnScreenAndNoFurther)
{
    // The return value tells whether the key was taken. With nothing on screen it is false, which
    // leaves the key to others.
    EXPECT_FALSE(Queue->OnAndroidBack());
    Factory->Allowed = {{RateUsCampaign, true}};
    Campaigns->Entered.Raise({Kind(RateUsCampaign)});
    Settle();
    ASSERT_TRUE(Factory->Shown());
    EXPECT_TRUE(Queue->OnAndroidBack());
    EXPECT_EQ(Factory->Shown()->BackPresses, 1);
    Factory->Shown()->Close(false);
    Settle();

    // A link's popup shown directly takes it too.
    Factory->Allowed = {{DeeplinkCampaign, true}};
    Links->Available.Raise();
    Remote->PingResponseReceived.Raise();
    Settle();
    ASSERT_EQ(ShownKind(), DeeplinkCampaign);
    EXPECT_TRUE(Queue->OnAndroidBack());
    EXPECT_EQ(Factory->Shown()->BackPresses, 1);
    Factory->Shown()->Close(false);
    Settle();
    EXPECT_FALSE(Queue->OnAndroidBack()) << "a closed popup takes nothing";
}

TEST_F(CampaignQueueTest, APopupWithNoAnswerOfItsOwnToTheBackKeyIsClosedThroughItsCloseButton)
{
    Factory->Plain = {ChipOfferCampaign};
    Campaigns->Entered.Raise({Kind(ChipOfferCampaign)});
    Settle();
    const auto view = Views->Last<FakeView>(ViewName::ChipOffer);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Queue->OnAndroidBack()) << "the popup on screen keeps the key";
    EXPECT_EQ(view->ClosePresses, 0) << "with no close button there is nothing to press";
    // The button is switched on in the view that is already showing, so the count goes from 0 to 1
    // through the second press alone. The first press was taken as well, although it closed
    // nothing.
    view->HasCloseButton = true;
    EXPECT_TRUE(Queue->OnAndroidBack());
    EXPECT_EQ(view->ClosePresses, 1);
}

} // namespace
