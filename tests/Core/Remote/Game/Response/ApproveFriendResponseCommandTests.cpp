/*
 * Checks both sides of a friend approval: the one that completes a request the user answered, and
 * the one that tells him how a friend answered his.
 */
#include "Core/Remote/Game/Response/ApproveFriendResponseCommand.h"

#include "FriendsCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(FriendsCommandsTest, AnApprovalAddsTheFriendWhoseRequestWasAnswered)
{
    HaveFriends();
    Friends->AddIncomingFriendRequest(std::make_shared<FriendModel>(FriendModel{.UserId = 31}));
    ASSERT_NE(Friends->GetIncomingLastFriendRequest(), nullptr);
    ASSERT_EQ(Friends->CurrentWaitingFriendUid(), 31);
    // The uid is the user's own, so friend 31 is known only from the waiting request. Approval
    // leads to a new friends list request and no popup.
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":1001})"));
    EXPECT_THAT(Requests->Take(), ElementsAre("FriendsList"));
    EXPECT_THAT(Popups->Popups, IsEmpty());

    // Approved by a friend already in the list: the popup, but no new list.
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":5,"name":"Five"})"));
    EXPECT_THAT(Requests->Take(), IsEmpty());
    // The deny flag still opens a popup, but with a Close button where the approval had Check.
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":44,"name":"Forty","deny":true})"));
    ASSERT_EQ(Popups->Popups.size(), 2U);
    EXPECT_EQ(Popups->Popups[0]->RightButton->Type, PopupButtonType::Check);
    EXPECT_EQ(Popups->Popups[1]->RightButton->Type, PopupButtonType::Close);
}

} // namespace
} // namespace Quadrel::Core::Testing
