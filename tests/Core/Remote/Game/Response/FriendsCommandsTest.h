/*
 * Loads a two-friend roster and counts friends over the whole status range, for the friend tests
 * that share this fixture.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {

// Stands outside an unnamed namespace because googletest requires the tests of one suite to use
// the same fixture class, and more than one source file adds to this suite.
class FriendsCommandsTest : public HandlerTest
{
protected:
    void HaveFriends()
    {
        ASSERT_TRUE(Receive(MessageText(MessageId::FriendsList,
                                        R"({"roster":{"online":{"5":{"uid":5,"chips":"1200","status":1}},)"
                                        R"("offline":{"7":{"uid":7,"chips":"3","status":1}}}})")));
        Requests->Take();
    }

    std::size_t FriendCount() const
    {
        std::size_t count = 0;
        for (const FriendStatus status : Runtime::EnumValues<FriendStatus>())
            count += Friends->GetFriendsByStatus(status).size();
        return count;
    }
};

} // namespace Quadrel::Core::Testing
