#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Hud/HudController.h"
#include "Core/Controller/Concrete/Leaderboard/LeaderboardController.h"
#include "Core/Controller/Concrete/Lobby/LobbyController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/RecordedArrivals.h"
#include "Core/Fakes/RecordingMusic.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Keeps the latest value of each kind. Three different calls write PlayerCount, so an empty
// PlayerCount shows that none of them delivered a number.
class FakeLobbyView final : public FakeView, public ILobbyView
{
public:
    void SetListener(Handle<ILobbyListener> listener) override { Listener = std::move(listener); }
    void SetLobbyParameters(const std::string& players, const std::string& name, RoomModel::SpecialRoomType) override
    {
        PlayerCount = players;
        UserName = name;
    }
    void SetTablesStatus(const std::shared_ptr<TableList>& tables) override { Tables = tables; }
    void SetCcu(const std::string& players) override { PlayerCount = players; }
    void UpdateBadges(std::int64_t, bool legal) override { LegalBadge = legal; }
    void SetRoom(std::int32_t roomId) override { RoomId = roomId; }
    void OpenAvailableRoom() override { ++Opened; }
    void OnLanguageChanged(const std::string& players) override { PlayerCount = players; }

    Handle<ILobbyListener> Listener;
    std::string PlayerCount, UserName;
    std::shared_ptr<TableList> Tables;
    std::int32_t RoomId = 0;
    int Opened = 0;
    // Empty until the first badge update, so a test can tell a badge that was drawn as off from
    // one that was never drawn.
    std::optional<bool> LegalBadge;
};

// Logs the table ids in the order shown. A repeated id means the card was filled again, and an
// empty list means it was left alone.
class RecordingCard final : public ITableCard
{
public:
    void ResetSeatImages() override {}
    void ShowTable(const std::shared_ptr<TableModel>& table) override { Shown.push_back(table->Id); }
    std::vector<int> Shown;
};

/// Stands for a screen or panel that the lobby opens, with the open data it takes.
template <class Key, class Data = void> class StandIn final : public DisposableBaseController<Data>, public Key
{
public:
    StandIn(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& locator, Handle<IContext> context,
            ViewName name, bool widget = false, bool superior = false) :
        DisposableBaseController<Data>(locator, std::move(context)), _name(name), _widget(widget), _superior(superior)
    {}
    bool IsWidget() const override { return _widget; }
    bool IsSuperior() const override { return _superior; }
    // Exists only where Data is a real type; with the default void the constraint removes it.
    // Callers test the optional before reading it.
    const std::optional<Data>& OpenData() const
        requires(!std::is_void_v<Data>)
    {
        return this->ControllerOpenData;
    }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // The base class depends on Data, so its members need the explicit this, and the member
        // template call needs the template keyword.
        co_return co_await this->ViewGenerator->template GetViewFromTop<IView>(_name);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    ViewName _name;
    bool _widget, _superior;
};

class RecordingTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        // Six fields joined by slashes. An unset field leaves nothing between its slashes, so a
        // click with just a kingdom, a phylum and a genus reads click/kingdom/phylum///genus.
        Events.push_back(Format("{0}/{1}/{2}/{3}/{4}/{5}", event.Counter, event.Kingdom, event.Phylum, event.Class,
                                event.Family, event.Genus));
    }
    std::vector<std::string> Events;
};

/// The page the lobby was opened from.
class MainPage final : public ITrackable
{
public:
    std::string TrackingName() const override { return "main"; }
};

class LobbyContext final : public BaseContext
{
public:
    explicit LobbyContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        const Handle<IContext> self(this);
        Add<ILobbyController>(New<LobbyController>(ServiceLocator, self));
        Add<IHudController>(New<StandIn<IHudController>>(ServiceLocator, self, ViewName::HudView, true));
        Add<IFriendsController>(New<StandIn<IFriendsController>>(ServiceLocator, self, ViewName::FriendsView));
        Add<ILeaderboardController>(New<StandIn<ILeaderboardController>>(ServiceLocator, self, ViewName::Leaderboard));
        Add<ISettingsController>(
            New<StandIn<ISettingsController, SettingsControllerData>>(ServiceLocator, self, ViewName::SettingsView));
        Add<IFeedbackController>(New<StandIn<IFeedbackController>>(ServiceLocator, self, ViewName::FeedbackView));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class LobbyControllerTest : public ShellTest
{
protected:
    LobbyControllerTest()
    {
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<CurrentRoomModel>(CurrentRoom);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IRoomsService>(Rooms);
        MasterBound->Add<ITableFilter>(Filter);
        MasterBound->Add<ITimingManager>(Timing);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<ILocalTrackingService>(Pages);
        MasterBound->Add<FeedbackModel>(Feedback);
        MasterBound->Add<IAudioController>(Music);
        MasterBound->Add<TosPpModel>(TosPp);
        MasterBound->Add<ICampaignService>(Arrivals);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        Views->Makers[ViewName::LobbyView] = [] { return New<FakeLobbyView>(); };
        // The lobby screens come in behind the curtain.
        PlayCurtainByItself();
        Remote->Connected.Raise();
        User->UserId = "77";
        User->SetChips(5'000);

        auto room = New<RoomModel>();
        room->Id = 3;
        room->Name = "Amatör";
        room->Users = 1'500;
        room->MinCost = 100;
        room->MaxCost = 1'000;
        room->MaxChips = -1;
        room->CanJoin = true;
        room->FilterOptions = std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 1'000}});
        // The fixture keeps the model it hands to the service, so a test can still alter the room
        // before entering.
        Room = room;
        Rooms->SetRooms({Room});
        // The selected kind has to match the room for the lobby to find its active room; one test
        // below breaks this on purpose.
        Rooms->SetSelectedItemType(MenuItemType::ClassicRooms);
        CurrentRoom->FillRoomData(Room.get());
        // Built last, once the services are registered and the room is filled, because its
        // constructor creates the lobby controller.
        Context = New<LobbyContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~LobbyControllerTest() override { Context->Dispose(); }

    std::shared_ptr<LobbyController> Enter()
    {
        auto opened = As<LobbyController>(Context->Open<ILobbyController>());
        Settle();
        return opened;
    }
    std::shared_ptr<FakeLobbyView> View() const { return Views->Last<FakeLobbyView>(ViewName::LobbyView); }

    static std::shared_ptr<TableModel> Table(std::int32_t id, std::int64_t cost)
    {
        auto table = std::make_shared<TableModel>();
        table->Id = id;
        table->GameCost = cost;
        table->MaxPlayerCount = 4;
        return table;
    }
    /// The answer to a table request.
    void Answer(TableList tables) { CurrentRoom->SetTables(std::move(tables)); }
    // Takes the whole record and not just the matching lines. Two calls in a row therefore cannot
    // check two different requests: the second would find nothing.
    int Sent(const std::string& line)
    {
        const auto sent = Requests->Take();
        return static_cast<int>(std::count(sent.begin(), sent.end(), line));
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CurrentRoomModel> CurrentRoom = New<CurrentRoomModel>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    // Uses Requests, Timing and User in its initialiser, so those three must be declared before
    // it.
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, User);
    std::shared_ptr<TableFilter> Filter = New<TableFilter>();
    std::shared_ptr<RecordingTracking> Tracking = New<RecordingTracking>();
    std::shared_ptr<LocalTrackingService> Pages = New<LocalTrackingService>();
    std::shared_ptr<FeedbackModel> Feedback = New<FeedbackModel>();
    std::shared_ptr<RecordingMusic> Music = New<RecordingMusic>();
    std::shared_ptr<TosPpModel> TosPp = New<TosPpModel>();
    std::shared_ptr<RecordedArrivals> Arrivals = New<RecordedArrivals>();
    std::shared_ptr<BasicPopupManager> Popups;
    RoomModelPtr Room;
    std::shared_ptr<LobbyContext> Context;
};

TEST_F(LobbyControllerTest, AsksForTheTablesAtOnceThenEveryTenSecondsAndAFilterChangeRestartsThePeriod)
{
    Enter();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->RoomId, 3);
    EXPECT_EQ(Sent("GetRoomData"), 1);
    // Stops just short of the ten-second period. The extra second then brings the total to 10.5
    // and lets one refresh through.
    AdvanceSeconds(9.5);
    EXPECT_EQ(Sent("GetRoomData"), 0);
    AdvanceSeconds(1);
    EXPECT_EQ(Sent("GetRoomData"), 1);

    AdvanceSeconds(5);
    // Now at 15.5 seconds. The change asks at once, and the next refresh moves from 20 to 25.5
    // seconds.
    CurrentRoom->InvokeFilterChanged();
    EXPECT_EQ(Sent("GetRoomData"), 1);
    // At 21.5 seconds the old schedule would already have fired, so zero requests here proves the
    // restart. The last step reaches 26 seconds, past the new due time.
    AdvanceSeconds(6);
    EXPECT_EQ(Sent("GetRoomData"), 0) << "the period starts over with the filter";
    AdvanceSeconds(4.5);
    EXPECT_EQ(Sent("GetRoomData"), 1);
}

TEST_F(LobbyControllerTest, LeavesTheRoomAfterTheFourthEmptyAnswerInARow)
{
    Enter();
    Requests->Take();
    for (int i = 0; i < 3; ++i)
        Answer({});
    EXPECT_EQ(Sent("LeaveRoom"), 0);
    // Three empty answers are on the count. If this one did not reset it, the first empty answer
    // of the next loop would be the fourth and leave the room.
    Answer({Table(1, 100)});
    for (int i = 0; i < 3; ++i)
        Answer({});
    EXPECT_EQ(Sent("LeaveRoom"), 0) << "an answer with tables starts the count over";
    Answer({});
    EXPECT_EQ(Sent("LeaveRoom"), 1);
}

TEST_F(LobbyControllerTest, TablesOutsideTheFilterGiveWayToPlaceholders)
{
    Enter();
    // Both stakes lie above the room's highest of 1'000, so no real table is left to show.
    Answer({Table(1, 5'000), Table(2, 9'000)});
    // Compares pointers: the view must hold the very list the model holds, placeholders included,
    // and not a list of its own.
    ASSERT_EQ(View()->Tables, CurrentRoom->Tables);
    ASSERT_EQ(CurrentRoom->Tables->size(), 10u);
    EXPECT_TRUE(CurrentRoom->Tables->front()->IsHollowTable);
}

TEST_F(LobbyControllerTest, SittingDownJoinsCreatesOrExplainsByChipsAndKindOfTable)
{
    Enter();
    Requests->Take();
    // The stake is checked against the user's chips, not against the room's range: 5'000 is
    // exactly the balance and passes.
    View()->Listener->OnSitRequested(0, Table(41, 5'000));
    EXPECT_EQ(Sent("JoinGame"), 1) << "a stake equal to the chips is allowed";
    EXPECT_EQ(Game->CurrentTableId, 41);
    // For joining a listed table the source is the room's id as text, unlike the fixed word used
    // for a created table below.
    EXPECT_EQ(Game->SourceValue, "3");

    // One chip over the balance is enough to be refused: nothing is sent and a popup explains it.
    View()->Listener->OnSitRequested(0, Table(42, 5'001));
    Settle();
    EXPECT_TRUE(Requests->Take().empty());
    EXPECT_NE(Views->Last<FakePopupView>(ViewName::BasicPopupView), nullptr);

    auto hollow = Table(-1, 300);
    hollow->IsHollowTable = true;
    // Differs from the four seats Table gives by default, so the request shows that the seat count
    // and stake are taken from the placeholder that was pressed.
    hollow->MaxPlayerCount = 2;
    View()->Listener->OnSitRequested(0, hollow);
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"CreateTable name=and gameCost=300 maxPlayerCount=2"});
    EXPECT_TRUE(Game->AmICreateTable);
    EXPECT_EQ(Game->SourceValue, "create_table_classic");
}

TEST_F(LobbyControllerTest, BackLeavesAndOnlyASuccessfulLeaveClosesTheScreen)
{
    Enter();
    Requests->Take();
    // Pressing back only sends the request. The screen stays until the server's answer arrives.
    View()->Listener->OnBackButtonPressed();
    EXPECT_EQ(Sent("LeaveRoom"), 1);
    // A result other than 0 is a refusal: the lobby stays open, and the main screen is not
    // reported as entered.
    CurrentRoom->LeaveRoom(5);
    Settle();
    EXPECT_TRUE(Context->IsOpen<LobbyController>());
    EXPECT_TRUE(Arrivals->Entered.empty());
    AdvanceSeconds(10.5);
    EXPECT_EQ(Sent("GetRoomData"), 1) << "the refresh goes on";

    CurrentRoom->LeaveRoom(0);
    Settle();
    EXPECT_FALSE(Context->IsOpen<LobbyController>());
    EXPECT_EQ(Arrivals->Entered, std::vector{CampaignShowLocation::MainAfterLobby}) << "back on the main screen";
    EXPECT_FALSE(CurrentRoom->IsInLobby());
    // Two full periods pass without a request, so closing has stopped the refresh.
    AdvanceSeconds(20);
    EXPECT_EQ(Sent("GetRoomData"), 0);
}

TEST_F(LobbyControllerTest, ARoomOutsideTheSelectedKindLeavesChipAndLanguageChangesHarmless)
{
    // Room 3 is still the current room but not of the special kind, so the lobby has no active
    // room to work with.
    Rooms->SetSelectedItemType(MenuItemType::SpecialRooms);
    const auto lobby = Enter();
    EXPECT_EQ(lobby->ActiveRoom(), nullptr);
    // Chips and language each reach the open lobby, which must cope without an active room and
    // leave the player count unset.
    User->SetChips(9'000);
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    EXPECT_EQ(View()->PlayerCount, "");
}

TEST_F(LobbyControllerTest, ChipsAboveTheCeilingOfferPlayNow)
{
    // Replaces the fixture's -1 before entering. The 5'000 chips held at entry fit under 6'000,
    // and the later rise to 7'000 goes over it.
    Room->MaxChips = 6'000;
    Enter();
    Requests->Take();
    User->SetChips(7'000);
    Settle();
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_NE(popup, nullptr);
    // The right button accepts the offer and asks for a quick game.
    popup->PressRight();
    EXPECT_EQ(Sent("QuickPlay"), 1);
}

TEST_F(LobbyControllerTest, ScrollingRefillsTheCardsAheadCircularly)
{
    const auto lobby = Enter();
    std::vector<std::shared_ptr<RecordingCard>> cards{New<RecordingCard>(), New<RecordingCard>(), New<RecordingCard>()};
    // A vector of shared pointers to the fake does not convert to one of the interface, so it is
    // rebuilt from the range. Both vectors point to the same cards.
    const TableCards asCards(cards.begin(), cards.end());
    // The two calls go through the same pair of indices in opposite directions. Past 1 comes card
    // 2; past 0 comes -1, which wraps to card 2 in a ring of three. With a single table, its index
    // always wraps to 0.
    lobby->OnScrollIndexChanged(0, 1, asCards, {Table(7, 100)});
    lobby->OnScrollIndexChanged(1, 0, asCards, {Table(7, 100)});
    EXPECT_EQ(cards[2]->Shown, (std::vector<int>{7, 7})) << "one table fills whichever card comes ahead";
    EXPECT_TRUE(cards[0]->Shown.empty());

    const TableList five{Table(1, 100), Table(2, 100), Table(3, 100), Table(4, 100), Table(5, 100)};
    // Forgets the single-table fills, so the lists below hold only what the next call shows.
    for (auto& card : cards)
        card->Shown.clear();
    // Cards and tables wrap by their own counts: position -1 becomes card -1 + 3 = 2 and table -1
    // + 5 = 4, which has id 5.
    lobby->OnScrollIndexChanged(3, 1, asCards, five);
    EXPECT_EQ(cards[0]->Shown, std::vector<int>{1}) << "position 0 shows table 0";
    EXPECT_EQ(cards[2]->Shown, std::vector<int>{5}) << "position -1 wraps to the last table and card";
}

} // namespace

namespace {

TEST_F(LobbyControllerTest, ANotEnoughChipsKickShowsNothingAndStays)
{
    // Set before entering, because that is when the lobby looks at it. This reason is left in the
    // model, whereas the other reasons are cleared once explained.
    Game->KickReason = KickReason::NotEnoughChip;
    Enter();
    Settle();
    EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView), nullptr);
    EXPECT_EQ(Game->KickReason, KickReason::NotEnoughChip);
}

TEST_F(LobbyControllerTest, AnyOtherKickIsExplainedOnEnteringAndThenForgotten)
{
    Game->KickReason = KickReason::ThreeAutoPlay;
    Game->LastWinnerName = "Ayşe";
    Enter();
    Settle();
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Right.Present);
    // Reason and winner name are both cleared, so entering again does not explain the same kick
    // twice.
    EXPECT_EQ(Game->KickReason, KickReason::None);
    EXPECT_TRUE(Game->LastWinnerName.empty());
}

TEST_F(LobbyControllerTest, TheSharedButtonsTogglePanelsOpenSettingsAndFeedbackAndTrackUnderTheScreensName)
{
    const auto main = New<MainPage>();
    // The lobby's path needs a parent page. It is also the page that the feedback click is
    // reported under further down.
    Pages->PageOpened(main);
    // Opened ahead of the lobby on purpose: the order matters for the back key check near the end.
    Context->Open<IHudController>();
    Settle();
    const auto lobby = Enter();
    EXPECT_EQ(Pages->GetActivePath(2), "main/classic_room") << "the screen is a page of its own";
    const std::string genus = User->Genus();

    lobby->OnFriendButtonPressed();
    Settle();
    EXPECT_TRUE(Context->IsOpen<StandIn<IFriendsController>>());
    lobby->OnLeaderboardButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<StandIn<IFriendsController>>()) << "one panel at a time";
    EXPECT_TRUE(Context->IsOpen<StandIn<ILeaderboardController>>());
    lobby->OnLeaderboardButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<StandIn<ILeaderboardController>>()) << "a second press closes it";
    // Three presses but two events: the press that closed the leaderboard and the friends panel's
    // forced closing leave no trace.
    EXPECT_EQ(Tracking->Events, (std::vector<std::string>{"click/classic_room/friend_list///" + genus,
                                                          "click/classic_room/top_25///" + genus}))
        << "only an opening is tracked";

    Tracking->Events.clear();
    lobby->OnSettingsButtonPressed();
    Settle();
    const auto settings =
        As<StandIn<ISettingsController, SettingsControllerData>>(Context->Find(typeid(ISettingsController)));
    ASSERT_TRUE(settings->OpenData());
    EXPECT_TRUE(settings->OpenData()->IsLogoutButtonEnabled);
    Context->Close<ISettingsController>();

    // Puts a panel up again, so that the feedback press has one to close.
    lobby->OnFriendButtonPressed();
    Settle();
    lobby->OnFeedbackButtonPressed();
    Settle();
    EXPECT_EQ(Feedback->Origin, "menu");
    EXPECT_FALSE(Context->IsOpen<StandIn<IFriendsController>>());
    EXPECT_TRUE(Context->IsOpen<StandIn<IFeedbackController>>());
    // The friends click lies between these two events, so the first and the last are checked.
    EXPECT_EQ(Tracking->Events.front(), "click/classic_room/settings///" + genus);
    EXPECT_EQ(Tracking->Events.back(), "click/main/feedback/click/" + genus + "/")
        << "feedback: the parent page, the genus as the family";
    Context->Close<IFeedbackController>();
    Settle();

    // The top bar was up before the lobby and stays behind it: the back key is the lobby's.
    Requests->Take();
    AppEvents->AndroidBack().Raise();
    EXPECT_EQ(Sent("LeaveRoom"), 1);

    // Leaves a panel open while the lobby is closed directly through the context, without the
    // leave request and its answer.
    lobby->OnLeaderboardButtonPressed();
    Settle();
    Context->Close<ILobbyController>();
    Settle();
    EXPECT_FALSE(Context->IsOpen<StandIn<ILeaderboardController>>()) << "hiding the lobby closes its panels";
    EXPECT_EQ(View(), nullptr) << "and lets its view go";
}

TEST_F(LobbyControllerTest, TheRoomPlaysTheLobbyMusicWhileShownAndMarksChangedTermsOnShowAndFocus)
{
    Enter();
    EXPECT_EQ(Music->Log, std::vector<std::string>{"play LobbyBackground"});
    // The optional holds false, so the badge was drawn on entering and was off.
    EXPECT_EQ(View()->LegalBadge, false);
    // Changing the flag does not notify the lobby. The new value is picked up when another screen
    // has covered the lobby and gone again.
    TosPp->PpUpdated = true;
    Context->Open<IFeedbackController>();
    Settle();
    Context->Close<IFeedbackController>();
    Settle();
    EXPECT_EQ(View()->LegalBadge, true) << "the screen redraws its badges when it is in front again";

    Context->Close<ILobbyController>();
    Settle();
    // Only the last entry is compared, so this holds whatever was logged while the feedback screen
    // came and went.
    EXPECT_EQ(Music->Log.back(), "stop");
}

} // namespace
