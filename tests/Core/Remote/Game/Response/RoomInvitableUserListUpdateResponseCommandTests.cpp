/*
 * Sends lists of players who can be invited to the room and checks who is left, who is marked as
 * invited and how often the update event fires. Friends and earlier invitations have to be set up
 * before the first list.
 */
#include "Core/Remote/Game/Response/RoomInvitableUserListUpdateResponseCommand.h"

#include "TableInvitationCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(TableInvitationCommandsTest, TheRoomListLeavesOutFriendsAndIneligiblePlayersAndKeepsTheInvitedMark)
{
    // Player 5 becomes a friend first; the room list leaves friends out however many chips they
    // have.
    ASSERT_TRUE(Receive(MessageText(
        MessageId::FriendsList, R"({"roster":{"online":{"5":{"uid":5,"chips":"1200","status":1}},"offline":{}}})")));
    Invitable->AddInvitedPlayers(7);
    int updates = 0;
    Invitable->OnInvitationPlayersUpdated.AddForEventLifetime([&](InviteTableType type) {
        EXPECT_EQ(type, InviteTableType::Room);
        ++updates;
    });
    // Of four players two remain: 5 is a friend, and 6 with 10 chips is not eligible. The star
    // marks 7 as already invited.
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate,
                        R"({"userList":[{"uid":5,"chips":5000},{"uid":6,"chips":10},)"
                        R"({"uid":7,"chips":2000,"name":"Seven"},{"uid":8,"chips":3000}]})"));
    EXPECT_THAT(RoomList(), ElementsAre("7*", "8"));
    EXPECT_EQ(Eligibility->LastMaxChips, -1);

    // A refused answer and one without a body change nothing and raise no update.
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate, R"({"resultCode":1,"userList":[]})"));
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate));
    EXPECT_THAT(RoomList(), ElementsAre("7*", "8"));
    // A list that holds only a friend is still a valid answer: it empties the room list and counts
    // as the second update.
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate, R"({"userList":[{"uid":5,"chips":5000}]})"));
    EXPECT_THAT(RoomList(), IsEmpty());
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace Quadrel::Core::Testing
