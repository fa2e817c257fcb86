/*
 * These tests steer the server through its control object and watch the effect from a scripted
 * client. Each test starts with one client already signed in, which is why the log of received
 * messages opens with its sign-in. Refusals, drops and delays are set per message id before the
 * client speaks, while pushes, cuts and forced endings act on a user's id. Time passes only when a
 * test advances it.
 */
#include "ServerFixture.h"

#include "Support/MessageText.h"
#include "sandbox/GameServer/Play/Table.h"

using namespace Sandbox;
using Quadrel::Core::MessageText;

namespace {

constexpr std::int64_t Guest = 1001;

} // namespace

class ControlTest : public ServerTest
{
protected:
    // Member initialisers run once the ServerTest base is built and before SetUp, so SignIn can
    // rely only on what the base constructor has prepared.
    std::shared_ptr<ScriptedClient> _client = SignIn(Guest);
};

TEST_F(ControlTest, RefusesTheNextRequestsWithTheCodeGiven)
{
    // Code 7 is given twice, and the third request gets the normal answer, which carries no
    // resultCode.
    _server->Control().Refuse(MessageId::GetChips, 7, 2);
    for (int time = 0; time < 3; ++time)
        _client->Say(Json{{"command", MessageId::GetChips}, {"hardget", true}});
    const std::vector<Json> replies = _client->All(MessageId::GetChips);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0]["resultCode"], 7);
    EXPECT_EQ(replies[1]["resultCode"], 7);
    EXPECT_FALSE(replies[2].contains("resultCode"));
    EXPECT_EQ(replies[2]["chips"], 10'000);
}

TEST_F(ControlTest, DropsAndDelaysReplies)
{
    // Without a count, one message is dropped: of the two pings, a single reply comes back.
    _server->Control().Drop(MessageId::Ping);
    _client->Say(Json{{"command", MessageId::Ping}});
    _client->Say(Json{{"command", MessageId::Ping}});
    EXPECT_EQ(_client->All(MessageId::Ping).size(), 1u);

    _server->Control().Delay(MessageId::GetRooms, TimeSpan::FromSeconds(2));
    _client->Say(Json{{"command", MessageId::GetRooms}});
    _client->Say(Json{{"command", MessageId::GetChips}, {"hardget", true}});
    EXPECT_TRUE(_client->All(MessageId::GetRooms).empty());
    EXPECT_EQ(_client->All(MessageId::GetChips).size(), 1u) << "only the delayed id waits";
    // 1.9 s is just short of the two-second delay, and the next 0.2 s takes the clock past it.
    AdvanceSeconds(1.9);
    EXPECT_TRUE(_client->All(MessageId::GetRooms).empty());
    AdvanceSeconds(0.2);
    EXPECT_EQ(_client->All(MessageId::GetRooms).size(), 1u);
    // With the delay cleared, the next reply arrives without the clock moving.
    _server->Control().ClearDelay(MessageId::GetRooms);
    _client->Say(Json{{"command", MessageId::GetRooms}});
    EXPECT_EQ(_client->All(MessageId::GetRooms).size(), 2u);
}

TEST_F(ControlTest, PushesAnyTextCutsTheLinkAndListsWhatArrived)
{
    // Pushed text goes out exactly as given, whether or not it is JSON, so the client's last two
    // texts must match it character for character.
    _server->Control().Push(Guest, MessageText(MessageId::Maintenance, "{\"remainingSeconds\":60}"));
    _server->Control().Push(Guest, "not even json");
    EXPECT_EQ(_client->Texts.at(_client->Texts.size() - 2),
              MessageText(MessageId::Maintenance, "{\"remainingSeconds\":60}"));
    EXPECT_EQ(_client->Texts.back(), "not even json");

    _client->Say(Json{{"command", MessageId::RoomCardInfo}});
    _client->SayText("garbage");
    const std::deque<ServerControl::Received>& log = _server->Control().Log();
    // The entries are the sign-in, the room card request and the garbage; pushes are not among
    // them because the log holds what arrives. The size is asserted first, as the indexing below
    // would otherwise run past the end.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].Command, MessageId::Authenticate);
    EXPECT_EQ(log[0].Uid, 0) << "not yet signed in";
    EXPECT_EQ(log[1].Command, MessageId::RoomCardInfo);
    EXPECT_EQ(log[1].Uid, Guest);
    // Text that cannot be parsed is still logged, and is recognised by its raw text.
    EXPECT_EQ(log[2].Text, "garbage");
    EXPECT_EQ(_server->Control().ReceivedWith(MessageId::RoomCardInfo).size(), 1u);

    _server->Control().Cut(Guest);
    EXPECT_TRUE(_client->Closed);
    _client->Say(Json{{"command", MessageId::Ping}});
    EXPECT_TRUE(_client->All(MessageId::Ping).empty()) << "a cut link is heard no more";
}

TEST_F(ControlTest, EndsTheHandInPlayWithTheOutcomeAskedOnlyOnTheMatchingTurn)
{
    _client->Say(Json{{"command", MessageId::QuickPlay}});
    Take(*_client, MessageId::GameStart);
    const Table* table = _server->TableOf(Guest);
    ASSERT_TRUE(table);
    // Bots play at once, so the turn is the user's whenever the loop is at rest.
    ASSERT_TRUE(RunUntil([&] { return table->CurrentHand()->Turn() == *table->SeatOf(Guest); }));
    // Win needs the user's turn and Lose needs someone else's. The refused call must leave the
    // hand as it was, because Win is expected to succeed right after it.
    EXPECT_FALSE(_server->Control().Lose(Guest)) << "another player cannot finish on the user's turn";
    ASSERT_TRUE(_server->Control().Win(Guest));
    const Json won = Take(*_client, MessageId::GameEnd);
    // The user signs in with 10,000 chips, so a larger balance shows that the pot outweighed the
    // stake paid.
    EXPECT_GT(won["balance"].get<std::int64_t>(), 10'000) << "the pot went to the user";
    // The finished hand is still the table's current one here, so its tiles can be counted after
    // the end.
    EXPECT_TRUE(table->CurrentHand()->TilesAccountedFor());
    EXPECT_FALSE(_server->Control().Win(Guest)) << "the hand is over";
    EXPECT_FALSE(_server->Control().Win(1002)) << "nobody of that id sits anywhere";
}
