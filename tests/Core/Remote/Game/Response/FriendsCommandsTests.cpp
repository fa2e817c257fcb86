/*
 * Feeds friend messages through Receive and checks the effect on the friend model, the popups and
 * the outgoing requests. HaveFriends loads one online and one offline friend and empties the
 * request log, so later checks see what their own messages caused. Messages build on each other
 * within a test, so their order matters.
 */
#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FriendsCommandsTest : public HandlerTest
{
protected:
    void HaveFriends()
    {
        // Friend 7 sits in the offline section yet carries status 1, the same as online friend 5,
        // so a test can tell which of the two decides.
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

TEST_F(FriendsCommandsTest, TheListTakesOfflineEntriesAsOfflineAndAnIncompleteListChangesNothing)
{
    HaveFriends();
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Online).size(), 1U);
    ASSERT_EQ(Friends->GetFriendsByStatus(FriendStatus::Offline).size(), 1U);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Offline)[0]->UserId, 7);

    // Three lists that must be ignored: one without its offline section, one whose chips are not a
    // number, and one with no payload. Friend 8 must not appear, so the count stays 2.
    Receive(MessageText(MessageId::FriendsList, R"({"roster":{"online":{}}})"));
    Receive(
        MessageText(MessageId::FriendsList, R"({"roster":{"online":{"8":{"uid":8,"chips":"many"}},"offline":{}}})"));
    Receive(MessageText(MessageId::FriendsList));
    EXPECT_EQ(FriendCount(), 2U);

    // Sections that are present but empty make a complete list, which replaces the roster: 2
    // friends become 0.
    Receive(MessageText(MessageId::FriendsList, R"({"roster":{"online":{},"offline":{}}})"));
    EXPECT_EQ(FriendCount(), 0U);
}

TEST_F(FriendsCommandsTest, PresenceChangesOnlyAKnownFriend)
{
    HaveFriends();
    int updates = 0;
    Friends->OnFriendListUpdated().Add([&](const FriendList&) { ++updates; });
    Receive(MessageText(MessageId::FriendStatus, R"({"uid":99,"status":3})"));
    EXPECT_EQ(updates, 0);
    Receive(MessageText(MessageId::FriendStatus, R"({"uid":7,"status":3})"));
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::PlayingGame).size(), 1U);
}

TEST_F(FriendsCommandsTest, ARequestToTheUserIsQueuedUnlessBlockedOrSwitchedOff)
{
    int incoming = 0;
    Friends->OnInComingFriendReceived().Add([&] { ++incoming; });
    Friends->UpdateBlockStatus("66", true);
    // These four are turned away for different reasons: a blocked sender, an fuid that is not the
    // user's 1001, a non-zero resultCode, and requests switched off in the settings.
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

TEST_F(FriendsCommandsTest, AnApprovalAddsTheFriendWhoseRequestWasAnswered)
{
    HaveFriends();
    Friends->AddIncomingFriendRequest(std::make_shared<FriendModel>(FriendModel{.UserId = 31}));
    ASSERT_NE(Friends->GetIncomingLastFriendRequest(), nullptr);
    ASSERT_EQ(Friends->CurrentWaitingFriendUid(), 31);
    // The uid is the user's own, so this confirms the answer to waiting friend 31: the list is
    // fetched again and no popup opens.
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":1001})"));
    EXPECT_THAT(Requests->Take(), ElementsAre("FriendsList"));
    EXPECT_THAT(Popups->Popups, IsEmpty());

    // Approved by a friend already in the list: the popup, but no new list.
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":5,"name":"Five"})"));
    EXPECT_THAT(Requests->Take(), IsEmpty());
    Receive(MessageText(MessageId::ApproveFriend, R"({"uid":44,"name":"Forty","deny":true})"));
    ASSERT_EQ(Popups->Popups.size(), 2U);
    // The approval comes first, with a Check button, and the denial second, with Close.
    EXPECT_EQ(Popups->Popups[0]->RightButton->Type, PopupButtonType::Check);
    EXPECT_EQ(Popups->Popups[1]->RightButton->Type, PopupButtonType::Close);
}

TEST_F(FriendsCommandsTest, ARemovalNeedsSuccess)
{
    HaveFriends();
    Receive(MessageText(MessageId::RemoveFriend, R"({"uid":5,"resultCode":2})"));
    EXPECT_EQ(FriendCount(), 2U);
    // A message without resultCode counts as success; the one with code 2 left both friends in
    // place.
    Receive(MessageText(MessageId::RemoveFriend, R"({"uid":5})"));
    EXPECT_EQ(FriendCount(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
