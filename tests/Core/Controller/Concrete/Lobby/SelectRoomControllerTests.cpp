/*
 * Drives the real room card through a recording view and checks which room it opens on, how the
 * arrows step, what joining and quick play do, and how a lock is explained. The fixture registers
 * models and services in the master locator, then builds a context that holds the card and a table
 * list. A test fills the rooms first, since the card refuses to open without any of the asked
 * kind. It then presses through the view's listener and reads what the view last recorded. Server
 * answers are given by calling the rooms service directly. The table-driven part at the end needs
 * no view and feeds plain numbers to the lock rule.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Lobby/SelectRoomController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The card's view as the controller sees it: the last thing it was told.
class FakeSelectRoomView final : public FakeView, public ISelectRoomView
{
public:
    void SetListener(Handle<ISelectRoomListener> listener) override { Listener = std::move(listener); }
    void SetButtonsInteractable(bool previous, bool next) override { Arrows = {previous, next}; }
    void SetHeader(const std::string& header, const std::string& roomName, const std::string& players) override
    {
        Header = header;
        RoomName = roomName;
        Players = players;
    }
    // This and SetWarningContent are the two ways to draw a room, and whichever came last decides
    // Joinable. Reason is not cleared here, so it keeps the cause of an earlier lock and means
    // something only while Joinable is false.
    void SetRoomContent(RoomModel::SpecialRoomType, std::int64_t minStake, std::int64_t, std::int64_t, bool,
                        std::int32_t, std::int32_t) override
    {
        Joinable = true;
        MinStake = minStake;
    }
    void SetWarningContent(RoomLockReason reason, const std::string&, const std::string&) override
    {
        Joinable = false;
        Reason = reason;
    }
    void SetButtonsStatus(RoomLockReason reason) override { PlusButtons = reason; }

    Handle<ISelectRoomListener> Listener;
    std::pair<bool, bool> Arrows;
    std::string Header, RoomName, Players;
    bool Joinable = false;
    std::int64_t MinStake = 0;
    RoomLockReason Reason = RoomLockReason::None;
    // Empty until SetButtonsStatus is called, which tells "never told" apart from being told None.
    std::optional<RoomLockReason> PlusButtons;
};

/// Stands for the room's table list, which the card opens after a join.
class TableList final : public DisposableBaseController<>, public ILobbyController
{
public:
    using DisposableBaseController::DisposableBaseController;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // The plain IView is enough, because the tests only ask whether this controller is open
        // and never look at what it draws.
        co_return co_await ViewGenerator->GetViewFromBottom<IView>(ViewName::LobbyView);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class LobbyTestContext final : public BaseContext
{
public:
    explicit LobbyTestContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<ISelectRoomController>(New<SelectRoomController>(ServiceLocator, Handle<IContext>(this)));
        Add<ILobbyController>(New<TableList>(ServiceLocator, Handle<IContext>(this)));
    }
    // Returns a finished task, so whoever awaits it goes on at once.
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class SelectRoomTest : public ShellTest
{
protected:
    SelectRoomTest()
    {
        // Registration comes before the context is built at the end, because the context
        // constructs its controllers with this locator in its own constructor.
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<CurrentRoomModel>(CurrentRoom);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IRoomsService>(Rooms);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        Views->Makers[ViewName::SelectRoomView] = [] { return New<FakeSelectRoomView>(); };
        Remote->Connected.Raise();
        // The baseline player: 5,000 chips cover a minimum of 1,000 but not one of 100,000. Tests
        // that need another balance or level change it themselves.
        User->SetChips(5'000);
        User->Level = 10;
        Context = New<LobbyTestContext>(BoundTo(ContextInitializerType::Menu));
    }
    // Runs before the members are destroyed, so the controllers are torn down while the models and
    // services they use still exist.
    ~SelectRoomTest() override { Context->Dispose(); }

    // Stakes follow from minChips: 1,000 gives a cost range of 100 to 1,000. An upper limit of -1
    // means there is none. canJoin is set apart from minChips, so a test can build a list that
    // disagrees with the player's chips.
    static RoomModelPtr Room(std::int32_t id, std::int64_t minChips, bool canJoin)
    {
        auto room = New<RoomModel>();
        room->Id = id;
        room->MinChips = minChips;
        room->MaxChips = -1;
        room->MaxLevel = -1;
        room->MinCost = minChips / 10;
        room->MaxCost = minChips;
        room->CanJoin = canJoin;
        room->FilterOptions =
            std::make_shared<TableFilterOptions>(std::vector<BetRange>{{room->MinCost, room->MaxCost}});
        return room;
    }

    // Gives null when the context refuses to open the card. Settle lets the asynchronous loading
    // of the view finish before a test looks at it.
    std::shared_ptr<SelectRoomController> Open(MenuItemType type)
    {
        auto opened = Context->Open<ISelectRoomController>(SelectRoomControllerData{true, type});
        Settle();
        return As<SelectRoomController>(opened);
    }
    std::shared_ptr<FakeSelectRoomView> View() const
    {
        return Views->Last<FakeSelectRoomView>(ViewName::SelectRoomView);
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CurrentRoomModel> CurrentRoom = New<CurrentRoomModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    // Must stay below Requests, Timing and User: members are initialised in the order of
    // declaration, and this one is built from them.
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, User);
    std::shared_ptr<BasicPopupManager> Popups;
    std::shared_ptr<LobbyTestContext> Context;
};

TEST_F(SelectRoomTest, DoesNotOpenWithoutRoomsOfTheKind)
{
    // No rooms were set, so the refusal comes before a view is even made.
    EXPECT_EQ(Open(MenuItemType::ClassicRooms), nullptr);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(SelectRoomTest, OpensOnTheHighestJoinableRoomAndStepsWithinTheList)
{
    // Room 2 is the last one marked joinable. It sits in the middle of three, so both arrows work.
    Rooms->SetRooms({Room(1, 100, true), Room(2, 1'000, true), Room(3, 100'000, false)});
    const auto card = Open(MenuItemType::ClassicRooms);
    ASSERT_NE(card, nullptr);
    const auto view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(card->ShownRoom()->Id, 2);
    EXPECT_EQ(view->Arrows, std::pair(true, true));
    EXPECT_TRUE(view->Joinable);
    EXPECT_EQ(view->Header, "Klasik Salonlar");
    EXPECT_EQ(view->RoomName, "Çırak");

    view->Listener->OnNextRoomButtonPressed();
    // 100,000 is more than the 5,000 chips held, hence the reason. The card still steps onto
    // locked rooms and only draws them differently.
    EXPECT_EQ(card->ShownRoom()->Id, 3);
    EXPECT_EQ(view->Arrows, std::pair(true, false));
    EXPECT_EQ(view->Reason, RoomLockReason::NotEnoughChips);

    view->Listener->OnNextRoomButtonPressed();
    EXPECT_EQ(card->ShownRoom()->Id, 3) << "the index stays on the last room";
    // From index 2, three presses lead to 1, to 0, and then stay at 0.
    view->Listener->OnPrevRoomButtonPressed();
    view->Listener->OnPrevRoomButtonPressed();
    view->Listener->OnPrevRoomButtonPressed();
    EXPECT_EQ(card->ShownRoom()->Id, 1);
    EXPECT_EQ(view->Arrows, std::pair(false, true));
}

TEST_F(SelectRoomTest, OpensOnTheFirstRoomWhenNoneIsJoinableAndOneRoomDisablesBothArrows)
{
    Rooms->SetRooms({Room(12, 100'000, false)});
    const auto card = Open(MenuItemType::SpecialRooms);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ShownRoom()->Id, 12);
    // With a single room, index 0 is the first and the last at once.
    EXPECT_EQ(View()->Arrows, std::pair(false, false));
}

TEST_F(SelectRoomTest, AcceptJoinsTheRoomAndOpensItsTableList)
{
    // Room 1 belongs to the classic kind, so the special card leaves it out and shows room 12.
    Rooms->SetRooms({Room(1, 100, true), Room(12, 1'000, true)});
    Open(MenuItemType::SpecialRooms);
    // Empties the record, so the count after the press covers the join request alone.
    Requests->Take();
    View()->Listener->OnAcceptButtonPressed();
    // The pending room is set by the press itself, before any answer to the join has come.
    EXPECT_EQ(CurrentRoom->PendingRoom->Id, 12);
    EXPECT_EQ(Rooms->SelectedItemType(), MenuItemType::SpecialRooms);
    ASSERT_EQ(Requests->Take().size(), 1u);

    // Result 0 is a successful join. Closing the card and opening the list are asynchronous, so
    // they show only after Settle.
    Rooms->OnJoinRoomResulted(0);
    Settle();
    EXPECT_FALSE(Context->IsOpen<SelectRoomController>());
    EXPECT_TRUE(Context->IsOpen<TableList>());
}

TEST_F(SelectRoomTest, AFailedJoinKeepsTheCardOnTheSameRoomAndShowsTheGenericError)
{
    Rooms->SetRooms({Room(1, 100, true), Room(2, 1'000, true)});
    const auto card = Open(MenuItemType::ClassicRooms);
    View()->Listener->OnAcceptButtonPressed();
    // A result other than 0, here 3, is a refusal.
    Rooms->OnJoinRoomResulted(3);
    Settle();
    EXPECT_TRUE(Context->IsOpen<SelectRoomController>());
    EXPECT_FALSE(Context->IsOpen<TableList>());
    EXPECT_EQ(card->ShownRoom()->Id, 2);
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_NE(popup, nullptr);
    // The error can only be acknowledged, so it has one button, the left one.
    EXPECT_TRUE(popup->Left.Present);
    EXPECT_FALSE(popup->Right.Present);
}

TEST_F(SelectRoomTest, FindOpponentPlaysNowAndKeepsTheCardOpen)
{
    // The only room is locked, which shows that finding an opponent does not depend on the shown
    // room being joinable.
    Rooms->SetRooms({Room(1, 100'000, false)});
    Open(MenuItemType::ClassicRooms);
    Requests->Take();
    View()->Listener->OnFindOpponentButtonPressed();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"QuickPlay"});
    EXPECT_TRUE(Context->IsOpen<SelectRoomController>());
    View()->Listener->OnCloseButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<SelectRoomController>());
}

TEST_F(SelectRoomTest, ALockWithoutACauseAsksOnceForTheChipsAndRoomsAndTheFreshFiguresRedrawTheRoom)
{
    // The list still says "locked" from before the chips rose past the room's minimum.
    Rooms->SetRooms({Room(1, 100, true), Room(2, 1'000, false)});
    Open(MenuItemType::ClassicRooms);
    // The card opened on room 1, the only joinable one. One step leads to room 2, where 5,000
    // chips exceed the minimum of 1,000, so no cause can be given for the lock.
    View()->Listener->OnNextRoomButtonPressed();
    ASSERT_FALSE(View()->Joinable);
    EXPECT_EQ(View()->Reason, RoomLockReason::None);
    EXPECT_EQ(Requests->Take(), (std::vector<std::string>{"GetChips", "GetRooms"}));
    // Leaves the room and returns to the same unexplained lock, which must not send the two
    // requests again.
    View()->Listener->OnPrevRoomButtonPressed();
    View()->Listener->OnNextRoomButtonPressed();
    EXPECT_TRUE(Requests->Take().empty()) << "asked once an opening";

    // Nothing is pressed here: the update alone makes the card redraw the room it shows.
    Rooms->UpdateRooms({Room(2, 1'000, true)});
    EXPECT_TRUE(View()->Joinable) << "the fresh list opens the room";

    // The other way round: the chips were older than the list, and the fresh chips explain the lock.
    User->SetChips(500);
    // With 500 chips against a minimum of 1,000, the same lock now has a cause.
    Rooms->UpdateRooms({Room(2, 1'000, false)});
    EXPECT_FALSE(View()->Joinable);
    EXPECT_EQ(View()->Reason, RoomLockReason::NotEnoughChips) << "the store, not find opponent";
}

TEST_F(SelectRoomTest, ALockedPlusRoomOverridesTheBottomButtons)
{
    // Level 1 is below the minimum of 5, while 5,000 chips cover the minimum of 100, so the level
    // is the only cause.
    User->Level = 1;
    auto plus = Room(13, 100, false);
    plus->MinLevel = 5;
    Rooms->SetRooms({plus});
    Open(MenuItemType::SpecialRooms);
    EXPECT_EQ(View()->Reason, RoomLockReason::NotEnoughLevel);
    // The bottom buttons get the reason through a call of their own, besides the warning.
    EXPECT_EQ(View()->PlusButtons, RoomLockReason::NotEnoughLevel);
}

// The cases fill this by position, so the order of the fields matters: neighbours share a type,
// and the compiler would accept swapped values. Chips, BoughtChips and Level belong to the player,
// and the next five are the room's limits.
struct LockCase
{
    const char* Name;
    std::int64_t Chips, BoughtChips;
    std::int32_t Level;
    std::int64_t MinChips, MaxChips, MinBoughtChips;
    std::int32_t MinLevel, MaxLevel;
    RoomLockReason Expected;
};

class RoomLockTest : public ShellTest, public testing::WithParamInterface<LockCase>
{};

TEST_P(RoomLockTest, GivesTheReasonThatApplies)
{
    const LockCase& c = GetParam();
    RoomModel room;
    room.MinChips = c.MinChips;
    room.MaxChips = c.MaxChips;
    room.MinBoughtChips = c.MinBoughtChips;
    room.MinLevel = c.MinLevel;
    room.MaxLevel = c.MaxLevel;
    // The player's figures are passed as arguments, so no user model is registered.
    const RoomLock lock = SelectRoomController::LockOf(room, c.Chips, c.BoughtChips, c.Level);
    EXPECT_EQ(lock.Reason, c.Expected);
    // A title must exist exactly when there is a reason, so a new reason without a text fails
    // here.
    EXPECT_EQ(lock.Title.empty(), c.Expected == RoomLockReason::None);
}

// The reasons are flags: a level shortage joins with one other shortage, but missing bought chips
// hide missing chips. Any shortage of level also hides "too good": 900 chips exceed 800, yet level
// 1 of 5 is reported. The upper limits differ: 800 chips of 800 are still allowed and 801 are not,
// while level 9 of 9 is already too high. The last argument makes test names, which googletest
// wants unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Locks, RoomLockTest,
    testing::Values(LockCase{"Nothing", 500, 0, 5, 100, -1, 0, 1, -1, RoomLockReason::None},
                    LockCase{"ChipsShort", 50, 0, 5, 100, -1, 0, 1, -1, RoomLockReason::NotEnoughChips},
                    LockCase{"BoughtShortHidesChipsShort", 50, 0, 5, 100, -1, 10, 1, -1,
                             RoomLockReason::NotEnoughBoughtChips},
                    LockCase{"LevelAndBoughtShort", 50, 0, 1, 100, -1, 10, 5, -1,
                             RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughBoughtChips},
                    LockCase{"LevelAndChipsShort", 50, 0, 1, 100, -1, 0, 5, -1,
                             RoomLockReason::NotEnoughLevel | RoomLockReason::NotEnoughChips},
                    LockCase{"TooGoodHiddenByLevel", 900, 0, 1, 100, 800, 0, 5, -1, RoomLockReason::NotEnoughLevel},
                    LockCase{"MaxChipsReachedIsNotTooGood", 800, 0, 5, 100, 800, 0, 1, -1, RoomLockReason::None},
                    LockCase{"MaxChipsPassedIsTooGood", 801, 0, 5, 100, 800, 0, 1, -1, RoomLockReason::TooGoodToPlay},
                    LockCase{"MaxLevelReachedIsTooGood", 500, 0, 9, 100, -1, 0, 1, 9, RoomLockReason::TooGoodToPlay}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.Name); });

} // namespace
