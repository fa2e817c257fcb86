/*
 * Checks that a presence message moves a friend already in the list to the status it carries, and
 * that one for an unknown user id raises no update.
 */
#include "Core/Remote/Game/Response/FriendStatusResponseCommand.h"

#include "FriendsCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(FriendsCommandsTest, PresenceChangesOnlyAKnownFriend)
{
    HaveFriends();
    int updates = 0;
    Friends->OnFriendListUpdated().AddForEventLifetime([&](const FriendList&) { ++updates; });
    // HaveFriends loads ids 5 and 7, so nobody in the list has id 99.
    Receive(MessageText(MessageId::FriendStatus, R"({"uid":99,"status":3})"));
    EXPECT_EQ(updates, 0);
    Receive(MessageText(MessageId::FriendStatus, R"({"uid":7,"status":3})"));
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::PlayingGame).size(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
