/*
 * Checks which table invitations enter the queue, what a queued one carries and how many the queue
 * holds. The tests send invitation text through Receive and look at Queue, while settings, friends
 * and the user's context decide whether it is taken.
 */
#include "Core/Remote/Game/Response/InvitedToTableResponseCommand.h"

#include "TableInvitationCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::IsEmpty;

TEST_F(TableInvitationCommandsTest, AnInvitationIsQueuedWithItsPlayersUnlessTheUserTakesNoneNow)
{
    const std::string invitation = MessageText(
        MessageId::InvitedToTable, R"({"inviter":44,"gameCost":500,"gameSafe":9000,"isPlus":true,"maxPlayerCount":4,)"
                                   R"("players":[{"uid":44,"name":"Host","chips":7000,"level":3}]})");
    Receive(invitation);
    ASSERT_EQ(Queue->Count(), 1U);
    const InviteFromTableModel queued = Queue->Take();
    EXPECT_EQ(queued.GameSafe, 9'000);
    EXPECT_TRUE(queued.IsPlus);
    ASSERT_EQ(queued.WaitingPlayers.size(), 1U);
    EXPECT_EQ(queued.WaitingPlayers[0].Name, "Host");
    // The text has no picture for the host, so this one was filled in on the way to the queue.
    EXPECT_FALSE(queued.WaitingPlayers[0].Image.empty());

    // Take has emptied the queue, and from here each message has one reason to be turned away.
    // Every condition is undone before the next, and inviters 45 and 46 differ from the blocked
    // 44, so no refusal hides another.
    Settings->IsInvitationActive = false;
    Receive(invitation);
    Settings->IsInvitationActive = true;
    Vured->IsActive = true;
    Receive(invitation);
    Vured->IsActive = false;
    Friends->UpdateBlockStatus("44", true);
    Receive(invitation);
    Receive(MessageText(MessageId::InvitedToTable, R"({"resultCode":2,"inviter":45,"players":[]})"));
    Receive(MessageText(MessageId::InvitedToTable, R"({"inviter":46})"));
    Friends->UpdateBlockStatus("44", false);
    User->CurrentContext = ContextType::Game;
    Receive(invitation);
    EXPECT_TRUE(Queue->IsEmpty()) << "an invitation to a player at a table is not kept for the lobby";

    // One that comes while the sign-in is still bringing up the lobby waits for it.
    User->CurrentContext = ContextType::Login;
    Receive(invitation);
    EXPECT_EQ(Queue->Count(), 1U);
}

TEST_F(TableInvitationCommandsTest, AFloodOfInvitationsKeepsOnlyTheNewest)
{
    for (int inviter = 1; inviter <= 3000; ++inviter)
        Receive(
            MessageText(MessageId::InvitedToTable,
                        Format(R"({{"inviter":{0},"gameCost":500,"players":[{{"uid":{0},"name":"P"}}]}})", inviter)));
    ASSERT_EQ(Queue->Count(), InviteFromTableQueue::MaxQueued);
    // The oldest entries give way and Take returns the oldest one left. With a limit of 100,
    // inviters 2901 to 3000 would remain and 2901 come first.
    EXPECT_EQ(Queue->Take().InviterUid, 3000 - static_cast<std::int64_t>(InviteFromTableQueue::MaxQueued) + 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
