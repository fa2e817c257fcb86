/*
 * Checks how a room's table list is built from a message that mixes a usable table, the user's own
 * table and a null entry.
 */
#include "Core/Remote/Game/Response/GetRoomDataResponseCommand.h"

#include "RoomCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(RoomCommandsTest, ARoomsTablesLeaveOutTheUsersOwnAndKeepEmptyPlaces)
{
    Receive(MessageText(
        MessageId::GetRoomData,
        R"({"waitingCount":12,"playingCount":30,"gameList":[)"
        R"({"id":1,"players":[{"uid":1001,"name":"Me"}]},)"
        R"({"id":2,"name":"Two","gameCost":500,"maxPlayerCount":4,"players":[{"uid":-2,"name":"Bot"},null,{"uid":9}]},)"
        R"(null]})"));
    // The 12 waiting and 30 playing add up to 42.
    EXPECT_EQ(CurrentRoom->Users, 42);
    const TableList& tables = *CurrentRoom->Tables;
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0]->Id, 2);
    ASSERT_EQ(tables[0]->Users.size(), 3U);
    EXPECT_EQ(tables[0]->Users[0]->FacebookImageUrl, "");
    EXPECT_EQ(tables[0]->Users[0]->UserId, "-2");
    // A null player keeps its index as an empty place, while a null table is dropped from the
    // list.
    EXPECT_FALSE(tables[0]->Users[1].has_value());
    EXPECT_THAT(tables[0]->Users[2]->FacebookImageUrl, testing::StartsWith("https://graph.test/9/"));

    // With the user's own table as the sole entry nothing is left to list, and the room falls back
    // to its hollow tables.
    Receive(MessageText(MessageId::GetRoomData, R"({"gameList":[{"id":1,"players":[{"uid":1001}]}]})"));
    EXPECT_EQ(CurrentRoom->Tables->size(), CurrentRoom->CreateHollowTables().size());
    EXPECT_FALSE(CurrentRoom->Tables->empty());
}

} // namespace
} // namespace Quadrel::Core::Testing
