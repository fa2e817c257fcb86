/*
 * Drives a RoomsService with recorded requests, hand-raised connection events and a test clock,
 * and checks the lists, tasks and events that come out of it. A test calls a method such as
 * JoinRoom, reads the outgoing message with Take, then plays the server by calling the matching
 * handler, such as OnJoinRoomResulted, which completes the task handed out earlier. One pending
 * request of a kind is shared between callers until a reply, a disconnection or Clear ends it.
 * Take also empties the record, so each call sees what was sent since the one before.
 */
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Keeps the service and its collaborators in members, so a test can act as the server, the
// connection or the user without further setup.
class RoomsServiceTest : public LoopTest
{
protected:
    // Members are initialised before this body runs, so the service already exists when Connected
    // is raised. The refresh test depends on this, because StartInterval sends nothing while
    // disconnected. The 350 chips decide which bet range a join asks for.
    RoomsServiceTest()
    {
        _remote->Connected.Raise();
        _user->SetChips(350);
    }

    // Builds a room whose full range 100 to 1000 is split at 300 into a lower and an upper range.
    // The user's 350 chips reach the upper one, so a join of such a room asks for 300 to 1000.
    static RoomModelPtr Room(std::int32_t id, bool canJoin = true)
    {
        auto room = New<RoomModel>();
        room->Id = id;
        room->CanJoin = canJoin;
        room->MinCost = 100;
        room->MaxCost = 1000;
        room->FilterOptions =
            std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 1000}, {100, 300}, {300, 1000}});
        return room;
    }

    // Makes one classic card for each pair of order and user count and keeps the order of the
    // pairs, so a test can hand the service an unsorted list.
    static RoomCardList Cards(std::vector<std::pair<int, int>> ordersAndCounts)
    {
        RoomCardList cards;
        for (const auto& [order, count] : ordersAndCounts)
            cards.push_back(std::make_shared<RegularRoomCard>(RoomCardId::Classic, order, 0, count));
        return cards;
    }

    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<FakeRemoteLayer> _remote = New<FakeRemoteLayer>();
    std::shared_ptr<TweenTimingManager> _timing = New<TweenTimingManager>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    // Declared last because members are initialised in declaration order and this one takes the
    // four above.
    std::shared_ptr<RoomsService> _rooms = New<RoomsService>(_requests, _remote, _timing, _user);
};

TEST_F(RoomsServiceTest, RoomsAreSortedIntoModesAndJoinableLists)
{
    const auto continuous = Room(20);
    // The id decides the mode: 1 and 2 land in the classic rooms, 12 in the special ones, and 20
    // in both continuous play and watch and play. Room 2 cannot be joined, so it counts in the
    // full classic list but not in the joinable one.
    _rooms->SetRooms({Room(1), Room(2, false), Room(12), continuous});
    EXPECT_EQ(_rooms->GetRooms(MenuItemType::ClassicRooms).size(), 2u);
    EXPECT_EQ(_rooms->GetJoinableRooms(MenuItemType::ClassicRooms).size(), 1u);
    EXPECT_TRUE(_rooms->HasAnyRoomForJoin(MenuItemType::SpecialRooms));
    EXPECT_EQ(_rooms->GetRooms(MenuItemType::ContinuousPlay).at(0), continuous);
    EXPECT_EQ(_rooms->GetRooms(MenuItemType::WatchAndPlay).at(0), continuous);
    // Room 20 has CanJoin set, yet neither of its two modes reports a room for joining.
    EXPECT_FALSE(_rooms->HasAnyRoomForJoin(MenuItemType::ContinuousPlay));
    EXPECT_FALSE(_rooms->HasAnyRoomForJoin(MenuItemType::WatchAndPlay));
    EXPECT_TRUE(_rooms->GetRooms(MenuItemType::Vedozo).empty());
}

TEST_F(RoomsServiceTest, UpdateRefreshesKnownRoomsInPlace)
{
    const auto stored = Room(1);
    _rooms->SetRooms({stored, Room(2)});
    const auto update = Room(1);
    update->Users = 77;
    update->Name = "Yeni";
    // An update without filter options must not wipe the stored ones, since a join needs them to
    // choose its bet range.
    update->FilterOptions.reset();
    int updates = 0;
    _rooms->OnRoomsUpdated().AddForEventLifetime([&] { ++updates; });
    // The refresh lists room 1 and the unknown room 9 but leaves out room 2. The stored object for
    // room 1 is changed in place, so pointers held elsewhere see the new values.
    _rooms->UpdateRooms({update, Room(9)});
    EXPECT_EQ(stored->Users, 77);
    EXPECT_EQ(stored->Name, "Yeni");
    EXPECT_TRUE(stored->FilterOptions) << "the filter options stay";
    EXPECT_EQ(_rooms->GetJoinableRooms(MenuItemType::ClassicRooms), RoomList{stored})
        << "a room missing from the refresh is not joinable until listed again";
    EXPECT_FALSE(_rooms->GetRoomById(9)) << "new rooms wait for the next full list";
    EXPECT_EQ(updates, 1);
}

TEST_F(RoomsServiceTest, JoinSendsOnceAndSharesTheTask)
{
    _rooms->SetRooms({Room(1)});
    const auto first = _rooms->JoinRoom(1);
    const auto second = _rooms->JoinRoom(1);
    EXPECT_EQ(first, second);
    // Two calls produce one message, and its range is the upper one because 350 chips are at least
    // 300.
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"JoinRoom room=1 min=300 max=1000"});
    _rooms->OnJoinRoomResulted(106);
    EXPECT_EQ(first.Result(), JoinRoomResult::UserLevelNotEnoughAndRequireToBuyChip);
    // The reply has ended the first join, so this call starts a new one with its own result. Had
    // the old task been kept, the result would still be that of code 106.
    const auto third = _rooms->JoinRoom(1);
    _rooms->OnJoinRoomResulted(5);
    EXPECT_EQ(third.Result(), JoinRoomResult::GenericError);
}

TEST_F(RoomsServiceTest, JoinOfAnUnusableRoomSendsNothingAndKeepsNothingPending)
{
    const auto noSplit = Room(2);
    noSplit->FilterOptions.reset();
    _rooms->SetRooms({Room(1), noSplit});
    // Room 2 has lost its filter options and room 5 was never listed. Both joins return a task
    // that is already completed instead of one that waits for a reply.
    for (const std::int32_t id : {2, 5}) {
        const auto refused = _rooms->JoinRoom(id);
        ASSERT_TRUE(refused.IsCompleted());
        EXPECT_EQ(refused.Result(), JoinRoomResult::GenericError);
    }
    EXPECT_TRUE(_requests->Take().empty());
    // A refused join left pending would be shared with this call, and room 1 would never be asked
    // for.
    EXPECT_FALSE(_rooms->JoinRoom(1).IsCompleted()) << "a later join is sent";
    EXPECT_EQ(_requests->Take().size(), 1u);
}

TEST_F(RoomsServiceTest, CreateTableRaisesThenCompletes)
{
    const auto created = _rooms->CreateTable("masa", 4, 500);
    // The second call gets the pending task although its arguments differ. Its name, seat count
    // and cost are dropped, and the message carries those of the first call.
    EXPECT_EQ(created, _rooms->CreateTable("other", 2, 100));
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"CreateTable name=masa gameCost=500 maxPlayerCount=4"});
    std::vector<std::string> heard;
    _rooms->OnCreateTableResult().AddForEventLifetime([&](CreateTableStatus status) {
        // Notes whether the task was already completed when the event arrived. Listeners are told
        // first, and the task completes after them.
        heard.push_back(EnumName(status) + (created.IsCompleted() ? " after" : " before"));
    });
    _rooms->OnCreateTableResulted(6);
    EXPECT_EQ(heard, std::vector<std::string>{"GameCostAboveMaxBet before"});
    EXPECT_EQ(created.Result(), CreateTableStatus::GameCostAboveMaxBet);
    heard.clear();
    // No table creation is pending here and 42 has no status of its own, so the event carries
    // GenericError.
    _rooms->OnCreateTableResulted(42);
    ASSERT_EQ(heard.size(), 1u) << "a reply with nothing pending still raises";
    EXPECT_TRUE(heard[0].starts_with("GenericError"));
}

TEST_F(RoomsServiceTest, CardsAreOrderedCountedAndComparedWithoutCounts)
{
    int changes = 0;
    _rooms->OnRoomCardsInfoChanged().AddForEventLifetime([&] { ++changes; });
    const auto pending = _rooms->RequestRoomCardInfo(false);
    EXPECT_EQ(pending, _rooms->GetRoomCardsAsync());
    // The cards arrive in the order 3, 1, 2 and are handed out as 1, 2, 3. The total is 10 + 20 +
    // 30 = 60.
    _rooms->OnRoomInfoReceived(Cards({{3, 10}, {1, 20}, {2, 30}}));
    ASSERT_TRUE(pending.IsSucceeded());
    std::vector<int> orders;
    for (const auto& card : pending.Result())
        orders.push_back(card->Order);
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(_rooms->TotalCcu(), 60);
    EXPECT_EQ(changes, 0) << "the first list is no change";

    _rooms->OnRoomInfoReceived(Cards({{1, 5}, {2, 5}, {3, 5}}));
    EXPECT_EQ(changes, 0) << "counts alone are no change";
    EXPECT_EQ(_rooms->TotalCcu(), 15);
    // All three cards share the classic id, yet the answer is 5 and not their sum of 15.
    EXPECT_EQ(_rooms->GetActiveUserCount(MenuItemType::ClassicRooms), 5);
    // The orders go from 1, 2, 3 to 1, 4, which is a different set of cards, so the change event
    // is raised.
    _rooms->OnRoomInfoReceived(Cards({{1, 5}, {4, 5}}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(_rooms->GetRoomCardsAsync().IsSucceeded()) << "cards at hand answer at once";
    // One message covers the whole test: the second caller shared the first request, and the last
    // was served from the stored cards.
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"RoomCardInfo"});
}

TEST_F(RoomsServiceTest, ForcedCardRequestCancelsTheOneInFlight)
{
    const auto old = _rooms->RequestRoomCardInfo(false);
    EXPECT_EQ(_rooms->RequestRoomCardInfo(false), old);
    // Passing true gives up the request in flight and sends another. Whoever held the old task
    // sees it cancelled and is not moved over to the new one.
    const auto fresh = _rooms->RequestRoomCardInfo(true);
    EXPECT_TRUE(old.IsCanceled());
    EXPECT_FALSE(fresh.IsCompleted());
    EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"RoomCardInfo", "RoomCardInfo"}));
}

TEST_F(RoomsServiceTest, RefreshRunsEveryTenSecondsWhileConnected)
{
    _rooms->StartInterval();
    EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"GetRooms", "RoomCardInfo"})) << "once at once";
    // The card request sent at the start is still unanswered, so this tick adds only the room
    // list. Once the cards arrive below, the next tick sends both again.
    AdvanceSeconds(10);
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"GetRooms"}) << "the card request in flight is reused";
    _rooms->OnRoomInfoReceived(Cards({{1, 1}}));
    AdvanceSeconds(10);
    EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"GetRooms", "RoomCardInfo"}));
    _rooms->StopInterval();
    AdvanceSeconds(30);
    EXPECT_TRUE(_requests->Take().empty());

    _remote->Disconnected.Raise();
    // Starting while disconnected sends neither the immediate refresh nor the later ones.
    _rooms->StartInterval();
    AdvanceSeconds(30);
    EXPECT_TRUE(_requests->Take().empty()) << "no refresh starts while disconnected";
}

TEST_F(RoomsServiceTest, DisconnectionAndClearCancelEveryPendingRequestAndStopTheRefresh)
{
    _rooms->SetRooms({Room(1)});
    _rooms->StartInterval();
    const auto join = _rooms->JoinRoom(1);
    const auto create = _rooms->CreateTable("masa", 4, 500);
    const auto cards = _rooms->GetRoomCardsAsync();
    _remote->Disconnected.Raise();
    EXPECT_TRUE(join.IsCanceled());
    EXPECT_TRUE(create.IsCanceled());
    EXPECT_TRUE(cards.IsCanceled());
    // Drops what was sent before the disconnection, so the check after 20 seconds sees only what a
    // refresh still running would add.
    _requests->Take();
    AdvanceSeconds(20);
    EXPECT_TRUE(_requests->Take().empty());

    _remote->Connected.Raise();
    // The room list outlived the disconnection, so room 1 can be joined without another SetRooms.
    const auto again = _rooms->JoinRoom(1);
    EXPECT_FALSE(again.IsCompleted()) << "a new join is sent after the cancelled one";
    _rooms->Clear();
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_EQ(_rooms->GetRooms(MenuItemType::ClassicRooms).size(), 1u) << "the lists stay";
}

} // namespace
