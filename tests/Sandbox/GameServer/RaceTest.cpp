/*
 * Takes race runs through their messages: entering, paying, playing a match, buying offers and
 * collecting prizes. Requests and replies go through a signed-in client, and the chips and tickets
 * in the account store show what was really charged or paid. A run has to be entered and started
 * before a match can be made. The later tests set the race's StartState to begin in the middle of
 * a run. Much of the checking sends a request twice, since the second must be refused and must
 * move nothing.
 */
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
    // Kept from before the entry, so that every later check of the chips measures against the same
    // start.
    const std::int64_t chips = _accounts.Find(Guest)->Chips;
    client->Say(Json{{"command", MessageId::VedozoEnter}});
    const Json entry = Take(*client, MessageId::VedozoEnter);
    EXPECT_EQ(entry["userData"]["status"], 0);
    EXPECT_EQ(entry["treasure"]["step"], 5);
    EXPECT_GT(Take(*client, MessageId::VedozoStartAnnouncement)["remaining"].get<std::int64_t>(), 0);

    client->Say(Json{{"command", MessageId::VedozoMatchMake}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoMatchMake), "resultCode", 0), 1)
        << "no match before the run has started";

    // Payment type C takes the fee of 1,000 from the chips; T, used in the tests below, takes
    // tickets.
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "C"}});
    const Json started = Take(*client, MessageId::VedozoStart);
    EXPECT_EQ(started["userData"]["status"], 1);
    EXPECT_EQ(started["userData"]["life"], 3);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000);
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "C"}});
    // The run is already going, so a second start gets code 4. The check of the chips at the end
    // of the test shows that it cost nothing.
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoStart), "resultCode", 0), 4);

    client->Say(Json{{"command", MessageId::VedozoMatchMake}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoMatchMake), "resultCode", 0), 0);
    EXPECT_EQ(Take(*client, MessageId::VedozoMatchMakeResult)["players"].size(), 1U) << "the opponent";
    const Json joined = Take(*client, MessageId::JoinGame);
    EXPECT_EQ(joined["gameType"], "T");
    std::int64_t opponentExperience = 0;
    // The opponent's experience is noted before play, because the result message shows it with the
    // gain already added.
    for (const Json& seated : joined["players"])
        if (seated["uid"] != Guest) {
            EXPECT_GT(seated["chips"].get<std::int64_t>(), 0) << "the opponent's seat shows a balance";
            opponentExperience = seated["totalExp"];
        }
    ProtocolPlayer player(*client);
    // The player moves each time the condition is checked, until the race result arrives. Unread
    // leaves that message in place for the Take that follows.
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Act();
            return client->Unread(MessageId::VedozoGameResult).has_value();
        },
        TimeSpan::FromMinutes(10)));
    const Json end = Take(*client, MessageId::VedozoGameResult);
    // A race game closes with its own result message, and the ordinary GameEnd must not be sent as
    // well.
    EXPECT_TRUE(client->All(MessageId::GameEnd).empty());
    const int result = end["gameResult"];
    const Json& run = end["userData"];
    // Result 1 is a win and moves the run to step 2; 0 is a loss and takes the lives from 3 to 2.
    // The seed and the play decide which one comes, so the test accepts both.
    if (result == 1)
        EXPECT_EQ(run["step"], 2);
    else if (result == 0)
        EXPECT_EQ(run["life"], 2);
    // With result 2 nobody won or lost, so there are no two sides to compare.
    if (result != 2) {
        // Each side's experience is its own, so that the result shows each player's gain.
        const bool won = result == 1;
        EXPECT_EQ(end[won ? "winnerExperience" : "loserExperience"]["totalExp"],
                  _accounts.Find(Guest)->TotalExperience);
        // The winner gains 20 and the loser 5. If the opponent sat down with 300 and the guest
        // won, the loser's total must be 305; had the guest lost, the winner's would be 320.
        EXPECT_EQ(end[won ? "loserExperience" : "winnerExperience"]["totalExp"], opponentExperience + (won ? 5 : 20));
    }
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips - 1'000) << "a race game moves no chips";

    client->Say(Json{{"command", MessageId::VedozoAnnouncementStatistics}});
    EXPECT_EQ(Take(*client, MessageId::VedozoAnnouncementStatistics)["stats"]["jc"], 1);
}

TEST_F(RaceTest, TicketsPayTheEntryOnceAndTooFewAreRefused)
{
    // One ticket short of the price of five, to test the limit from just below; the same request
    // passes further down with exactly five.
    _accounts.Update(Guest, [](Account& account) { account.Tickets = 4; });
    const auto client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::VedozoEnter}});
    Take(*client, MessageId::VedozoEnter);
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "T"}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoStart), "resultCode", 0), 3) << "five tickets are asked";
    _accounts.Update(Guest, [](Account& account) { account.Tickets = 5; });
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "T"}});
    EXPECT_EQ(Take(*client, MessageId::VedozoStart)["userData"]["status"], 1);
    client->Say(Json{{"command", MessageId::VedozoStart}, {"paymentType", "T"}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VedozoStart), "resultCode", 0), 4);
    EXPECT_EQ(_accounts.Find(Guest)->Tickets, 0) << "charged once";
}

TEST_F(RaceTest, EachOfferIsSoldOnceAndTheRunOutlivesTheConnection)
{
    // Set before the guest enters, so that the run begins with its offers already open.
    _server->Race().StartState = "offers";
    _accounts.Update(Guest, [](Account& account) { account.Tickets = 20; });
    auto client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::VedozoEnter}});
    const Json entry = Take(*client, MessageId::VedozoEnter);
    ASSERT_TRUE(entry["userData"].contains("insurance"));
    ASSERT_TRUE(entry["userData"].contains("checkpoint"));
    ASSERT_TRUE(entry["userData"].contains("feelingLucky"));
    // Pays for one offer with tickets and hands back the whole reply, since the callers check
    // different fields of it.
    const auto buy = [&](const char* option) {
        client->Say(Json{{"command", MessageId::VedozoBuyOptions}, {"option", option}, {"paymentType", "T"}});
        return Take(*client, MessageId::VedozoBuyOptions);
    };
    EXPECT_EQ(Wire::Int(buy("insurance"), "resultCode", 0), 0);
    EXPECT_EQ(Wire::Int(buy("insurance"), "resultCode", 0), 2) << "a purchase sent again is not sold again";
    // The doubled prize: the multiplier of 2 that is read back below, on the 50,000 that the last
    // test sees paid out.
    EXPECT_EQ(buy("feelingLucky")["finalPrize"], 100'000);
    // The two purchases cost 2 and 5 tickets, which leaves 13. The repeated one in between must
    // not show up here.
    EXPECT_EQ(_accounts.Find(Guest)->Tickets, 20 - 2 - 5);

    // A new connection, as after a drop, finds the run as it was.
    client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::VedozoUserStatus}});
    const Json run = Take(*client, MessageId::VedozoUserStatus)["userData"];
    EXPECT_EQ(run["purchasedOptions"]["insurance"]["step"], 3);
    EXPECT_EQ(run["purchasedOptions"]["feelingLucky"]["multiplier"], 2);
    EXPECT_TRUE(run.contains("checkpoint")) << "the offer not answered stands";
    // The request spells the option checkPoint, while the run data uses the key checkpoint.
    client->Say(Json{{"command", MessageId::VedozoBuyOptionsCancel}, {"option", "checkPoint"}});
    EXPECT_FALSE(Take(*client, MessageId::VedozoBuyOptionsCancel)["userData"].contains("checkpoint"));
}

TEST_F(RaceTest, AStepPrizeAndTheFinalPrizeArePaidOnce)
{
    _server->Race().StartState = "chest-choice";
    const auto client = SignIn(Guest);
    const std::int64_t chips = _accounts.Find(Guest)->Chips;
    client->Say(Json{{"command", MessageId::VedozoMiniPrize}, {"type", "addToFinal"}});
    const Json added = Take(*client, MessageId::VedozoMiniPrize)["userData"];
    // The step prize of 8,000 goes on top of the 50,000 instead of being paid out now.
    EXPECT_EQ(added["finalPrize"][0]["amount"], 58'000);
    EXPECT_EQ(added["purchasedOptions"]["miniPrize"][0]["step"], 3);
    // The same prize, now asked for in chips: the choice is already made, so this must be refused,
    // and the balance below must be the one from the start.
    client->Say(Json{{"command", MessageId::VedozoMiniPrize}, {"type", "instant"}});
    EXPECT_NE(Wire::Int(Take(*client, MessageId::VedozoMiniPrize), "resultCode", 0), 0);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, chips);

    _server->Race().StartState = "top";
    // Uses a second account because the guest already has a run, and a run is kept by the server;
    // the new start state needs a player without one.
    const std::int64_t other = 1002;
    const auto winner = SignIn(other);
    const std::int64_t before = _accounts.Find(other)->Chips;
    winner->Say(Json{{"command", MessageId::VedozoFinalPrize}});
    EXPECT_EQ(Take(*winner, MessageId::VedozoFinalPrize)["userData"]["status"], 6);
    winner->Say(Json{{"command", MessageId::VedozoFinalPrize}});
    EXPECT_NE(Wire::Int(Take(*winner, MessageId::VedozoFinalPrize), "resultCode", 0), 0);
    // Exactly one prize of 50,000, although it was asked for twice.
    EXPECT_EQ(_accounts.Find(other)->Chips, before + 50'000);
}
