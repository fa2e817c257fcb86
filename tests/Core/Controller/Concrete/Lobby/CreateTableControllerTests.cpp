/*
 * Drives a real CreateTableController, wired to the real rooms service, popup manager and models,
 * with a fake view on one end and a request recorder on the other. A test opens the controller
 * through the context, plays the user by calling the listener the view was given, and answers for
 * the server by calling the service's result methods. What comes out is read from the view's last
 * values, from the recorded request lines and from the game and room models. Taking the recorded
 * lines empties the record, so a test takes once before the step it wants to check.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Lobby/CreateTableController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Keeps the last values the controller pushed, so a test reads the current state and not a
// history. Listener is the way back in: calling it is the same as pressing a button on the screen.
class FakeCreateTableView final : public FakeView, public ICreateTableView
{
public:
    void SetListener(Handle<ICreateTableListener> listener) override { Listener = std::move(listener); }
    void SetRoomContent(const CreateTableRoomContent& content) override { Content = content; }
    void SetNavigationButtonsActive(bool) override {}
    void SetHeader(const std::string& header, const std::string& roomName, const std::string&) override
    {
        Header = header;
        RoomName = roomName;
    }
    void SetButtonsInteractable(bool previous, bool next) override
    {
        Previous = previous;
        Next = next;
    }

    Handle<ICreateTableListener> Listener;
    CreateTableRoomContent Content;
    std::string Header, RoomName;
    bool Previous = false, Next = false;
};

class CreateContext final : public BaseContext
{
public:
    explicit CreateContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        // Registered under its interface, which is the type the tests open and close it by.
        Add<ICreateTableController>(New<CreateTableController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class CreateTableControllerTest : public ShellTest
{
protected:
    CreateTableControllerTest()
    {
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<CurrentRoomModel>(CurrentRoom);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IRoomsService>(Rooms);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        Views->Makers[ViewName::CreateTableView] = [] { return New<FakeCreateTableView>(); };
        // The balance sits between the two classic rooms' highest stakes: it leaves room 2 at
        // 1'000 but caps room 3 from 5'000 to 4'000, so both outcomes can be seen.
        User->SetChips(4'000);
        Rooms->SetRooms({Room(2, 100, 1'000), Room(3, 500, 5'000), Room(RoomModel::PlusRoomId, 1'000, 50'000)});
        Context = New<CreateContext>(BoundTo(ContextInitializerType::Menu));
    }
    // A derived destructor's body runs before the members are destroyed, so the context is
    // disposed while the models and services its controller was built on still exist.
    ~CreateTableControllerTest() override { Context->Dispose(); }

    static RoomModelPtr Room(std::int32_t id, std::int64_t minCost, std::int64_t maxCost)
    {
        auto room = New<RoomModel>();
        room->Id = id;
        room->Name = "room " + std::to_string(id);
        room->MinCost = minCost;
        room->MaxCost = maxCost;
        room->MaxChips = -1;
        room->CanJoin = true;
        // A single range spanning the room's whole cost interval, so the filter options agree with
        // MinCost and MaxCost.
        room->FilterOptions = std::make_shared<TableFilterOptions>(std::vector<BetRange>{{minCost, maxCost}});
        return room;
    }

    std::shared_ptr<CreateTableController> Open(MenuItemType source)
    {
        // A refused open comes back as null through the cast as well, which the tests rely on. The
        // concrete type is needed for PlayerCount.
        auto opened = As<CreateTableController>(
            Context->Open<ICreateTableController>(CreateTableControllerData{.Source = source}));
        Settle();
        return opened;
    }
    // Looked up again on each call, so after a close and a reopen it gives the newest view and its
    // listener, not the earlier one.
    std::shared_ptr<FakeCreateTableView> View() const
    {
        return Views->Last<FakeCreateTableView>(ViewName::CreateTableView);
    }
    std::shared_ptr<FakePopupView> Popup() const { return Views->Last<FakePopupView>(ViewName::BasicPopupView); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CurrentRoomModel> CurrentRoom = New<CurrentRoomModel>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    // Members are initialised in declaration order, so Requests, Timing and User have to stay
    // above this line.
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, User);
    std::shared_ptr<BasicPopupManager> Popups;
    std::shared_ptr<CreateContext> Context;
};

TEST_F(CreateTableControllerTest, OpensOnlyWithRoomsToOffer)
{
    EXPECT_EQ(Context->Open<ICreateTableController>(), nullptr) << "no open data";
    const auto closed = Room(RoomModel::PlusRoomId, 1'000, 50'000);
    closed->CanJoin = false;
    // Room 2 can still be joined, but it is not of the special kind, so it does not save the open
    // below.
    Rooms->SetRooms({Room(2, 100, 1'000), closed});
    EXPECT_EQ(Open(MenuItemType::SpecialRooms), nullptr) << "the only special room is closed to the player";
    Rooms->SetRooms({});
    EXPECT_EQ(Open(MenuItemType::ClassicRooms), nullptr);
}

TEST_F(CreateTableControllerTest, FromTheTableListMakesAFourSeatTableInTheCurrentRoom)
{
    // The player already stands in room 2. Opening with None takes the stakes from this current
    // room and offers no stepping, hence both buttons are off.
    CurrentRoom->FillRoomData(Rooms->GetRoomById(2).get());
    const auto popup = Open(MenuItemType::None);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(View()->Content.MinStake, 100);
    EXPECT_EQ(View()->Content.MaxStake, 1'000) << "the room's highest stake, below the chips";
    EXPECT_FALSE(View()->Content.FromMainScreen);
    EXPECT_FALSE(View()->Previous);
    EXPECT_FALSE(View()->Next);
    EXPECT_EQ(popup->PlayerCount(), 4);

    View()->Listener->OnBetOptionChanged(600);
    Requests->Take();
    View()->Listener->OnCreateRequested();
    // The whole record is compared, which also shows that no JoinRoom precedes the creation when
    // the player is in the room already.
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"CreateTable name=and gameCost=600 maxPlayerCount=4"});
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 600);
    EXPECT_EQ(Game->SourceValue, "create_table_classic");
}

TEST_F(CreateTableControllerTest, FromTheMainScreenStepsThroughTheRoomsAndJoinsTheChosenOneFirst)
{
    Open(MenuItemType::ClassicRooms);
    // Classic rooms are 2 and 3. The plus room is left out of the stepping, which is why Next is
    // off at room 3.
    EXPECT_EQ(View()->RoomName, Util::Localized("room_3")) << "starts at the highest joinable room";
    EXPECT_EQ(View()->Content.MaxStake, 4'000) << "the chips cap the room's highest stake";
    EXPECT_TRUE(View()->Previous);
    EXPECT_FALSE(View()->Next);
    View()->Listener->OnPrevTableButtonPressed();
    EXPECT_EQ(View()->RoomName, Util::Localized("room_2"));
    EXPECT_FALSE(View()->Previous);
    View()->Listener->OnPrevTableButtonPressed();
    EXPECT_EQ(View()->RoomName, Util::Localized("room_2")) << "the index stays within the rooms";

    View()->Listener->OnBetOptionChanged(250);
    Requests->Take();
    View()->Listener->OnCreateRequested();
    // Nothing but the join may go out here: the table has to wait until the server has let the
    // player into the room.
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"JoinRoom room=2 min=100 max=1000"});
    EXPECT_EQ(CurrentRoom->PendingRoom, Rooms->GetRoomById(2));
    // Result 0 is success and releases the waiting creation. The stake of 250 chosen before the
    // join must survive it.
    Rooms->OnJoinRoomResulted(0);
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"CreateTable name=and gameCost=250 maxPlayerCount=4"});
    EXPECT_EQ(Game->SourceValue, "create_table_lobby");
}

TEST_F(CreateTableControllerTest, ThePlusRoomStartsWithTwoSeatsAndOffersUpToFour)
{
    // Above the plus room's highest stake of 50'000, so chips do not limit anything in this test.
    User->SetChips(100'000);
    CurrentRoom->FillRoomData(Rooms->GetRoomById(RoomModel::PlusRoomId).get());
    const auto popup = Open(MenuItemType::None);
    EXPECT_EQ(popup->PlayerCount(), 2);
    // The argument is not the seat count itself: 1 turns two seats into three, and 5 below is held
    // at the upper limit of four.
    View()->Listener->OnPlayerCountChanged(1);
    EXPECT_EQ(popup->PlayerCount(), 3);
    View()->Listener->OnPlayerCountChanged(5);
    EXPECT_EQ(popup->PlayerCount(), 4);
}

TEST_F(CreateTableControllerTest, RefusalsKeepThePopupOpenWithTheirMessage)
{
    CurrentRoom->FillRoomData(Rooms->GetRoomById(2).get());
    Open(MenuItemType::None);
    struct Case
    {
        std::int32_t Code;
        const char* Message;
    };
    // Codes 1 and 4 share the chips message. 42 stands beside 6 to show that a code without a
    // message of its own falls back to the generic one.
    for (const Case& c : {Case{1, "room_not_enough_chips"}, Case{4, "room_not_enough_chips"}, Case{6, "generic_error"},
                          Case{42, "generic_error"}}) {
        View()->Listener->OnCreateRequested();
        Rooms->OnCreateTableResulted(c.Code);
        Settle();
        ASSERT_NE(Popup(), nullptr) << c.Code;
        EXPECT_EQ(Popup()->Message, Util::Localized(c.Message)) << c.Code;
        EXPECT_FALSE(View()->Disposed);
        // Dismissing the popup lets the next round start from the create screen again, so its
        // message belongs to its own code.
        Popup()->PressLeft();
        Settle();
    }

    // Reopens from the main screen, because that path joins a room before creating. The requests
    // of the opening are dropped before the create press, so the check at the end sees just what
    // followed it.
    const auto failedJoin = [&] {
        Context->Close<ICreateTableController>();
        Settle();
        Open(MenuItemType::ClassicRooms);
        Requests->Take();
        View()->Listener->OnCreateRequested();
        // Code 1 means missing chips as a create result, but as a join result it gets the generic
        // message.
        Rooms->OnJoinRoomResulted(1);
        Settle();
    };
    failedJoin();
    EXPECT_EQ(Popup()->Message, Util::Localized("generic_error"));
    // The JoinRoom line is expected in the record, so the check looks for the absence of a
    // CreateTable line and not for an empty record.
    EXPECT_TRUE(std::ranges::none_of(Requests->Take(), [](const std::string& sent) {
        return sent.starts_with("CreateTable");
    })) << "no table without the room";
}

} // namespace
