/*
 * Checks that a complete friend list replaces the roster, while an incomplete or unreadable one
 * leaves it as it was.
 */
#include "Core/Remote/Game/Response/FriendsListResponseCommand.h"

#include "FriendsCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(FriendsCommandsTest, TheListTakesOfflineEntriesAsOfflineAndAnIncompleteListChangesNothing)
{
    HaveFriends();
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Online).size(), 1U);
    // ASSERT_EQ guards the next line, which indexes element 0. Friend 7 is expected here although
    // its entry carries status 1.
    ASSERT_EQ(Friends->GetFriendsByStatus(FriendStatus::Offline).size(), 1U);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Offline)[0]->UserId, 7);

    Receive(MessageText(MessageId::FriendsList, R"({"roster":{"online":{}}})"));
    Receive(
        MessageText(MessageId::FriendsList, R"({"roster":{"online":{"8":{"uid":8,"chips":"many"}},"offline":{}}})"));
    Receive(MessageText(MessageId::FriendsList));
    EXPECT_EQ(FriendCount(), 2U);

    // Empty sections are still a complete list, so the count drops from 2 to 0.
    Receive(MessageText(MessageId::FriendsList, R"({"roster":{"online":{},"offline":{}}})"));
    EXPECT_EQ(FriendCount(), 0U);
}

} // namespace
} // namespace Quadrel::Core::Testing
