/*
 * Checks that a room entry in progress is ended even by an answer that cannot be parsed.
 */
#include "Core/Remote/Game/Response/JoinRoomResponseCommand.h"

#include "RoomCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(RoomCommandsTest, AnEnterAnswerThatCannotBeReadStillEndsTheEnterAsRefused)
{
    Rooms->SetRooms({Platform::FromJson<RoomData>(R"({"id":3,"name":"Three","betSplit":[5]})").ToRoomModel(true)});
    CurrentRoom->PendingRoom = Rooms->GetRoomById(3);
    const Task<JoinRoomResult> entered = Rooms->JoinRoom(3);
    ASSERT_FALSE(entered.IsCompleted());
    // The JSON breaks off inside the array. The text must still count as applied, since the
    // waiting task completes only through this answer.
    EXPECT_TRUE(Receive(MessageText(MessageId::JoinRoom, R"({"msg":[})")));
    ASSERT_TRUE(entered.IsCompleted());
    EXPECT_EQ(entered.Result(), JoinRoomResult::GenericError);
    EXPECT_EQ(CurrentRoom->PendingRoom, nullptr);
    EXPECT_NE(CurrentRoom->Id, 3);
}

} // namespace
} // namespace Quadrel::Core::Testing
