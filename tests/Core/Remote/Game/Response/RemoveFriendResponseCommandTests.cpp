/*
 * Checks that friend 5 stays when the removal is refused with code 2 and goes when the answer has
 * no code, which counts as success.
 */
#include "Core/Remote/Game/Response/RemoveFriendResponseCommand.h"

#include "FriendsCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(FriendsCommandsTest, ARemovalNeedsSuccess)
{
    HaveFriends();
    Receive(MessageText(MessageId::RemoveFriend, R"({"uid":5,"resultCode":2})"));
    EXPECT_EQ(FriendCount(), 2U);
    Receive(MessageText(MessageId::RemoveFriend, R"({"uid":5})"));
    EXPECT_EQ(FriendCount(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
