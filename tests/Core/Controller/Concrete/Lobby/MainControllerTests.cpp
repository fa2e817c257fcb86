/*
 * Brings up the lobby's real main screen controller among fake views, ads, requests and trackers,
 * and checks what reaches them. The fixture binds the services into MasterBound, delivers four
 * cards, and then shows the main screen through a small menu context in which some of the other
 * screens are bare shells. A test acts as the player through the listener kept by the fake view,
 * or as the server by raising events on models and services, and reads the result from the view's
 * fields or from the recorders. Settle() stands between an action and its check wherever a screen
 * or popup has to load first. A second fixture makes the context again with a schedule, settings
 * and page tracking bound as well.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Leaderboard/Top25Controller.h"
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/LevelUp/HowToPlayController.h"
#include "Core/Controller/Concrete/Lobby/CreateTableController.h"
#include "Core/Controller/Concrete/Lobby/MainController.h"
#include "Core/Controller/Concrete/Lobby/SelectRoomController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedArrivals.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ScriptedRewardedAds.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Fakes/SteppedVuredSchedule.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/RateUs/DummyReviewService.h"
#include "Core/Service/RateUs/RateUsService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Service/Tracking/DummySumoLogicService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/Utils/Util.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Keeps the last value the controller pushed for each field, so tests read the state of the screen
// and not a call log; Redraws alone adds up. The two optionals tell "never told" from "told
// false": comparing LegalBadge with false fails while UpdateBadges has not been called, because an
// empty optional does not equal false.
class FakeMainView final : public FakeView, public IMainView
{
public:
    void SetListener(Handle<IMainListener> listener) override { Listener = std::move(listener); }
    void SetCcu(std::int64_t ccu) override { Ccu = ccu; }
    // The entries are shared pointers, so a test that keeps one sees what the controller writes
    // into it later without another call of this method.
    void SetMenuItems(const MenuItemList& items) override { Items = items; }
    // Counts the calls whichever item they carry. Tests take the count before an action and
    // compare the difference, since earlier steps may have redrawn cards too.
    void UpdateMenuItem(const MenuItemPtr&) override { ++Redraws; }
    void UpdateBadges(int, bool legal) override { LegalBadge = legal; }
    void SetFortuneWheelButtonActive(bool isActive, bool) override { WheelButtonShown = isActive; }

    Handle<IMainListener> Listener;
    std::optional<bool> WheelButtonShown;
    std::optional<bool> LegalBadge;
    // Starts at a value no sum of players can give. A test sets it back to -1 to prove that the
    // count was written again, even when the new number is the same as before.
    std::int64_t Ccu = -1;
    MenuItemList Items;
    int Redraws = 0;
};

// Swallows what it is told. The tests ask whether the creation popup's controller is open and
// which kind of card was chosen, both of which can be read without the view.
class FakeCreateTableView final : public FakeView, public ICreateTableView
{
public:
    void SetListener(Handle<ICreateTableListener>) override {}
    void SetRoomContent(const CreateTableRoomContent&) override {}
    void SetNavigationButtonsActive(bool) override {}
    void SetHeader(const std::string&, const std::string&, const std::string&) override {}
    void SetButtonsInteractable(bool, bool) override {}
};

// Appends events in the order they are sent, so back() is the latest. Events sent while the
// fixture comes up are in the list as well, which is why some tests clear it before they act.
class RecordingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

/// Daily bonus data as the test hands it over.
class HandedDailyBonus final : public IDailyBonusService
{
public:
    Event<bool, std::int64_t>& OnDailyBonusTickHandler() override { return _tick; }
    DailyBonusData GetDailyBonusData() const override { return Data; }
    void SetDailyBonusData(DailyBonusData data) override { Data = std::move(data); }
    // Completes at once with the current data, so awaiting it needs no timer or network; the
    // request type and the flag make no difference.
    Task<DailyBonusData> SendDailyBonusRequest(DailyBonusRequestType, bool) override
    {
        return Task<DailyBonusData>::FromResult(Data);
    }
    Event<DailyBonusData>& OnDailyBonusDataReceived() override { return _received; }
    Event<std::int64_t>& OnDailyBonusClaimed() override { return _claimed; }
    void InvokeDailyBonusClaimed(std::int64_t) override {}
    Event<>& OnGamePlayerRequiredToClaim() override { return _gamePlayRequired; }
    void CancelDailyBonusTick() override {}
    // Reports false whatever the status is, so a bonus counts as ready here through a delivered
    // status and not through this answer.
    std::pair<bool, DailyBonusStatus> CheckForAvailability() override { return {false, Data.Status}; }

    /// Stores and delivers `status`, as an answer of the web API does.
    void Deliver(DailyBonusStatus status)
    {
        // Stored before the event is raised, so a listener that asks GetDailyBonusData() from
        // inside its handler finds the same status it was handed.
        Data.Status = status;
        _received.Raise(Data);
    }

    DailyBonusData Data;

private:
    Event<bool, std::int64_t> _tick;
    Event<DailyBonusData> _received;
    Event<std::int64_t> _claimed;
    Event<> _gamePlayRequired;
};

/// Counts the login funnel's lobby steps.
class CountingFunnel final : public DummySumoLogicService
{
public:
    // Replaces the one step the tests count; the other steps keep what the base class does.
    void OnMainView() override { ++MainViews; }
    int MainViews = 0;
};

/// Stands for a screen that the main screen only opens, with the view of that name.
template <ViewName Name> class OpenedScreen : public BaseController<>
{
public:
    using BaseController::BaseController;

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
    // The view name comes from the template argument, so each screen built on this template
    // differs only in the view it asks for and the interface it carries.
    Task<std::optional<ViewData>> LoadView() override { co_return co_await ViewGenerator->GetViewFromTop<IView>(Name); }
};

// Carries the interface that the context registers it under, while its own type lets a test ask
// IsOpen<OpenedFeedback>(). The store and the top lists below work the same way.
class OpenedFeedback final : public OpenedScreen<ViewName::FeedbackView>, public IFeedbackController
{
public:
    using OpenedScreen::OpenedScreen;
};

using OpenedLegal = OpenedScreen<ViewName::LegalView>;

class OpenedStore final : public OpenedScreen<ViewName::StoreView>, public IStoreController
{
public:
    using OpenedScreen::OpenedScreen;
};

class OpenedTopLists final : public OpenedScreen<ViewName::Top25View>, public ITop25Controller
{
public:
    using OpenedScreen::OpenedScreen;
};

// Derives from the typed base and not from OpenedScreen, because the main screen hands the
// settings data on opening and a test has to see it.
class OpenedSettings final : public BaseController<SettingsControllerData>, public ISettingsController
{
public:
    using BaseController::BaseController;
    bool IsSuperior() const override { return true; }
    // Empty until the view has loaded once, so a test can tell "not opened" from "opened with the
    // flag off".
    std::optional<SettingsControllerData> OpenedWith;

protected:
    // The data is copied when the view loads, so a test must settle after pressing the settings
    // button before it reads OpenedWith.
    void OnViewLoaded() override { OpenedWith = ControllerOpenData; }
    void OnViewUnloadStarted() override {}
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::SettingsView);
    }
};

// Registers the controllers the main screen can lead to. The main screen, room selection, table
// creation and the rules are the real ones, because the tests check how they open together; the
// others are the shells above, which need no services of their own set up here.
class MenuTestContext final : public BaseContext
{
public:
    explicit MenuTestContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IMainController>(New<MainController>(ServiceLocator, Handle<IContext>(this)));
        Add<ISelectRoomController>(New<SelectRoomController>(ServiceLocator, Handle<IContext>(this)));
        Add<ICreateTableController>(New<CreateTableController>(ServiceLocator, Handle<IContext>(this)));
        Add<HowToPlayController>(New<HowToPlayController>(ServiceLocator, Handle<IContext>(this)));
        Add<IFeedbackController>(New<OpenedFeedback>(ServiceLocator, Handle<IContext>(this)));
        // Registered under LegalController itself, so a test has to look it up with
        // typeid(LegalController) and then cast it to OpenedLegal.
        Add<LegalController>(New<OpenedLegal>(ServiceLocator, Handle<IContext>(this)));
        Add<ITop25Controller>(New<OpenedTopLists>(ServiceLocator, Handle<IContext>(this)));
        Add<ISettingsController>(New<OpenedSettings>(ServiceLocator, Handle<IContext>(this)));
        Add<IStoreController>(New<OpenedStore>(ServiceLocator, Handle<IContext>(this)));
    }
    // Ignores the context type and returns a finished task without waiting for the view, so the
    // caller has to settle before it uses the screen.
    Task<> ShowMain(ContextType) override
    {
        // The lookup must name the same type as the Add<> in the constructor;
        // typeid(MainController) would be another key.
        OpenController(Find(typeid(IMainController)));
        return Task<>::Completed();
    }
};

// GoogleTest makes a new fixture for each test, so counts, recorded events and stored preferences
// start afresh each time.
class MainControllerTest : public ShellTest
{
protected:
    // The order matters: first the services are bound, then the player and the cards are set, and
    // the context comes last, so that its controllers find their services and data in place.
    MainControllerTest()
    {
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<CurrentRoomModel>(New<CurrentRoomModel>());
        MasterBound->Add<ServerMaintenanceModel>(Maintenance);
        MasterBound->Add<TarvoErrorModel>(WheelErrors);
        MasterBound->Add<ITrackService>(Tracker);
        MasterBound->Add<ISumoLogicService>(Funnel);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IRoomsService>(Rooms);
        MasterBound->Add<FeedbackModel>(Feedback);
        MasterBound->Add<IRateUsService>(RateUs);
        Ads->Available = true;
        // Comes back in the recorded clicks, as in "WatchAndPlay:available funnel-7", which shows
        // that the click was reported with the ad service's own id.
        Ads->FunnelId = "funnel-7";
        MasterBound->Add<IRewardedAdService>(Ads);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<TosPpModel>(TosPp);
        MasterBound->Add<OptimizationServiceBase>(Experiments);
        MasterBound->Add<IDailyBonusService>(DailyBonus);
        MasterBound->Add<ICampaignService>(Campaigns);
        MasterBound->Add<IVedozoService>(Vedozo);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<StoreData>(Store);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        // The maker gives a new fake on each call, so a reloaded main screen has a view with its
        // counters at zero and no items.
        Views->Makers[ViewName::MainView] = [] { return New<FakeMainView>(); };
        Views->Makers[ViewName::CreateTableView] = [] { return New<FakeCreateTableView>(); };
        Remote->Connected.Raise();
        // Level 4 lies just below the Plus card's 5 and above the 0 of the other two room cards,
        // so exactly one card comes out locked.
        User->Level = 4;
        auto room = New<RoomModel>();
        room->Id = 1;
        room->CanJoin = true;
        Rooms->SetRooms({room});
        // A regular card's numbers are its place, the level it asks for and its players. The
        // places 1, 3, 2 and 4 are given out of order on purpose of the sorting check: sorted,
        // they read Vured, Classic, Plus and the cross-promotion card. That last card's 7 is the
        // id its click is tracked with, not a number of players.
        Rooms->OnRoomInfoReceived(
            {std::make_shared<RegularRoomCard>(RoomCardId::Vured, 1, 0, 10),
             std::make_shared<RegularRoomCard>(RoomCardId::Plus, 3, 5, 20),
             std::make_shared<RegularRoomCard>(RoomCardId::Classic, 2, 0, 30),
             std::make_shared<CrossPromoRoomCard>(RoomCardId::TesmorXPromo, 4, "file:///etc/passwd", 7)});
        // The cards arrived before this context existed, so the first list of items comes from
        // what RoomsService kept and not from its event. Tests that deliver cards later go through
        // the event.
        Context = New<MenuTestContext>(BoundTo(ContextInitializerType::Menu));
        Context->ShowMain(ContextType::Login);
        Settle();
    }
    // Runs before the fixture's members are destroyed, so the controllers let go while the
    // services they use are still alive.
    ~MainControllerTest() override { Context->Dispose(); }

    // Looked up again on each call, so it follows a reload. A pointer kept from before
    // ReloadMain() would still show the old view.
    std::shared_ptr<FakeMainView> View() const { return Views->Last<FakeMainView>(ViewName::MainView); }
    /// The main screen's view made anew, as on entering the menu.
    void ReloadMain()
    {
        Context->Close<IMainController>();
        Settle();
        // This is what makes the next opening load a new view. With Close alone, as in Reopen(),
        // the loaded view stays and is merely shown again.
        Context->Find(typeid(IMainController))->Dispose();
        Context->Open<IMainController>();
        Settle();
    }
    /// Back to the main screen, as after a game.
    void Reopen()
    {
        // Leaves out Dispose, so what the controller does on coming to the front runs again, but
        // what it does on loading does not.
        Context->Close<IMainController>();
        Settle();
        Context->Open<IMainController>();
        Settle();
    }

    // Members are initialised in the order they are declared, and some are built from earlier
    // ones: Rooms takes Requests, Timing and User, Experiments takes Dravex and Prefs, and RateUs
    // takes User and Game. Moving one of those below its user would hand over a null pointer.
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<ServerMaintenanceModel> Maintenance = New<ServerMaintenanceModel>();
    std::shared_ptr<TarvoErrorModel> WheelErrors = New<TarvoErrorModel>();
    std::shared_ptr<RecordingTracker> Tracker = New<RecordingTracker>();
    std::shared_ptr<CountingFunnel> Funnel = New<CountingFunnel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, User);
    std::shared_ptr<FeedbackModel> Feedback = New<FeedbackModel>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<TosPpModel> TosPp = New<TosPpModel>();
    std::shared_ptr<AnsweringDravex> Dravex = New<AnsweringDravex>();
    // Shares Prefs with the IPrefs binding. A test that assigns an experiment has to await Init()
    // before the assignment counts.
    std::shared_ptr<OptimizationService> Experiments =
        New<OptimizationService>(Dravex, Prefs, New<CorvaneModel>(), "1.0.0");
    // Gets preferences of its own, so what the rating stores cannot mix with the keys a test sets
    // in Prefs.
    std::shared_ptr<RateUsService> RateUs =
        New<RateUsService>(User, std::make_shared<MemoryPrefs>(), New<DummyReviewService>(), Game);
    std::shared_ptr<ScriptedRewardedAds> Ads = New<ScriptedRewardedAds>();
    std::shared_ptr<HandedDailyBonus> DailyBonus = New<HandedDailyBonus>();
    std::shared_ptr<RecordedArrivals> Campaigns = New<RecordedArrivals>();
    // Built with no collaborators filled in; the tests raise its ticks, summaries and prizes by
    // hand.
    std::shared_ptr<VedozoService> Vedozo = New<VedozoService>(VedozoService::Collaborators{});
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<StoreData> Store = New<StoreData>();
    // Left empty here and filled in the constructor body, because it is made from MasterBound
    // after the services have been bound there.
    std::shared_ptr<BasicPopupManager> Popups;
    std::shared_ptr<MenuTestContext> Context;
};

TEST_F(MainControllerTest, CardsFollowTheServersOrderAndLockBelowTheirLevel)
{
    const auto view = View();
    ASSERT_NE(view, nullptr);
    // 10 + 20 + 30 = 60. The Vured card's 10 players count although that card yields no item here.
    EXPECT_EQ(view->Ccu, 60) << "the players of every card";
    // Four cards give three items: without a bound schedule the Vured card is left out.
    // MainScreenScheduleTest binds one and does find the item.
    ASSERT_EQ(view->Items.size(), 3u) << "the room cards and the cross-promotion card lead somewhere";
    EXPECT_EQ(view->Items[2]->Type, MenuItemType::CrossPromoTesmor);
    EXPECT_EQ(view->Items[0]->Type, MenuItemType::ClassicRooms);
    // The card asks for level 0 and the player has 4, so it can be entered.
    EXPECT_EQ(view->Items[0]->Mode, MenuItemMode::Enter);
    EXPECT_TRUE(view->Items[0]->IsSecondActive);
    EXPECT_EQ(view->Items[1]->Type, MenuItemType::SpecialRooms);
    EXPECT_EQ(view->Items[1]->Mode, MenuItemMode::Locked);
    // Looks for the digit alone, so the check holds in whichever language the message is written.
    EXPECT_NE(view->Items[1]->LockMessage.find('5'), std::string::npos);
}

TEST_F(MainControllerTest, PlayNowSendsQuickPlayEachTime)
{
    // Take() hands over the recorded requests and empties the record, so requests sent while the
    // screen came up do not blur the check below.
    Requests->Take();
    View()->Listener->OnPlayNowButtonPressed();
    View()->Listener->OnPlayNowButtonPressed();
    // Two presses give two requests: nothing holds back the second, unlike the back key, which
    // asks once.
    EXPECT_EQ(Requests->Take(), (std::vector<std::string>{"QuickPlay", "QuickPlay"}));
    EXPECT_EQ(Game->SourceValue, "play_now_lobby");
}

TEST_F(MainControllerTest, TheClassicCardOpensRoomSelectionOnItsRooms)
{
    View()->Listener->OnRegularRoomsSelected();
    Settle();
    EXPECT_TRUE(Context->IsOpen<SelectRoomController>());
    // The kind chosen by the press is left in RoomsService; opening the right screen with the
    // wrong kind would still be an error.
    EXPECT_EQ(Rooms->SelectedItemType(), MenuItemType::ClassicRooms);
}

TEST_F(MainControllerTest, TheBackKeyAsksOnceWhetherToQuit)
{
    const auto main = As<MainController>(Context->Find(typeid(IMainController)));
    main->OnAndroidBack();
    // Pressed again before Settle(), that is, while the first question may still be opening. The
    // second press must not stack another popup on top of it.
    main->OnAndroidBack();
    Settle();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
    // The left button is the one that confirms quitting.
    Views->Last<FakePopupView>(ViewName::BasicPopupView)->PressLeft();
    EXPECT_TRUE(AppEvents->QuitAsked);
}

TEST_F(MainControllerTest, TheCreateTableButtonOpensTheCreationPopupForTheCardsKind)
{
    View()->Listener->OnRegularRoomCreateTableSelected();
    Settle();
    EXPECT_TRUE(Context->IsOpen<CreateTableController>());
    // The same kind as the card's enter button sets, so both ways off the card agree on what was
    // chosen.
    EXPECT_EQ(Rooms->SelectedItemType(), MenuItemType::ClassicRooms);
}

TEST_F(MainControllerTest, APrivateTableRefusalIsExplainedHereOnlyWhileTheCreationPopupIsClosed)
{
    View()->Listener->OnRegularRoomCreateTableSelected();
    Settle();
    // The same result is sent twice in this test. With the creation popup open the main screen has
    // to stay silent, or the player would read the refusal twice; with it closed nobody else would
    // explain it.
    Rooms->OnCreateTableResulted(5);
    Settle();
    EXPECT_TRUE(Views->All<FakePopupView>(ViewName::BasicPopupView).empty()) << "the creation popup explains it";

    Context->Close<ICreateTableController>();
    Settle();
    Rooms->OnCreateTableResulted(5);
    Settle();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
    EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView)->Message,
              Util::Localized("chip_ticket_exchange_error"));
}

TEST_F(MainControllerTest, JoinErrorsShowTheirOwnMessage)
{
    struct Case
    {
        JoinTableError Error;
        const char* Message;
    };
    // The first three errors have a message each. The value 3 has none of its own on this screen
    // and falls through to the generic text, so an unexpected error still tells the player
    // something.
    for (const Case& c : {Case{JoinTableError::TableClosed, "join_table_error"},
                          Case{JoinTableError::TableRestrictionSameDevice, "table_restriction_error_message"},
                          Case{JoinTableError::InvitedTableClosed, "invited_to_table_error"},
                          Case{static_cast<JoinTableError>(3), "generic_error"}}) {
        Rooms->JoinError(c.Error, "Classic");
        Settle();
        // Each round presses its popup away through whichever button it has, left if present and
        // otherwise right, so the latest popup belongs to the case at hand.
        const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Message, Util::Localized(c.Message)) << static_cast<int>(c.Error);
        (popup->Left.Present ? popup->PressLeft() : popup->PressRight());
        Settle();
    }
}

TEST_F(MainControllerTest, AShortfallPopupsBuyButtonOpensTheStoreOnItsCurrencyWithItsReason)
{
    struct Case
    {
        std::function<void()> Raise;
        const char* Message;
        const char* Reason;
        EStoreSection Section;
    };
    // The join error builds its reason from the room's name, "join_table_" + "Classic", and leads
    // to the chips. The wheel's NotEnoughDiamonds takes a fixed reason and leads to the ticket
    // section, with the ticket message.
    const Case cases[] = {
        {[this] { Rooms->JoinError(JoinTableError::NotEnoughChips, "Classic"); }, "chip_ticket_exchange_error",
         "join_table_Classic", EStoreSection::Chips},
        {[this] { WheelErrors->SetFortuneWheelError(FortuneWheelError::NotEnoughDiamonds); },
         "insufficient_ticket_error", "super_wheel", EStoreSection::Tickets},
    };
    for (const Case& c : cases) {
        c.Raise();
        Settle();
        const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Message, Util::Localized(c.Message));
        // Both buttons must be there: one to decline and the right one to buy. ASSERT stops the
        // test before it presses a button that is absent.
        ASSERT_TRUE(popup->Left.Present && popup->Right.Present);
        EXPECT_EQ(popup->Right.Text, Util::Localized("buy_now"));
        popup->PressRight();
        Settle();
        EXPECT_TRUE(Context->IsOpen<OpenedStore>()) << c.Reason;
        // The store's controller is opened without data, so the source, the reason and the section
        // travel through the shared StoreData. They have to be right there when the popup's button
        // is pressed.
        EXPECT_EQ(Store->Source, "not_enough");
        EXPECT_EQ(Store->NotEnoughReason, c.Reason);
        EXPECT_EQ(Store->StoreSection(), c.Section);
        // Closed again so that IsOpen in the next round proves a new opening and not the one left
        // from this round.
        Context->Close<IStoreController>();
        Settle();
    }
}

TEST_F(MainControllerTest, AKickIsExplainedOnceWithTheWinnersNameAndANotEnoughChipsKickNever)
{
    Game->KickReason = KickReason::NotEnoughChip;
    // The kick reason is looked at when the main screen comes to the front, hence a Reopen() after
    // each change.
    Reopen();
    EXPECT_TRUE(Views->All<FakePopupView>(ViewName::BasicPopupView).empty());
    // Left in place and not cleared: clearing it here would take the reason away before the table
    // list has read it.
    EXPECT_EQ(Game->KickReason, KickReason::NotEnoughChip) << "the table list explains that one";

    Game->KickReason = KickReason::ThreeAutoPlay;
    Game->LastWinnerName = "Ece";
    Reopen();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
    EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView)->Message, Util::LocalizedFormat("kicked_0", "Ece"));
    // Setting the reason back to None is what keeps the popup from returning at the next Reopen().
    EXPECT_EQ(Game->KickReason, KickReason::None);
    Views->Last<FakePopupView>(ViewName::BasicPopupView)->PressRight();
    Settle();
    Reopen();
    EXPECT_TRUE(Views->All<FakePopupView>(ViewName::BasicPopupView).empty()) << "explained once";
}

TEST_F(MainControllerTest, AComingMaintenanceIsAnnouncedOnceAndAPastOneNot)
{
    // One minute in the past: a maintenance that has already begun is not announced.
    Maintenance->SetMaintenance(DateTime::Now() - TimeSpan::FromMinutes(1));
    Settle();
    EXPECT_TRUE(Views->All<FakePopupView>(ViewName::BasicPopupView).empty());
    Maintenance->SetMaintenance(DateTime::Now() + TimeSpan::FromMinutes(10));
    // Set twice before Settle(). The two calls of Now() can differ slightly, so "once" must hold
    // for a second notice even when its time is not exactly equal.
    Maintenance->SetMaintenance(DateTime::Now() + TimeSpan::FromMinutes(10));
    Settle();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
    EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView)->Message, Maintenance->Message());
}

TEST_F(MainControllerTest, TheWheelsErrorsAreExplainedOnlyWhileTheMainScreenIsLoaded)
{
    WheelErrors->SetFortuneWheelError(FortuneWheelError::NoAvailableWheel);
    Settle();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
    auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    EXPECT_EQ(popup->Message, Util::Localized("fortune_wheel_not_available"));
    // There is nothing to buy or choose for this error, so the popup has a single check button on
    // the right; the shortfall popup further down has two.
    EXPECT_TRUE(popup->Right.Present);
    EXPECT_EQ(popup->Right.Type, PopupButtonType::Check);
    EXPECT_FALSE(popup->Left.Present);
    popup->PressRight();
    Settle();
    // Measured and not taken to be zero, so the next check asks for exactly one popup more,
    // whether or not the pressed one is still listed.
    const std::size_t closed = Views->All<FakePopupView>(ViewName::BasicPopupView).size();

    WheelErrors->SetFortuneWheelError(FortuneWheelError::NotEnoughDiamonds);
    Settle();
    ASSERT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), closed + 1);
    popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    EXPECT_EQ(popup->Message, Util::Localized("insufficient_ticket_error"));
    popup->PressLeft();
    Settle();
    const std::size_t shown = Views->All<FakePopupView>(ViewName::BasicPopupView).size();

    Context->Close<IMainController>();
    Settle();
    // Closing alone would leave the screen loaded, as Reopen() relies on. Disposing unloads it,
    // and from then on the wheel's errors must raise no popup.
    Context->Find(typeid(IMainController))->Dispose();
    WheelErrors->SetFortuneWheelError(FortuneWheelError::NoAvailableWheel);
    Settle();
    EXPECT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), shown) << "no main screen, nobody to explain";
}

TEST_F(MainControllerTest, ACrossPromotionCardIsSeenAndItsClickTrackedWhileItsLocalAddressIsNotOpened)
{
    // Counts on each call, so it gives the number of view events recorded up to that moment.
    const auto views = [this] {
        return std::ranges::count_if(Tracker->Events, [](const AnalyticsEvent& e) { return e.Counter == "view"; });
    };
    // The view was tracked while the fixture brought the screen up, before the test body began.
    EXPECT_EQ(views(), 1) << "one registered card, one view";
    Tracker->Events.clear();
    View()->Listener->OnCrossPromoButtonPressed(RoomCardId::QuilletXPromo);
    // An id without a card among the present ones is dropped before tracking, so a click on
    // nothing leaves no event.
    EXPECT_TRUE(Tracker->Events.empty()) << "no such card";
    // The card's address names a local file, which the opener refuses; the host's opener is never reached here.
    View()->Listener->OnCrossPromoButtonPressed(RoomCardId::TesmorXPromo);
    ASSERT_EQ(Tracker->Events.size(), 1u);
    // The click is recorded although the address is not opened: tracking does not depend on the
    // opener's answer. The "7" below is the last number given to the card in the fixture.
    EXPECT_EQ(Tracker->Events.front().Counter, "click");
    EXPECT_EQ(Tracker->Events.front().Phylum, "7");
}

TEST_F(MainControllerTest, EachLoadedMainScreenReachesTheLoginFunnelOnceHoweverOftenItIsShown)
{
    EXPECT_EQ(Funnel->MainViews, 1);
    // Two rounds of close and open keep the same loaded view, so the count stays at 1; the funnel
    // step hangs on loading, not on showing.
    Reopen();
    Reopen();
    EXPECT_EQ(Funnel->MainViews, 1) << "the same view shown again";
    ReloadMain();
    EXPECT_EQ(Funnel->MainViews, 2) << "a view made anew; the funnel itself decides when it is done";
    Reopen();
    EXPECT_EQ(Funnel->MainViews, 2);
}

TEST_F(MainControllerTest, TheTopListsToggleTheSettingsOpenWithSignOutAndTheirMarkFollowsTheTerms)
{
    // Also proves that the badge was set at least once, since an empty optional would not equal
    // false.
    EXPECT_EQ(View()->LegalBadge, false);
    View()->Listener->OnLeaderboardButtonPressed();
    Settle();
    EXPECT_TRUE(Context->IsOpen<OpenedTopLists>());
    // The same button closes the lists when they are open. This press sends no event, so the count
    // below stays at 1.
    View()->Listener->OnLeaderboardButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<OpenedTopLists>());
    const auto leaderboardClicks = std::ranges::count_if(
        Tracker->Events, [](const AnalyticsEvent& event) { return event.Phylum == "leaderboard"; });
    EXPECT_EQ(leaderboardClicks, 1) << "only the opening is tracked";

    // Changing the flag tells nobody. The badge is written again when the main screen returns to
    // the front, which is why the check stands after the settings have closed.
    TosPp->TosUpdated = true;
    View()->Listener->OnSettingsButtonPressed();
    Settle();
    const auto settings = As<OpenedSettings>(Context->Find(typeid(ISettingsController)));
    ASSERT_TRUE(settings->OpenedWith);
    // Opened from the lobby, the settings offer signing out; the flag is the main screen's choice,
    // handed over in the opening data.
    EXPECT_TRUE(settings->OpenedWith->IsLogoutButtonEnabled);
    EXPECT_EQ(Tracker->Events.back().Phylum, "settings");
    Context->Close<ISettingsController>();
    Settle();
    EXPECT_EQ(View()->LegalBadge, true) << "back in front, the settings button marks the changed terms";
}

TEST_F(MainControllerTest, TheRulesButtonOpensTheRulesScreen)
{
    View()->Listener->OnHowToPlayButtonPressed();
    Settle();
    EXPECT_TRUE(Context->IsOpen<HowToPlayController>());
    // Calling back() on an empty vector is undefined, so the list is checked with ASSERT first.
    ASSERT_FALSE(Tracker->Events.empty());
    EXPECT_EQ(Tracker->Events.back().Phylum, "how_to_play");
}

TEST_F(MainControllerTest, ALowRatingWhileTheServerAsksOpensTheFeedbackFormFromTheReview)
{
    // Must be set before the rating is given: the low rating leads to the form while the server
    // asks for ratings.
    User->IsRateUsActive = true;
    // No button of the main screen is pressed here. The rating goes to RateUsService, and the main
    // screen opens the form because it follows that service. The origin "review" tells this way in
    // from the others.
    EXPECT_EQ(RateUs->GetResult(2), RateUsClickedResult::Feedback);
    Settle();
    EXPECT_TRUE(Context->IsOpen<OpenedFeedback>());
    EXPECT_EQ(Feedback->Origin, "review");
    ASSERT_FALSE(Tracker->Events.empty());
    EXPECT_EQ(Tracker->Events.back().Phylum, "feedback");
    EXPECT_EQ(Tracker->Events.back().Family, User->Genus());
}

TEST_F(MainControllerTest, AWatchAndPlayCardIsBuiltFromItsRoomCardAndClosesWithNoEntryLeft)
{
    // The new list replaces the fixture's four cards as a whole. The last number of the
    // watch-and-play card is the entries left, 3 here, and it reappears in the card's middle text.
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Classic, 2, 0, 30),
                               std::make_shared<WatchAndPlayRoomCard>(5, 0, 3)});
    Settle();
    ASSERT_EQ(View()->Items.size(), 2u);
    EXPECT_EQ(View()->Items[1]->Type, MenuItemType::WatchAndPlay);
    EXPECT_EQ(View()->Items[1]->MiddleContent, Util::LocalizedFormat("main_watch_and_play_remaining", 3));
    EXPECT_TRUE(View()->Items[1]->IsActive);

    // With 0 left the card stays in the list and still shows its count, but it is switched off and
    // not removed.
    Rooms->OnRoomInfoReceived({std::make_shared<WatchAndPlayRoomCard>(5, 0, 0)});
    Settle();
    ASSERT_EQ(View()->Items.size(), 1u);
    EXPECT_EQ(View()->Items[0]->MiddleContent, Util::LocalizedFormat("main_watch_and_play_remaining", 0));
    EXPECT_FALSE(View()->Items[0]->IsActive) << "the watch button of an empty day would show an ad for nothing";
}

TEST_F(MainControllerTest, AWatchedAdEntersOnceAndASkippedOrFailedOneFreesTheScreen)
{
    Requests->Take();
    const auto press = [&] {
        View()->Listener->OnWatchAndPlayPlaySelected();
        Settle();
    };
    // From here the loading screen covers the lobby until the ad reports back. A result that
    // failed to lift it would leave the player stuck.
    press();
    EXPECT_EQ(Ads->Shown, std::vector<std::string>{"WatchAndPlay"});
    EXPECT_EQ(Ads->Clicks, std::vector<std::string>{"WatchAndPlay:available funnel-7"});
    EXPECT_EQ(Game->SourceValue, "watch_and_play");
    EXPECT_TRUE(Loading->IsActive());

    // Each round ends an ad without a reward, which must lift the loading screen and send no
    // request, and then presses again. So one ad is always under way when the next result arrives,
    // including the one after the loop.
    for (const auto result : {RewardedVideoResult::Cancelled, RewardedVideoResult::Failed}) {
        Ads->Report(result, RewardedVideoType::WatchAndPlay);
        Settle();
        EXPECT_FALSE(Loading->IsActive()) << EnumName(result);
        EXPECT_TRUE(Requests->Take().empty()) << EnumName(result);
        press();
    }

    // An ad watched to its end after an entry that led to no table still grants this one.
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAndPlay);
    // The second report of the same reward finds no entry waiting, so two reports still give a
    // single request.
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAndPlay);
    Settle();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"WatchAndPlayEnter"});
    EXPECT_FALSE(Loading->IsActive());
    press();
    // A reward of another kind arrives while this entry waits. Together the two reports must lead
    // to one request, not two.
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::DailyBonus);
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::WatchAndPlay);
    Settle();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"WatchAndPlayEnter"});
}

TEST_F(MainControllerTest, WatchAndPlayWithoutAReadyAdWaitsSevenSecondsThenSaysSo)
{
    // Set after the screen came up, so availability has to be asked at the press and not
    // remembered from loading. The click is still recorded, with "not_available" in it.
    Ads->Available = false;
    View()->Listener->OnWatchAndPlayPlaySelected();
    Settle();
    EXPECT_TRUE(Ads->Shown.empty());
    EXPECT_EQ(Ads->Clicks, std::vector<std::string>{"WatchAndPlay:not_available funnel-7"});
    // Half a second past the seven, so the check does not sit on the boundary itself. After it the
    // loading screen is gone and one popup tells the player why nothing played.
    AdvanceSeconds(7.5);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), 1u);
}

TEST_F(MainControllerTest, TheUpdatedPrivacyPolicyIsOfferedOncePerDeviceWhileItsExperimentIsOn)
{
    // Stays valid through the reloads below, because ReloadMain() disposes the main screen alone.
    const auto legal = As<OpenedLegal>(Context->Find(typeid(LegalController)));
    ASSERT_TRUE(legal);
    ReloadMain();
    EXPECT_FALSE(legal->IsActive()) << "no assignment: no popup";

    Dravex->Assign("privacy_policy_update_qdr", "Feb2024", {{"isActive", "true"}});
    // The assignment has to be fetched before the reload, since the policy is considered when the
    // main screen loads.
    Await(Experiments->Init());
    // The mark is kept under this exact key, with the characters {0} in it as they stand. A mark
    // under another spelling would not count, and the popup would open.
    Prefs->SetLong("{0}_Feb2024PrivacyPolicyShown", 1'700'000'000);
    ReloadMain();
    EXPECT_FALSE(legal->IsActive()) << "already shown on this device";
    EXPECT_FALSE(TosPp->WillKestalPpShow);

    // With the mark gone and the experiment still on, the next load offers the policy. Both
    // conditions have now been tested alone and together.
    Prefs->DeleteKey("{0}_Feb2024PrivacyPolicyShown");
    ReloadMain();
    EXPECT_TRUE(TosPp->WillKestalPpShow);
    EXPECT_TRUE(legal->IsActive());
}

TEST_F(MainControllerTest, AReadyDailyBonusOpensOnceForEachDeliveryWhenTheMainScreenIsInFront)
{
    const std::vector<std::pair<CampaignId, bool>> once{{CampaignId::DailyBonusCampaign, true}};
    // Delivered while the settings cover the main screen: it waits for the main screen to come back to the front.
    Context->Open<ISettingsController>(SettingsControllerData{});
    Settle();
    DailyBonus->Deliver(DailyBonusStatus::ReadyToClaim);
    // Being open underneath is not enough: the bonus waits until the main screen is in front.
    EXPECT_TRUE(Campaigns->Requested.empty());
    Context->Close<ISettingsController>();
    Settle();
    EXPECT_EQ(Campaigns->Requested, once);

    // The same delivery does not open it again at the next focus.
    Context->Open<ISettingsController>(SettingsControllerData{});
    Settle();
    Context->Close<ISettingsController>();
    Settle();
    EXPECT_EQ(Campaigns->Requested, once);

    // In front: a bonus not ready yet opens nothing, and the ready one that follows opens at once.
    DailyBonus->Deliver(DailyBonusStatus::CountDown);
    EXPECT_EQ(Campaigns->Requested, once);
    // Checked without Settle(), because the request goes out within the delivery itself. A new
    // delivery counts anew, which brings the total to 2.
    DailyBonus->Deliver(DailyBonusStatus::ReadyToClaim);
    EXPECT_EQ(Campaigns->Requested.size(), 2u);
}

TEST_F(MainControllerTest, ATournamentsFinalPrizeIsSaidClaimedAtOnceAndFlownInByTheButton)
{
    struct Case
    {
        std::vector<VedozoMoney> Prize;
        std::int64_t Amount;
        Currency Kind;
    };
    // Tickets win over chips: the first prize has 900 chips and 5 tickets, and the 5 tickets are
    // announced. Without tickets the chips are taken. A prize of neither kind gives an amount of 0
    // shown as chips, and it is still claimed and explained.
    const Case cases[] = {
        {{{.Amount = 1, .Type = "K"}, {.Amount = 5, .Type = "T"}, {.Amount = 900, .Type = "C"}}, 5, Currency::Ticket},
        {{{.Amount = 25'000, .Type = "C"}}, 25'000, Currency::Chip},
        {{{.Amount = 1, .Type = "K"}}, 0, Currency::Chip},
    };
    for (const Case& c : cases) {
        Requests->Take();
        FlyIns->Played.clear();
        VedozoUser user;
        user.FinalPrize = c.Prize;
        // The prize is read from the user data when the event comes, so the data has to be set
        // first.
        Vedozo->SetVedozoUserData(user);
        Vedozo->FinalPrizeWaitingForClaim();
        Settle();
        // Claiming does not wait for the popup, so a player who leaves without pressing the button
        // still gets the prize. Only the flying-in animation hangs on the button.
        EXPECT_EQ(Requests->Take(), std::vector<std::string>{"VedozoFinalPrize"})
            << "claimed before the button is pressed";
        const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Message,
                  Util::LocalizedFormat("vedozo_final_prize_info_pop_up_text", Util::NumberToString(c.Amount)));
        EXPECT_TRUE(FlyIns->Played.empty());
        popup->PressRight();
        Settle();
        EXPECT_EQ(FlyIns->Played, (std::vector<std::pair<Currency, std::int64_t>>{{c.Kind, c.Amount}}));
    }

    // While the tournament's lobby is open, it says the prize itself.
    const std::size_t popups = Views->All<FakePopupView>(ViewName::BasicPopupView).size();
    Vedozo->SetVedozoLobbyActive(true);
    // The user data still holds the last case's prize, so it is the open lobby, and not a missing
    // prize, that keeps the main screen from claiming and explaining.
    Vedozo->FinalPrizeWaitingForClaim();
    Settle();
    EXPECT_TRUE(Requests->Take().empty());
    EXPECT_EQ(Views->All<FakePopupView>(ViewName::BasicPopupView).size(), popups);
}

/// The main screen made with the Vured schedule and the settings, whose language it follows.
class MainScreenScheduleTest : public MainControllerTest
{
protected:
    MainScreenScheduleTest()
    {
        // The base fixture has already shown a main screen without these three services. It is
        // disposed before they are bound, so two live main screens never react to the same events.
        Context->Dispose();
        // Set before the context is made, so the Vured card is built as for a closed window.
        Schedule->Current = VuredState::Passive;
        Schedule->Text.clear();
        MasterBound->Add<IVuredTimeManager>(Schedule);
        MasterBound->Add<SettingsModel>(Settings);
        MasterBound->Add<ILocalTrackingService>(Pages);
        // The cards need no second delivery, since RoomsService still keeps them. The trackers
        // also keep what the first screen recorded, so a test here should compare differences and
        // not totals.
        Context = New<MenuTestContext>(BoundTo(ContextInitializerType::Menu));
        Context->ShowMain(ContextType::Login);
        Settle();
    }
    // Null when the list has no Vured card, as after a delivery without one.
    std::shared_ptr<VuredMenuItem> VuredItem() const
    {
        for (const auto& item : View()->Items)
            if (const auto vured = std::dynamic_pointer_cast<VuredMenuItem>(item))
                return vured;
        return nullptr;
    }

    std::shared_ptr<SteppedVuredSchedule> Schedule = New<SteppedVuredSchedule>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(std::make_shared<MemoryPrefs>(), "tr");
    std::shared_ptr<LocalTrackingService> Pages = New<LocalTrackingService>();
};

// A page with a name of its own, opened over the lobby so that the main screen is no longer the
// one on top.
class NamedPage final : public ITrackable
{
public:
    std::string TrackingName() const override { return "settings"; }
};

TEST_F(MainScreenScheduleTest, TheVuredCardCountsItsPlayersAndShowsTheScheduleBesideThem)
{
    const auto item = VuredItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsActive) << "made while the window is closed";
    EXPECT_EQ(item->Duration, Util::Localized("vured_soon"));
    // The 10 players given to the Vured card in the fixture.
    EXPECT_EQ(item->MiddleContent, "10") << "the players of the mode, not the countdown";

    // The window opens for a player below the card's level only once the player has reached it.
    item->Mode = MenuItemMode::Locked;
    // The state is set before the event is raised, so the handler finds the same state whether it
    // takes the argument or asks the schedule.
    Schedule->Current = VuredState::Active;
    Schedule->TickEnd.Raise(VuredState::Active);
    // The lock was set by hand above, so this shows that opening the window works the mode out
    // again: level 4 against the card's 0 gives Enter.
    EXPECT_EQ(item->Mode, MenuItemMode::Enter) << "the card asks for no level";
    const int redraws = View()->Redraws;
    Schedule->Tick.Raise("Closes in: 09:59");
    EXPECT_TRUE(item->IsActive);
    // The schedule's text is taken over as it stands, and one tick costs exactly one redraw.
    EXPECT_EQ(item->Duration, "Closes in: 09:59");
    EXPECT_EQ(View()->Redraws, redraws + 1);

    Schedule->Current = VuredState::Passive;
    Schedule->TickEnd.Raise(VuredState::Passive);
    EXPECT_FALSE(item->IsActive);
    EXPECT_EQ(item->Duration, Util::Localized("vured_soon"));

    // Without the card, the schedule changes nothing.
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Classic, 2, 0, 30)});
    Settle();
    const int before = View()->Redraws;
    Schedule->Tick.Raise("Closes in: 09:58");
    Schedule->TickEnd.Raise(VuredState::Passive);
    EXPECT_EQ(View()->Redraws, before);
}

TEST_F(MainScreenScheduleTest, IdlenessIsNotedAsTheMainScreensOnlyWhileItIsTheScreenOnTop)
{
    EXPECT_EQ(Pages->GetActivePath(1), "lobby");
    const auto main = As<MainController>(Context->Find(typeid(IMainController)));
    // The line break in the searched text matters: the other message begins with the same words,
    // so without it this check would pass for both.
    EXPECT_NE(LoggedDuring([&] { main->OnIdle(); }).find("[MainController] OnIdle\n"), std::string::npos);
    const auto settings = New<NamedPage>();
    // Puts another page above the lobby while the controller itself stays open, so the second
    // message has to come from the page tracking.
    Pages->PageOpened(settings);
    EXPECT_NE(LoggedDuring([&] { main->OnIdle(); }).find("[MainController] OnIdle but other window is open on top!"),
              std::string::npos);
}

TEST_F(MainScreenScheduleTest, AChangeOfLanguageWritesTheCountsAgain)
{
    View()->Ccu = -1;
    const int redraws = View()->Redraws;
    Settings->OnLanguageChanged.Raise();
    EXPECT_EQ(View()->Ccu, 60);
    // The fourth item, the cross-promotion card, shows no player count and is not redrawn.
    EXPECT_EQ(View()->Redraws, redraws + 3) << "classic, special and Vured";
}

TEST_F(MainScreenScheduleTest, TheRacesCountdownOfWholeDaysIsWrittenInANewLanguageAtItsNextTick)
{
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Vedozo, 1, 0, 40)});
    Settle();
    ASSERT_EQ(View()->Items.size(), 1u);
    const auto race = std::dynamic_pointer_cast<VedozoMenuItem>(View()->Items[0]);
    ASSERT_NE(race, nullptr);
    // 90,061 seconds are one day, one hour, one minute and one second, written as one whole day.
    Vedozo->OnVedozoTick().Raise(90'061);
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    Settings->OnLanguageChanged.Raise();
    // Still within the same day, where a tick normally writes nothing. The change of language has
    // to drop the remembered day, or the old text would stay until the day count changes.
    Vedozo->OnVedozoTick().Raise(90'060);
    EXPECT_EQ(race->Duration, "Opens in: 1 days ");
    // The localization is shared beyond this fixture, and other tests expect Turkish texts. The
    // checks after the switch use EXPECT, which carries on after a failure, so this line is still
    // reached.
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("tr");
}

TEST_F(MainScreenScheduleTest, AChangeOfLanguageWritesTheLocksAndThePlaysLeftAgain)
{
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Plus, 1, 5, 20),
                               std::make_shared<WatchAndPlayRoomCard>(2, 0, 3)});
    Settle();
    ASSERT_EQ(View()->Items.size(), 2u);
    const auto locked = View()->Items[0];
    const auto watch = View()->Items[1];
    // The full text is compared here, because the point is the language and not just the number in
    // it.
    EXPECT_EQ(locked->LockMessage, "5. seviyede açılır");
    EXPECT_EQ(watch->MiddleContent, "Bugün 3 hak kaldı");

    const int redraws = View()->Redraws;
    // Switched before the event is raised: the handler reads the texts at that moment, and the
    // event itself does not change the language of the localization.
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    Settings->OnLanguageChanged.Raise();
    EXPECT_EQ(locked->LockMessage, "Opens at level 5");
    EXPECT_EQ(watch->MiddleContent, "3 left today");
    EXPECT_EQ(View()->Redraws, redraws + 2) << "both cards drawn again";
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("tr");
}

TEST_F(MainControllerTest, AContinuousPlayCardIsSeenAndItsButtonAsksForATableOfTheServersChoosing)
{
    // Drops the events of the fixture's own cards, so the single event found below belongs to the
    // new card.
    Tracker->Events.clear();
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Classic, 2, 0, 30),
                               std::make_shared<ContiniousPlayRoomCard>(1, 0)});
    Settle();
    ASSERT_EQ(View()->Items.size(), 2u);
    // Place 1 comes before the Classic card's 2, although it was delivered second.
    EXPECT_EQ(View()->Items[0]->Type, MenuItemType::ContinuousPlay) << "the cards come in their order";
    ASSERT_EQ(Tracker->Events.size(), 1u);
    EXPECT_EQ(Tracker->Events[0].Counter, "continuous_play");
    EXPECT_EQ(Tracker->Events[0].Kingdom, "view");

    Requests->Take();
    View()->Listener->OnContinuousPlaySelected();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"ContinuousPlayEnter"});
    EXPECT_EQ(Game->SourceValue, "continuous_play");
    ASSERT_EQ(Tracker->Events.size(), 2u);
    // View and click share the counter and differ in Kingdom. The cross-promotion card does it the
    // other way and puts "view" or "click" in the counter itself.
    EXPECT_EQ(Tracker->Events[1].Counter, "continuous_play");
    EXPECT_EQ(Tracker->Events[1].Kingdom, "click");
    EXPECT_EQ(Tracker->Events[1].Genus, User->Genus());
}

TEST_F(MainControllerTest, TheTournamentCardCountsDownInDaysOrOnTheClockAndItsButtonAsksToEnter)
{
    Rooms->OnRoomInfoReceived({std::make_shared<RegularRoomCard>(RoomCardId::Classic, 2, 0, 30),
                               std::make_shared<RegularRoomCard>(RoomCardId::Vedozo, 1, 0, 40)});
    Settle();
    std::shared_ptr<VedozoMenuItem> item;
    for (const auto& built : View()->Items)
        if (const auto vedozo = std::dynamic_pointer_cast<VedozoMenuItem>(built))
            item = vedozo;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsActive) << "no race runs";

    // With no race running the countdown leads to the start. The prefix changes to the one for the
    // end once a race is reported further down.
    const std::string toStart = Util::Localized("maincard_timer_to_start_text") + ": ";
    // 90,061 seconds hold a whole day, so the clock is left out. 3,725 is 1 hour, 2 minutes and 5
    // seconds. Below an hour the hours are dropped, so 59 reads "00:59".
    const std::pair<std::int64_t, std::string> ticks[] = {
        {90'061, "1 " + Util::Localized("vedozo_main_card_timer_day_text") + " "},
        {3'725, "01:02:05"},
        {59, "00:59"},
    };
    for (const auto& [remaining, text] : ticks) {
        Vedozo->OnVedozoTick().Raise(remaining);
        EXPECT_EQ(item->Duration, toStart + text) << remaining;
    }
    // A day counts whole: the ticks within it show the same and draw nothing.
    Vedozo->OnVedozoTick().Raise(90'061);
    int redraws = View()->Redraws;
    // Divided by 86,400 each of these gives 1, and so does 86,400 itself, the last second that
    // still counts as a day.
    for (const std::int64_t remaining : {90'060, 88'000, 86'400}) {
        Vedozo->OnVedozoTick().Raise(remaining);
        EXPECT_EQ(View()->Redraws, redraws) << remaining;
    }
    Vedozo->OnVedozoTick().Raise(59);
    redraws = View()->Redraws;
    // At zero the text in the middle is cleared but the card is not redrawn.
    Vedozo->OnVedozoTick().Raise(0);
    EXPECT_EQ(item->MiddleContent, "");
    EXPECT_EQ(View()->Redraws, redraws) << "an ended countdown is not redrawn";
    // Put back by hand, so that the next check shows the limit itself clearing it and not the tick
    // at zero before.
    item->MiddleContent = "40";
    // Exactly at the limit the middle text is cleared as well, but here the card is redrawn once.
    Vedozo->OnVedozoTick().Raise(MainController::VedozoTimerLimit.WholeSeconds());
    EXPECT_EQ(item->MiddleContent, "");
    EXPECT_EQ(View()->Redraws, redraws + 1);

    // A summary switches the card on and writes the countdown at once, without waiting for a tick.
    Vedozo->SetVedozoSummary(true, 59);
    EXPECT_TRUE(item->IsActive);
    EXPECT_EQ(item->Duration, Util::Localized("maincard_timer_to_end_text") + ": 00:59");

    Requests->Take();
    View()->Listener->OnVedozoSelected();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"VedozoEnter"});
    // The way in is noted together with the request, so the join can be told apart as coming from
    // the lobby.
    EXPECT_EQ(Vedozo->VedozoJoinFamily(), std::optional<std::string>("lobby"));
}

} // namespace
