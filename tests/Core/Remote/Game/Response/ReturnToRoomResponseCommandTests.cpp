/*
 * Sends the user back from a table to the room and checks the balance, the cleared table and the
 * event.
 */
#include "Core/Remote/Game/Response/ReturnToRoomResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::IsEmpty;

TEST_F(TableEntryCommandsTest, BackToTheRoomTheUserKeepsTheSeatsChipsAndTheTableIsGone)
{
    SitAtTable(2);
    // The seat gets a sum of its own, so finding 7,777 in the user model proves that it was taken
    // from the seat.
    Game->GetPlayers()[0]->Chips = 7'777;
    int returned = 0;
    Game->OnReturnToRoom.AddForEventLifetime([&] { ++returned; });
    Receive(MessageText(MessageId::ReturnToRoom, R"({"room":1})"));
    EXPECT_EQ(User->Chips(), 7'777);
    EXPECT_THAT(Game->GetPlayers(), IsEmpty());
    // -1 stands for no table.
    EXPECT_EQ(Game->CurrentTableId, -1);
    EXPECT_EQ(returned, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
