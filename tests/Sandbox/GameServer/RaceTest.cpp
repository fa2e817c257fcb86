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
    client->Say(Json{{"command", 4101}});
    const Json entry = Take(*client, 4101);
    EXPECT_EQ(entry["userData"]["status"], 0);
    EXPECT_EQ(entry["treasure"]["step"], 5);
    EXPECT_GT(Take(*client, 4116)["remaining"].get<std::int64_t>(), 0);

    client->Say(Json{{"command", 4104}});
    EXPECT_EQ(Wire::Int(Take(*client, 4104), "resultCode", 0), 1) << "no match before the run has started";

    client->Say(Json{{"command", 4102}, {"paymentType", "C"}});
    const Json started = Take(*client, 4102);
    EXPECT_EQ(started["userData"]["status"], 1);
    EXPECT_EQ(started["userData"]["life"], 3);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000);
    client->Say(Json{{"command", 4102}, {"paymentType", "C"}});
    EXPECT_EQ(Wire::Int(Take(*client, 4102), "resultCode", 0), 4);

    client->Say(Json{{"command", 4104}});
    EXPECT_EQ(Wire::Int(Take(*client, 4104), "resultCode", 0), 0);
    EXPECT_EQ(Take(*client, 4105)["players"].size(), 1U) << "the opponent";
    EXPECT_EQ(Take(*client, 1002)["gameType"], "T");
    ProtocolPlayer player(*client);
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Act();
            return client->Unread(4115).has_value();
        },
        TimeSpan::FromMinutes(10)));
    const Json end = Take(*client, 4115);
    EXPECT_TRUE(client->All(2007).empty());
    const int result = end["gameResult"];
    const Json& run = end["userData"];
    if (result == 1)
        EXPECT_EQ(run["step"], 2);
    else if (result == 0)
        EXPECT_EQ(run["life"], 2);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000) << "a race game moves no chips";

    client->Say(Json{{"command", 4121}});
    EXPECT_EQ(Take(*client, 4121)["stats"]["jc"], 1);
}
