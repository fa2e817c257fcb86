/*
 * Checks the outcomes of an add-friend message: a request to the user raises the incoming event, a
 * refusal of his own request opens a popup, and his accepted request stays silent.
 */
#include "Core/Remote/Game/Response/AddFriendResponseCommand.h"

#include "Core/Utils/Util.h"
#include "FriendsCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(FriendsCommandsTest, ARequestToTheUserIsQueuedUnlessBlockedOrSwitchedOff)
{
    int incoming = 0;
    Friends->OnInComingFriendReceived().AddForEventLifetime([&] { ++incoming; });
    // The next four messages each fail for one reason: a blocked asker, the user as the asker, a
    // failure code, and requests switched off. Only the asker 69 passes them all and raises the
    // event.
    Friends->UpdateBlockStatus("66", true);
    Receive(MessageText(MessageId::AddFriend, R"({"fuid":1001,"uid":66,"name":"Blocked"})"));
    Receive(MessageText(MessageId::AddFriend, R"({"fuid":42,"uid":1001})"));
    Receive(MessageText(MessageId::AddFriend, R"({"resultCode":1,"fuid":1001,"uid":67})"));
    Settings->IsFriendRequestActive = false;
    Receive(MessageText(MessageId::AddFriend, R"({"fuid":1001,"uid":68})"));
    EXPECT_EQ(incoming, 0);
    Settings->IsFriendRequestActive = true;
    Receive(MessageText(MessageId::AddFriend, R"({"fuid":1001,"uid":69,"name":"Asker","chips":10})"));
    EXPECT_EQ(incoming, 1);
}

TEST_F(FriendsCommandsTest, ARefusedRequestOfTheUserTellsHimThatItDidNotGo)
{
    ASSERT_TRUE(Popups->Popups.empty());
    // This refusal carries a code but no ids, and the popup must still appear.
    Receive(MessageText(MessageId::AddFriend, R"({"resultCode":1})"));
    ASSERT_EQ(Popups->Popups.size(), 1U);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("friend_request_failed"));
    // A request that went through says nothing.
    Receive(MessageText(MessageId::AddFriend, R"({"fuid":77,"uid":1001})"));
    EXPECT_EQ(Popups->Popups.size(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
