/*
 * Parses JSON texts into the records that the server sends and checks the models or fields that
 * come out. The cases centre on what is easily lost in the conversion: absent lists, absent
 * fields, null entries and numbers beyond 32 bits.
 */
#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Platform/Json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

// Missing filter options and an empty list of ranges both come back as an empty vector, so a test
// that must tell them apart has to ask GetFilterOptions itself.
std::vector<BetRange> RangesOf(std::string_view text)
{
    const auto options = Platform::FromJson<RoomData>(text).GetFilterOptions();
    return options ? options->Bets : std::vector<BetRange>{};
}

TEST(WireRecordsTest, ARoomsFilterRangesAreTheWholeRangeThenEachNeighbouringPair)
{
    // The bounds 100, 200, 500, 1000 give three neighbouring pairs, placed after the whole range.
    EXPECT_THAT(RangesOf(R"({"mincost":100,"maxcost":1000,"betSplit":[200,500]})"),
                ElementsAre(BetRange{100, 1000}, BetRange{100, 200}, BetRange{200, 500}, BetRange{500, 1000}));
    // An empty split still counts as a split: the bounds are just 100 and 1000, and their one pair
    // repeats the whole range.
    EXPECT_THAT(RangesOf(R"({"mincost":100,"maxcost":1000,"betSplit":[]})"),
                ElementsAre(BetRange{100, 1000}, BetRange{100, 1000}));
    // Without betSplit there are no options at all, as opposed to the two ranges of an empty
    // split.
    EXPECT_EQ(Platform::FromJson<RoomData>(R"({"mincost":100,"maxcost":1000})").GetFilterOptions(), nullptr);

    const RoomData room =
        Platform::FromJson<RoomData>(R"({"id":3,"name":"One","mincost":1,"maxcost":9,"betSplit":[5]})");
    // Three ranges: 1 to 9, 1 to 5 and 5 to 9. The flag alone decides whether the room model
    // carries them.
    EXPECT_EQ(room.ToRoomModel(true)->FilterOptions->Bets.size(), 3U);
    EXPECT_EQ(room.ToRoomModel(false)->FilterOptions, nullptr);
    EXPECT_EQ(room.ToRoomModel(false)->Name, "One");
}

TEST(WireRecordsTest, ASeatOfTheSignInReplyBecomesATableSeat)
{
    const auto seated = Platform::FromJson<ReconnectUserData>(
                            R"({"uid":-2,"name":"B","chips":5000,"pos":2,"double":true,
                                "experience":{"level":4,"exp":30,"totalExp":330,"requiredExp":100}})")
                            .ConvertTo();
    EXPECT_EQ(seated->UserId, -2);
    EXPECT_EQ(seated->Position, 2);
    EXPECT_TRUE(seated->IsGoingDouble);
    EXPECT_EQ(seated->Level, 4);
    EXPECT_EQ(seated->Experience, 30);
    EXPECT_EQ(seated->TotalExperience, 330);
    EXPECT_EQ(seated->RequiredExperience, 100);

    // With no pos in the reply the user is taken for a spectator, and the missing experience
    // object leaves the level at 0 instead of failing.
    const auto watching = Platform::FromJson<ReconnectUserData>(R"({"uid":7,"name":"S"})").ConvertTo();
    EXPECT_TRUE(watching->IsSpectator());
    EXPECT_EQ(watching->Level, 0);
}

TEST(WireRecordsTest, AnEmptyPlaceInATableListStays)
{
    const auto table = Platform::FromJson<TableResponseEntry>(
        R"({"id":1,"chipsForTARVO":3000000000,"players":[{"uid":1,"name":"A"},null,{"uid":3}]})");
    ASSERT_EQ(table.Players.size(), 3U);
    EXPECT_EQ(table.Players[0]->Name, "A");
    // The null entry must keep its index; dropping it would move the third player into the second
    // place.
    EXPECT_FALSE(table.Players[1]);
    EXPECT_EQ(table.Players[2]->Uid, 3);
    EXPECT_EQ(table.ChipsForTarvo, 3'000'000'000);
}

} // namespace
