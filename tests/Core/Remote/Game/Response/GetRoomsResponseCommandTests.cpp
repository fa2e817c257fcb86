/*
 * Checks that a room list refreshes a room already known and the total user count.
 */
#include "Core/Remote/Game/Response/GetRoomsResponseCommand.h"

#include "RoomCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(RoomCommandsTest, TheRoomListRefreshesTheKnownRooms)
{
    Rooms->SetRooms({Platform::FromJson<RoomData>(R"({"id":3,"name":"Old","betSplit":[5]})").ToRoomModel(true)});
    // The refresh carries no betSplit, so the FilterOptions checked below must be there without
    // it.
    Receive(MessageText(MessageId::GetRooms,
                        R"({"userCount":77,"rooms":[{"id":3,"name":"New","users":9}],"extraRooms":[]})"));
    EXPECT_EQ(Rooms->TotalCcu(), 77);
    EXPECT_EQ(Rooms->GetRoomById(3)->Name, "New");
    EXPECT_NE(Rooms->GetRoomById(3)->FilterOptions, nullptr);
}

} // namespace
} // namespace Quadrel::Core::Testing
