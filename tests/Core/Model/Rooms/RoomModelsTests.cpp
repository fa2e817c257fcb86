/*
 * Covers the room list, the room the player is in, the table filter and the room cards. A chosen
 * room waits as pending until the server's answer confirms it; its data then moves into the
 * current room, which shares the filter options object with the list. The filter options hold the
 * bet ranges and remember whether the user or the chip count chose one. Tables are then filtered
 * by range and seats, or stood in for by hollow tables.
 */
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/Model/Rooms/RoomCardBaseEqualityComparer.h"
#include "Core/Model/Rooms/RoomCardIdExtension.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Utils/Util.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

// Index 0 is the whole range and the rest are its parts. The parts share the bound 300, which the
// overlap case relies on.
std::shared_ptr<TableFilterOptions> ThreeRanges()
{
    return std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 1000}, {100, 300}, {300, 1000}});
}

std::shared_ptr<TableModel> Table(std::int32_t id, std::int64_t cost, std::int32_t seats)
{
    auto table = std::make_shared<TableModel>();
    table->Id = id;
    table->GameCost = cost;
    table->MaxPlayerCount = seats;
    return table;
}

TEST(RoomModelTest, SpecialRooms)
{
    RoomModel room;
    room.Id = 12;
    EXPECT_EQ(room.RoomType(), RoomModel::SpecialRoomType::Vip);
    room.Id = 13;
    EXPECT_EQ(room.RoomType(), RoomModel::SpecialRoomType::Plus);
    room.Id = 20;
    // An id without a special type can still be a continuous play room.
    EXPECT_EQ(room.RoomType(), RoomModel::SpecialRoomType::None);
    EXPECT_TRUE(room.ContinuousPlayRoom());
}

TEST(RoomModelTest, BetRangeFollowsChipsUnlessPickedByHand)
{
    RoomModel room;
    room.FilterOptions = ThreeRanges();
    // The cases below build on each other, since the room keeps its index between calls.
    const auto indexFor = [&](std::int64_t chips) {
        room.SetBetOptionIndexByUserChips(chips);
        return room.FilterOptions->BetOptionIndex();
    };
    // 300 is both the end of 100 to 300 and the start of 300 to 1000, so index 2 is taken over
    // index 1.
    EXPECT_EQ(indexFor(300), 2) << "where ranges overlap the last one wins";
    EXPECT_EQ(indexFor(150), 1);
    EXPECT_EQ(indexFor(5000), 2) << "more chips than every range";
    // The 2 is left over from the call with 5000; it was not chosen for 50 chips.
    EXPECT_EQ(indexFor(50), 2) << "no range holds the chips: the index stays";
    // A pick by hand locks the index, so 900 chips no longer move it to 2.
    room.FilterOptions->OnBetOptionChangedByUser(1);
    EXPECT_EQ(indexFor(900), 1);
    // Picking index 0 by hand is different from having picked nothing, although the index is the
    // same.
    room.FilterOptions->OnBetOptionChangedByUser(0);
    EXPECT_EQ(indexFor(5000), 0) << "the whole range picked by hand stays picked";
    room.FilterOptions->ResetFilters();
    EXPECT_EQ(indexFor(5000), 2) << "after leaving the room the chips choose again";
}

TEST(TableFilterOptionsTest, IndicesAreClamped)
{
    TableFilterOptions options({{1, 2}, {1, 1}, {1, 2}, {2, 2}});
    // With four ranges the valid indices are 0 to 3. An index outside them goes to 0, the whole
    // range, and not to the nearest end.
    options.SetBetOptionIndex(7);
    EXPECT_EQ(options.BetOptionIndex(), 0);
    options.SetBetOptionIndex(-1);
    EXPECT_EQ(options.BetOptionIndex(), 0);
    options.SetSelectedIndexByUser(3);
    EXPECT_EQ(options.SelectedIndexByUser(), 3);
    options.PlayerCountFilter = TablePlayerCountFilter::Two;
    // Resetting clears the seat filter along with the user's pick.
    options.ResetFilters();
    EXPECT_EQ(options.SelectedIndexByUser(), 0);
    EXPECT_EQ(options.PlayerCountFilter, TablePlayerCountFilter::All);
}

class BetOptionsTextTest : public PlatformTest
{};

TEST_F(BetOptionsTextTest, WholeRangeFirstThenEachRangeInChips)
{
    // The whole range gets a localized label instead of numbers, and amounts are grouped with
    // dots.
    EXPECT_EQ(ThreeRanges()->GetBetOptionsText(),
              (std::vector<std::string>{Util::Localized("no_option"), "100 - 300", "300 - 1.000"}));
}

TEST(TableFilterTest, FiltersInPlaceByRangeAndSeats)
{
    TableFilter filter;
    int applied = 0;
    filter.OnFilterApplied().AddForEventLifetime([&] { ++applied; });
    TableList tables{Table(1, 300, 3), Table(2, 1000, 3), Table(3, 500, 4), Table(4, 1001, 3)};
    filter.ApplyBetRangeFilter(tables);
    EXPECT_EQ(tables.size(), 4u) << "nothing is filtered before a filter is applied";
    // Both ends of the range count: 300 and 1000 stay, 1001 goes. Table 3 has a fitting cost but
    // four seats, so it is dropped too. The list itself is changed.
    filter.ApplyBetRangeFilter(tables, BetRange{300, 1000}, TablePlayerCountFilter::Three);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->Id, 1);
    EXPECT_EQ(tables[1]->Id, 2);
    EXPECT_EQ(applied, 1);
    TableList more{Table(5, 400, 4), Table(6, 400, 3)};
    // Without a range the call reuses the last one and raises no event, so a refreshed list is
    // filtered without announcing a new filter.
    filter.ApplyBetRangeFilter(more);
    EXPECT_EQ(more.size(), 1u) << "the kept filter applies";
    EXPECT_EQ(applied, 1);
}

TEST(TableModelTest, EqualById)
{
    // Only the id counts; cost and seats differ here and the tables are still equal.
    EXPECT_TRUE(Table(-3, 0, 4)->Equals(Table(-3, 9, 2).get()));
    EXPECT_FALSE(Table(-3, 0, 4)->Equals(Table(-2, 0, 4).get()));
    EXPECT_FALSE(Table(-3, 0, 4)->Equals(nullptr));
}

class CurrentRoomModelTest : public LoopTest
{
protected:
    std::shared_ptr<RoomModel> Room(std::int32_t id)
    {
        auto room = New<RoomModel>();
        room->Id = id;
        room->Name = "Salon";
        room->MinCost = 100;
        room->MaxCost = 1000;
        // Given a value other than 0 so that a copied priority would be noticed.
        room->Priority = 9;
        return room;
    }

    std::shared_ptr<CurrentRoomModel> _current = New<CurrentRoomModel>();
};

TEST_F(CurrentRoomModelTest, StartsClearedAndOutOfAnyRoom)
{
    // IsInLobby is true while a room is held, so it is false before one is entered.
    EXPECT_FALSE(_current->IsInLobby());
    EXPECT_EQ(_current->MaxChips, -2);
    EXPECT_TRUE(_current->LogicRuleEqualToAnd);
}

TEST_F(CurrentRoomModelTest, PendingRoomBecomesCurrentOnlyOnSuccess)
{
    // A success code with no pending room changes nothing.
    _current->ConfirmPendingRoom(0, "");
    EXPECT_FALSE(_current->IsInLobby());

    _current->PendingRoom = Room(13);
    // Any code but 0 is tried here as a failure: the room is not entered, and the pending one is
    // dropped so that a later confirmation can't pick it up.
    _current->ConfirmPendingRoom(3, "full");
    EXPECT_FALSE(_current->IsInLobby());
    EXPECT_FALSE(_current->PendingRoom);

    const auto room = Room(13);
    room->FilterOptions = ThreeRanges();
    _current->PendingRoom = room;
    _current->ConfirmPendingRoom(0, "");
    EXPECT_EQ(_current->Id, 13);
    EXPECT_EQ(_current->SpecialRoomType, RoomModel::SpecialRoomType::Plus);
    // Because both hold the same object, a range picked inside the room also shows in the list.
    EXPECT_EQ(_current->FilterOptions, room->FilterOptions) << "shared with the room list";
    EXPECT_EQ(_current->Priority, 0) << "not copied";
    EXPECT_FALSE(_current->PendingRoom);
}

TEST_F(CurrentRoomModelTest, HollowTablesSpreadOverTheSelectedRange)
{
    // Without filter options the room's own costs are used. The step is (1000 - 100) / 10 = 90, so
    // the costs run from 100 to 910 and never reach the upper end. Ids are negative, down to -10.
    _current->FillRoomData(Room(3).get());
    auto tables = _current->CreateHollowTables();
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_EQ(tables[0]->GameCost, 100);
    EXPECT_EQ(tables[1]->GameCost, 190);
    EXPECT_EQ(tables[9]->GameCost, 910);
    EXPECT_EQ(tables[9]->Id, -10);
    EXPECT_TRUE(tables[0]->IsHollowTable);
    EXPECT_EQ(tables[0]->Users.size(), 4u);
    EXPECT_EQ(tables[0]->MaxPlayerCount, 4);

    const auto room = Room(3);
    // The range 5 to 12 is narrower than ten tables, so the whole-number step 7 / 10 is 0 and even
    // the last table costs 5.
    room->FilterOptions = std::make_shared<TableFilterOptions>(std::vector<BetRange>{{5, 12}, {5, 12}});
    room->FilterOptions->SetBetOptionIndex(1);
    room->FilterOptions->PlayerCountFilter = TablePlayerCountFilter::Two;
    _current->FillRoomData(room.get());
    tables = _current->CreateHollowTables();
    EXPECT_EQ(tables[9]->GameCost, 5);
    EXPECT_EQ(tables[0]->MaxPlayerCount, 2);
    EXPECT_TRUE(_current->Tables->empty()) << "placeholders are not stored";
}

TEST_F(CurrentRoomModelTest, LeaveResetsTheFilterAndClearKeepsTheListObject)
{
    const auto room = Room(3);
    room->FilterOptions = ThreeRanges();
    room->FilterOptions->OnBetOptionChangedByUser(2);
    _current->FillRoomData(room.get());
    std::vector<std::int32_t> left;
    _current->OnLeaveRoom.AddForEventLifetime([&](std::int32_t code) { left.push_back(code); });
    // Leaving raises the event with the given code and resets the shared filter, but the room's
    // data remains until Clear is called.
    _current->LeaveRoom(4);
    EXPECT_EQ(left, std::vector<std::int32_t>{4});
    EXPECT_EQ(room->FilterOptions->SelectedIndexByUser(), 0);
    EXPECT_TRUE(_current->IsInLobby()) << "the room stays until cleared";

    // Kept to show that Clear empties this list instead of replacing it, so others who hold the
    // pointer see the change.
    const auto list = _current->Tables;
    int updates = 0;
    _current->OnTablesUpdated.AddForEventLifetime([&] { ++updates; });
    _current->SetTables({Table(1, 100, 4)});
    EXPECT_EQ(updates, 1);
    _current->PendingRoom = room;
    _current->Clear();
    EXPECT_FALSE(_current->IsInLobby());
    EXPECT_FALSE(_current->PendingRoom);
    // The current room only lets go of its pointer; the options still belong to the room in the
    // list.
    EXPECT_FALSE(_current->FilterOptions);
    EXPECT_EQ(_current->Tables, list);
    EXPECT_TRUE(list->empty());
}

TEST(RoomCardsTest, ComparerIgnoresTheKindsOwnFields)
{
    const RoomCardBaseEqualityComparer same;
    // The two cards differ only in the last argument, so they must be equal and share a hash, as
    // hashed containers require.
    const RegularRoomCard classic(RoomCardId::Classic, 1, 0, 40);
    const RegularRoomCard busier(RoomCardId::Classic, 1, 0, 400);
    // Built with the same 2 and 3 as the real continuous card, but of another class, which is
    // enough to make them unequal.
    const RegularRoomCard continuousLookalike(RoomCardId::ContinuousPlay, 2, 3, 0);
    const ContiniousPlayRoomCard continuous(2, 3);
    EXPECT_TRUE(same(&classic, &busier));
    EXPECT_EQ(same.Hash(&classic), same.Hash(&busier));
    EXPECT_FALSE(same(&continuousLookalike, &continuous));
    EXPECT_FALSE(same(&classic, nullptr));
    EXPECT_TRUE(same(nullptr, nullptr));
}

TEST(RoomCardsTest, CardIdsAndMenuItemTypesMapBothWays)
{
    EXPECT_EQ(RoomCardIdExtension::GetMenuItemType(RoomCardId::Vured), MenuItemType::Vured);
    EXPECT_EQ(RoomCardIdExtension::GetRoomCardId(MenuItemType::Vured), RoomCardId::Vured);
    // Some pairs have different names on each side, so the mapping can't be derived from the
    // names.
    EXPECT_EQ(RoomCardIdExtension::GetMenuItemType(RoomCardId::Plus), MenuItemType::SpecialRooms);
    EXPECT_EQ(RoomCardIdExtension::GetMenuItemType(RoomCardId::QuilletXPromo), MenuItemType::CrossPromoQuillet);
    EXPECT_EQ(RoomCardIdExtension::GetMenuItemType(RoomCardId::None), MenuItemType::None);
    EXPECT_EQ(RoomCardIdExtension::GetRoomCardId(MenuItemType::None), RoomCardId::None);
}

} // namespace
