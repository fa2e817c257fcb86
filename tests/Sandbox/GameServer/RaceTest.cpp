#include "PlayerBot.h"
#include "ServerFixture.h"

using namespace Sandbox;

namespace {

constexpr std::int64_t Guest = 1001;

} // namespace

class RaceTest : public ServerTest
{};

TEST_F(RaceTest, ARunStartsForItsFeeAndEachGameMovesItUpOrCostsALife)
{
    const auto client = SignIn(Guest);
    const std::int64_t chips = _accounts.Find(Guest)->Chips;
    client->Say(Json{{"command", MessageId::VedozoEnter}});
    const Json entry = Take(*client, MessageId::VedozoEnter);
    EXPECT_EQ(entry["userData"]["status"], 0);
    EXPECT_EQ(entry["treasure"]["step"], 5);
    EXPECT_GT(Take(*client, MessageId::VedozoStartAnnouncement)["remaining"].get<std::int64_t>(), 0);

    client->Say(Json{{"command", MessageId::VedozoMatchMake}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoMatchMake), "resultCode", 0), 1)
        << "no match before the run has started";

    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "C"}});
    const Json started = Take(*client, MessageId::VedozoStart);
    EXPECT_EQ(started["userData"]["status"], 1);
    EXPECT_EQ(started["userData"]["life"], 3);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000);
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "C"}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoStart), "resultCode", 0), 4);

    client->Say(Json{{"command", MessageId::VedozoMatchMake}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoMatchMake), "resultCode", 0), 0);
    EXPECT_EQ(Take(*client, MessageId::VedozoMatchMakeResult)["players"].size(), 1U) << "the opponent";
    EXPECT_EQ(Take(*client, MessageId::JoinGame)["gameType"], "T");
    ProtocolPlayer player(*client);
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Act();
            return client->Unread(MessageId::VedozoGameResult).has_value();
        },
        TimeSpan::FromMinutes(10)));
    const Json end = Take(*client, MessageId::VedozoGameResult);
    EXPECT_TRUE(client->All(MessageId::GameEnd).empty());
    const int result = end["gameResult"];
    const Json& run = end["userData"];
    if (result == 1)
        EXPECT_EQ(run["step"], 2);
    else if (result == 0)
        EXPECT_EQ(run["life"], 2);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000) << "a race game moves no chips";

    client->Say(Json{{"command", MessageId::VedozoAnnouncementStatistics}});
    EXPECT_EQ(Take(*client, MessageId::VedozoAnnouncementStatistics)["stats"]["jc"], 1);
}
