/*
 * Passes friend messages as raw JSON through Receive and checks the friend list, the events, the
 * requests sent and the popups that follow. Tests that need known friends first call HaveFriends,
 * which lists user 5 as online and user 7 as offline, and their expected counts build on those
 * two. User 1001 is the signed-in user.
 */
#include "HandlerTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FriendsCommandsTest : public HandlerTest
{
protected:
    // User 7 is listed under offline but carries status 1, so the list has to decide his status,
    // not the number.
    void HaveFriends()
    {
        ASSERT_TRUE(Receive(R"({"command":1081,"roster":{"online":{"5":{"uid":5,"chips":"1200","status":1}},)"
                            R"("offline":{"7":{"uid":7,"chips":"3","status":1}}}})"));
        // Empties the recorded requests, so that a later Take() shows only what the test itself
        // caused.
        Requests->Take();
    }

    // Adds up the friends of each status, so a friend who merely changes status does not alter the
    // count.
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

    // None of these three may replace the list: the first has no offline part, the second has
    // chips that are not a number, the third has no roster.
    Receive(R"({"command":1081,"roster":{"online":{}}})");
    Receive(R"({"command":1081,"roster":{"online":{"8":{"uid":8,"chips":"many"}},"offline":{}}})");
    Receive(R"({"command":1081})");
    EXPECT_EQ(FriendCount(), 2U);

    // Both parts are present here, so this is a complete list of nobody and does clear the
    // friends.
    Receive(R"({"command":1081,"roster":{"online":{},"offline":{}}})");
    EXPECT_EQ(FriendCount(), 0U);
}

TEST_F(FriendsCommandsTest, PresenceChangesOnlyAKnownFriend)
{
    HaveFriends();
    int updates = 0;
    Friends->OnFriendListUpdated().Add([&](const FriendList&) { ++updates; });
    // User 99 is not in the list, so the update event must stay silent. The next message moves
    // user 7 from Offline to PlayingGame with status 3.
    Receive(R"({"command":3005,"uid":99,"status":3})");
    EXPECT_EQ(updates, 0);
    Receive(R"({"command":3005,"uid":7,"status":3})");
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::PlayingGame).size(), 1U);
}

TEST_F(FriendsCommandsTest, ARequestToTheUserIsQueuedUnlessBlockedOrSwitchedOff)
{
    int incoming = 0;
    Friends->OnInComingFriendReceived().Add([&] { ++incoming; });
    // Each of the next four messages has its own reason to be dropped: 66 is blocked, the second
    // has the user as the asker, the third carries a failure code, and the fourth comes while
    // requests are switched off.
    Friends->UpdateBlockStatus("66", true);
    Receive(R"({"command":1027,"fuid":1001,"uid":66,"name":"Blocked"})");
    Receive(R"({"command":1027,"fuid":42,"uid":1001})");
    Receive(R"({"command":1027,"resultCode":1,"fuid":1001,"uid":67})");
    Settings->IsFriendRequestActive = false;
    Receive(R"({"command":1027,"fuid":1001,"uid":68})");
    EXPECT_EQ(incoming, 0);
    Settings->IsFriendRequestActive = true;
    Receive(R"({"command":1027,"fuid":1001,"uid":69,"name":"Asker","chips":10})");
    EXPECT_EQ(incoming, 1);
}

TEST_F(FriendsCommandsTest, AnApprovalAddsTheFriendWhoseRequestWasAnswered)
{
    HaveFriends();
    Friends->AddIncomingFriendRequest(std::make_shared<FriendModel>(FriendModel{.UserId = 31}));
    ASSERT_NE(Friends->GetIncomingLastFriendRequest(), nullptr);
    ASSERT_EQ(Friends->CurrentWaitingFriendUid(), 31);
    // The message names only the user himself, so the friend concerned has to come from the
    // waiting request of user 31. The new friend shows up as a fresh list request and no popup.
    Receive(R"({"command":1028,"uid":1001})");
    EXPECT_THAT(Requests->Take(), ElementsAre("1081"));
    EXPECT_THAT(Popups->Popups, IsEmpty());

    // Approved by a friend already in the list: the popup, but no new list.
    Receive(R"({"command":1028,"uid":5,"name":"Five"})");
    EXPECT_THAT(Requests->Take(), IsEmpty());
    Receive(R"({"command":1028,"uid":44,"name":"Forty","deny":true})");
    ASSERT_EQ(Popups->Popups.size(), 2U);
    EXPECT_EQ(Popups->Popups[0]->RightButton->Type, PopupButtonType::Check);
    EXPECT_EQ(Popups->Popups[1]->RightButton->Type, PopupButtonType::Close);
}

TEST_F(FriendsCommandsTest, ARemovalNeedsSuccess)
{
    HaveFriends();
    // Code 2 keeps both friends. The next message has no code, which counts as success, and takes
    // the count from 2 to 1.
    Receive(R"({"command":1029,"uid":5,"resultCode":2})");
    EXPECT_EQ(FriendCount(), 2U);
    Receive(R"({"command":1029,"uid":5})");
    EXPECT_EQ(FriendCount(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
