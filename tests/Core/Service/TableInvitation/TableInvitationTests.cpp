/*
 * Tests inviting players to a table, from the rule for who may be invited, through the repeated
 * room list request, to the screen that shows the result. The fixture wires real services, models
 * and the controller together and fakes the view, the requests and the connection. Lists arrive
 * through InviteTablePlayers, seat changes through ActiveGameModel, and the controller reacts to
 * both by filling the view again. The tests press the view's buttons and count the messages sent.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/TableInvitation/InviteToTableController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/TableInvitation/InvitePlayersService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Passes button presses to the listener and remembers the last thing it was told to show.
class FakeInviteView final : public FakeView, public IInviteToTableView
{
public:
    // Selects the room tab as soon as the view opens. The listener must have been set by then,
    // since the call goes straight through it.
    void Initialize() override { Listener->OnTabChanged(InviteTableType::Room); }
    // Replaces the earlier rows and keeps just the user ids, in the order given, so a test can
    // compare content and order at once.
    void FillView(const std::vector<InviteTablePlayer>& players, bool isTableFull) override
    {
        Shown.clear();
        for (const auto& player : players)
            Shown.push_back(player.Uid);
        Full = isTableFull;
    }
    void SetListener(Handle<IInviteToTableListener> listener) override { Listener = std::move(listener); }
    void OnInvitePressed(std::int64_t uid) override { Listener->OnInvitePressed(uid); }
    void OnRemovePressed(std::int64_t uid) override { Listener->OnRemovePressed(uid); }
    void SetInviteButtonsActive(bool active) override { ButtonsActive = active; }

    Handle<IInviteToTableListener> Listener;
    std::vector<std::int64_t> Shown;
    bool Full = false;
    // Stays empty until the controller first sets the buttons, which tells a table never reported
    // as full from one reported as open.
    std::optional<bool> ButtonsActive;
};

// A context with the invite controller alone, enough to open the screen without the rest of the
// game.
class TableContext final : public BaseContext
{
public:
    explicit TableContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IInviteToTableController>(New<InviteToTableController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

// Makes a player for a given seat; the id is what the invitation rule compares with the people at
// the table.
TablePlayerPtr Seated(std::int64_t uid, int position)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = uid;
    player->Position = position;
    return player;
}

// Makes a friend with the values the tests vary: chips and status decide whether the friend is
// listed, and type goes into FType.
FriendPtr Friend(std::int64_t uid, std::int64_t chips, FriendStatus status, int type)
{
    auto model = std::make_shared<FriendModel>();
    model->UserId = uid;
    model->Name = "friend " + std::to_string(uid);
    model->Chips = chips;
    model->FriendStatus = status;
    model->FType = type;
    return model;
}

class TableInvitationTest : public ShellTest
{
protected:
    // Puts users 1 and 2 at a table of four with a game cost of 1'000. The context comes last
    // because its constructor builds the controller from the locator, which has to be complete by
    // then.
    TableInvitationTest()
    {
        Room->Id = 3;
        Room->MaxChips = 500'000;
        Game->GameCost = 1'000;
        Game->MaxPlayerCount = 4;
        {
            const std::vector<TablePlayerPtr> seated{Seated(1, 0), Seated(2, 1)};
            Game->InitPlayers(seated);
        }
        MasterBound->Add<IInvitePlayersService>(Service);
        MasterBound->Add<InviteTablePlayers>(Players);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<CurrentRoomModel>(Room);
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<UserModel>(New<UserModel>());
        Views->Makers[ViewName::InviteToTablePopup] = [] { return New<FakeInviteView>(); };
        Remote->Connected.Raise();
        Context = New<TableContext>(BoundTo(ContextInitializerType::Game));
    }
    // Takes down the context with its controller before the service that the controller uses.
    ~TableInvitationTest() override
    {
        Context->Dispose();
        Service->Dispose();
    }

    std::shared_ptr<FakeInviteView> View() const { return Views->Last<FakeInviteView>(ViewName::InviteToTablePopup); }
    // Counts messages equal to the whole text given. The record is not emptied, so the numbers in
    // a test add up from its start.
    int Sent(std::string_view message) const { return static_cast<int>(std::ranges::count(Requests->Sent, message)); }
    // Delivers a room list as a server reply would. Each player has 5'000 chips, enough for the
    // game cost of 1'000.
    void RoomListArrives(std::vector<std::int64_t> uids)
    {
        std::vector<InviteTablePlayer> list;
        for (const auto uid : uids)
            list.push_back({.Uid = uid, .Name = "p" + std::to_string(uid), .Chips = 5'000});
        Players->UpdateTableInvitePlayers(InviteTableType::Room, std::move(list));
    }

    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<CurrentRoomModel> Room = New<CurrentRoomModel>();
    std::shared_ptr<InviteTablePlayers> Players = New<InviteTablePlayers>();
    // Declared after Requests, and the service below after all it takes, because members are
    // initialised in declaration order.
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = std::make_shared<MemoryPrefs>(), .Requests = Requests});
    std::shared_ptr<InvitePlayersService> Service =
        New<InvitePlayersService>(InvitePlayersService::Services{.Room = Room,
                                                                 .ActiveGame = Game,
                                                                 .Friends = Friends,
                                                                 .Players = Players,
                                                                 .Requests = Requests,
                                                                 .Timing = New<TweenTimingManager>()});
    std::shared_ptr<BasicPopupManager> Popups = New<BasicPopupManager>(MasterBound);
    // Null until the constructor body has filled the locator.
    std::shared_ptr<TableContext> Context;
};

TEST_F(TableInvitationTest, OnlyPlayersWhoFitTheTableAndAreNotAtItMayBeInvited)
{
    struct Case
    {
        std::int64_t Chips, Uid, MaxChips;
        bool Plus;
        bool Eligible;
    };
    // With a cost of 1'000, exactly 1'000 chips are too few. With a maximum of 500'000, a player
    // with 49'999 chips may be invited and one with 50'000 may not, while a maximum of -1 lifts
    // that limit. User 2 already sits at the table, and a Plus room refuses a player who would
    // otherwise fit.
    for (const Case& c : {Case{5'000, 9, 500'000, false, true}, Case{1'000, 9, 500'000, false, false},
                          Case{50'000, 9, 500'000, false, false}, Case{50'000, 9, -1, false, true},
                          Case{49'999, 9, 500'000, false, true}, Case{5'000, 2, 500'000, false, false},
                          Case{5'000, 9, 500'000, true, false}}) {
        Room->SpecialRoomType = c.Plus ? RoomModel::SpecialRoomType::Plus : RoomModel::SpecialRoomType::None;
        EXPECT_EQ(Service->IsOtherPlayerEligibleForInvitation(c.Chips, c.Uid, c.MaxChips), c.Eligible)
            << c.Chips << " chips, uid " << c.Uid << ", max " << c.MaxChips << ", plus " << c.Plus;
    }
}

TEST_F(TableInvitationTest, TheRoomListIsAskedForEveryThreeSecondsButNotWhileAHandIsPlayed)
{
    // Passing true sends the first request at once; passing false, as further down, waits a full
    // three seconds.
    Service->StartInvitableUserInterval(true);
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 1);
    AdvanceSeconds(3);
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 2);
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    AdvanceSeconds(6);
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 2) << "the interval ticks on but sends nothing";
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    AdvanceSeconds(3);
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 3);
    Service->StartInvitableUserInterval(false);
    AdvanceSeconds(3);
    // One message more, not two: the old interval no longer ticks beside the new one, and the
    // restart sent nothing by itself.
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 4) << "a restart replaces the running interval";
    Service->CancelInvitableUserInterval();
    AdvanceSeconds(9);
    EXPECT_EQ(Sent("RoomInvitableUserListUpdate"), 4);
}

TEST_F(TableInvitationTest, TheScreenListsTheRoomAndTheEligibleOnlineFriendsAndDropsWhoeverSitsDown)
{
    // Friend 21 is offline and 22 has 999 chips, below the cost of 1'000, so 20 and 23 remain. The
    // type 0 of friend 23 does not keep that friend out.
    Friends->SetFriends({Friend(20, 5'000, FriendStatus::Online, 1), Friend(21, 5'000, FriendStatus::Offline, 1),
                         Friend(22, 999, FriendStatus::Online, 1), Friend(23, 8'000, FriendStatus::Online, 0)});
    Context->Open<IInviteToTableController>();
    Settle();
    ASSERT_TRUE(View());
    EXPECT_GE(Sent("RoomInvitableUserListUpdate"), 1) << "the list is asked for at once";
    EXPECT_EQ(Sent("FriendsList"), 1);
    RoomListArrives({7, 8});
    EXPECT_EQ(View()->Shown, (std::vector<std::int64_t>{7, 8}));

    View()->Listener->OnTabChanged(InviteTableType::Friends);
    EXPECT_EQ(View()->Shown, (std::vector<std::int64_t>{20, 23})) << "online friends who fit the table, in order";

    View()->Listener->OnTabChanged(InviteTableType::Room);
    // Taking a seat removes player 8 from the rows at once, without waiting for a new room list.
    Game->OnPlayerJoinToGame(Seated(8, 2));
    EXPECT_EQ(View()->Shown, (std::vector<std::int64_t>{7}));

    // With 1, 2 and 8 seated, player 9 takes the last of the four seats. The leave that follows
    // names user 5, who never sat down, and the buttons are still inactive after it.
    Game->OnPlayerJoinToGame(Seated(9, 3));
    Game->PlayerLeft(Seated(5, 3));
    EXPECT_EQ(View()->ButtonsActive, std::optional(false)) << "the table is full";
}

TEST_F(TableInvitationTest, AnInvitationIsSentOnceAndRemembered)
{
    Context->Open<IInviteToTableController>();
    Settle();
    RoomListArrives({7});
    View()->OnInvitePressed(7);
    EXPECT_EQ(Sent("TableInviteUser"), 1);
    EXPECT_TRUE(Players->IsInvited(7));
    // The new list says nothing of an earlier invitation, so the mark on player 7 must come from
    // what the model remembers.
    RoomListArrives({7});
    EXPECT_TRUE(Players->GetInvitationPlayers(InviteTableType::Room).front().IsInvited);
}

TEST_F(TableInvitationTest, AnInvitedFriendStaysInvitedWhenTheFriendsTabIsRedrawn)
{
    Friends->SetFriends({Friend(20, 5'000, FriendStatus::Online, 1), Friend(23, 8'000, FriendStatus::Online, 1)});
    Context->Open<IInviteToTableController>();
    Settle();
    View()->Listener->OnTabChanged(InviteTableType::Friends);
    View()->OnInvitePressed(20);
    // The 3 s refresh redraws the tab shown, and with it the friends' list is rebuilt.
    RoomListArrives({7});
    const auto& friends = Players->GetInvitationPlayers(InviteTableType::Friends);
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_TRUE(friends[0].IsInvited) << "the row would offer the invitation again";
    EXPECT_FALSE(friends[1].IsInvited);
}

TEST_F(TableInvitationTest, RemovingAFriendAsksFirstThenClosesTheScreenAndClosingStopsTheRefresh)
{
    Context->Open<IInviteToTableController>();
    Settle();
    View()->OnRemovePressed(20);
    Settle();
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_TRUE(popup);
    // Pressing remove only opens the question. The request goes out after the right button
    // confirms it.
    EXPECT_EQ(Sent("RemoveFriend uid=20"), 0);
    popup->PressRight();
    Settle();
    EXPECT_EQ(Sent("RemoveFriend uid=20"), 1);
    EXPECT_FALSE(Context->IsOpen<InviteToTableController>());
    // Closing the screen has to stop the interval too, or the room list would be asked for with
    // nobody looking at it.
    EXPECT_FALSE(Service->IsIntervalRunning());
}

} // namespace
