/*
 * Checks how the list of invitable players and the queue of received invitations react to server
 * messages. The fixture registers the models the handlers work on and an eligibility rule based on
 * chips alone. List updates are filtered against friends and that rule before they replace the
 * room list, and invitations pass several conditions before they are queued.
 */
#include "HandlerTest.h"

#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/TableInvitation/IInvitePlayersService.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Takes players with at least 1000 chips, and asks nothing of the room.
class ChipFloorEligibility final : public IInvitePlayersService
{
public:
    void StartInvitableUserInterval(bool) override {}
    void CancelInvitableUserInterval() override {}
    bool IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t, std::int64_t maxChips) const override
    {
        // Kept so a test can see which limit the handler passed, though the rule itself ignores
        // it.
        LastMaxChips = maxChips;
        return userChips >= 1'000;
    }

    mutable std::int64_t LastMaxChips = 0;
};

class TableInvitationCommandsTest : public HandlerTest
{
protected:
    TableInvitationCommandsTest()
    {
        Services->Add<IInvitePlayersService>(Eligibility);
        Services->Add<InviteTablePlayers>(Invitable);
        Services->Add<InviteFromTableQueue>(Queue);
        Services->Add<VuredModel>(Vured);
        CurrentRoom->MaxChips = -1;
    }

    // Flattens the room list to short texts, so one comparison covers order, membership and the
    // invited mark.
    std::vector<std::string> RoomList()
    {
        std::vector<std::string> list;
        for (const InviteTablePlayer& player : Invitable->GetInvitationPlayers(InviteTableType::Room))
            list.push_back(Format("{0}{1}", player.Uid, player.IsInvited ? "*" : ""));
        return list;
    }

    std::shared_ptr<ChipFloorEligibility> Eligibility = New<ChipFloorEligibility>();
    std::shared_ptr<InviteTablePlayers> Invitable = New<InviteTablePlayers>();
    std::shared_ptr<InviteFromTableQueue> Queue = New<InviteFromTableQueue>();
    std::shared_ptr<VuredModel> Vured = New<VuredModel>(Prefs);
};

TEST_F(TableInvitationCommandsTest, TheRoomListLeavesOutFriendsAndIneligiblePlayersAndKeepsTheInvitedMark)
{
    ASSERT_TRUE(Receive(MessageText(
        MessageId::FriendsList, R"({"roster":{"online":{"5":{"uid":5,"chips":"1200","status":1}},"offline":{}}})")));
    // Marked before any list has arrived, so the mark has to be stored apart from the list and
    // applied when uid 7 turns up.
    Invitable->AddInvitedPlayers(7);
    int updates = 0;
    Invitable->OnInvitationPlayersUpdated.Add([&](InviteTableType type) {
        EXPECT_EQ(type, InviteTableType::Room);
        ++updates;
    });
    // Uid 5 is a friend from the roster above and uid 6 has 10 chips against the floor of 1000,
    // which leaves 7 and 8 in message order.
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate,
                        R"({"userList":[{"uid":5,"chips":5000},{"uid":6,"chips":10},)"
                        R"({"uid":7,"chips":2000,"name":"Seven"},{"uid":8,"chips":3000}]})"));
    EXPECT_THAT(RoomList(), ElementsAre("7*", "8"));
    EXPECT_EQ(Eligibility->LastMaxChips, -1);

    // A refused answer and one without a payload leave the list alone and raise no event, even
    // though the first carries an empty list. The accepted list after them holds just a friend and
    // so empties the room list, which makes two updates from four messages.
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate, R"({"resultCode":1,"userList":[]})"));
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate));
    EXPECT_THAT(RoomList(), ElementsAre("7*", "8"));
    Receive(MessageText(MessageId::RoomInvitableUserListUpdate, R"({"userList":[{"uid":5,"chips":5000}]})"));
    EXPECT_THAT(RoomList(), IsEmpty());
    EXPECT_EQ(updates, 2);
}

TEST_F(TableInvitationCommandsTest, AnInvitationIsQueuedWithItsPlayersUnlessTheUserTakesNoneNow)
{
    const std::string invitation = MessageText(
        MessageId::InvitedToTable, R"({"inviter":44,"gameCost":500,"gameSafe":9000,"isPlus":true,"maxPlayerCount":4,)"
                                   R"("players":[{"uid":44,"name":"Host","chips":7000,"level":3}]})");
    Receive(invitation);
    ASSERT_EQ(Queue->Count(), 1U);
    // Taking the entry out leaves the queue empty, which the final check relies on.
    const InviteFromTableModel queued = Queue->Take();
    EXPECT_EQ(queued.GameSafe, 9'000);
    EXPECT_TRUE(queued.IsPlus);
    ASSERT_EQ(queued.WaitingPlayers.size(), 1U);
    EXPECT_EQ(queued.WaitingPlayers[0].Name, "Host");
    // The message carries no image for the host, so the handler has to supply one.
    EXPECT_FALSE(queued.WaitingPlayers[0].Image.empty());

    // One obstacle at a time: the setting and the Vured flag are put back before the next message,
    // so neither can hide the effect of another. The block on 44 stays in force, which is why the
    // last two messages come from 45 and 46; they fail on the result code and on the absent player
    // list.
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
    EXPECT_TRUE(Queue->IsEmpty());
}

TEST_F(TableInvitationCommandsTest, AFloodOfInvitationsKeepsOnlyTheNewest)
{
    for (int inviter = 1; inviter <= 3000; ++inviter)
        Receive(
            MessageText(MessageId::InvitedToTable,
                        Format(R"({{"inviter":{0},"gameCost":500,"players":[{{"uid":{0},"name":"P"}}]}})", inviter)));
    ASSERT_EQ(Queue->Count(), InviteFromTableQueue::MaxQueued);
    // Inviters arrive as 1 to 3000 and the oldest are dropped, so the front of the queue is 3000 -
    // MaxQueued + 1. With a limit of 100, for example, that would be 2901. The cast keeps the
    // subtraction signed.
    EXPECT_EQ(Queue->Take().InviterUid, 3000 - static_cast<std::int64_t>(InviteFromTableQueue::MaxQueued) + 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
