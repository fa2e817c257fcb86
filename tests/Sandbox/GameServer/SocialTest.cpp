/*
 * Checks what players do around the game: friendships, profiles, leaderboards, the timed chest,
 * the timed mode, invitations and gifts, and how the gift and achievement catalogues are read.
 * Most tests sign in one or two of the fixture's accounts, send a request and compare the reply
 * with the account store, which the test and the server share. Balances can therefore be set up
 * before a request and checked after it without another message. Refusals are recognised by a
 * resultCode other than 0 in the reply, which carries the same command id as a success would. The
 * catalogue tests need no server and call the parsers directly.
 */
#include "PlayerBot.h"
#include "ServerFixture.h"
#include "sandbox/State/Weeks.h"

#include <array>

using namespace Sandbox;

namespace {

constexpr std::int64_t Guest = 1001;
constexpr std::int64_t Other = 1002;

} // namespace

class SocialTest : public ServerTest
{};

TEST_F(SocialTest, FriendRequestsBecomeFriendsOnBothSides)
{
    const auto asker = SignIn(Guest);
    const auto asked = SignIn(Other);
    asker->Say(Json{{"command", MessageId::AddFriend}, {"uid", Other}});
    const Json request = Take(*asked, MessageId::AddFriend);
    EXPECT_EQ(request["fuid"], Other);
    EXPECT_EQ(request["uid"], Guest);
    // The asker gets a copy of the request too, so both sides hear of it under the same command
    // id.
    EXPECT_EQ(Take(*asker, MessageId::AddFriend)["fuid"], Other);

    asked->Say(Json{{"command", MessageId::ApproveFriend}, {"uid", Guest}});
    EXPECT_FALSE(Take(*asker, MessageId::ApproveFriend)["deny"]);
    // Each side is told about the other's view of the answer: on the approver's own connection the
    // uid is that of the approver, not of the asker.
    EXPECT_EQ(Take(*asked, MessageId::ApproveFriend)["uid"], Other);
    asker->Say(Json{{"command", MessageId::FriendsList}});
    const Json roster = Take(*asker, MessageId::FriendsList)["roster"];
    ASSERT_TRUE(roster["online"].contains(std::to_string(Other)));
    EXPECT_EQ(roster["online"][std::to_string(Other)]["chips"], "10000") << "chips travel as text here";
    // An answer to a request never made changes nothing.
    asked->Say(Json{{"command", MessageId::ApproveFriend}, {"uid", 1003}});
    EXPECT_NE(Wire::Int(Take(*asked, MessageId::ApproveFriend), "resultCode", 0), 0);

    asked->Say(Json{{"command", MessageId::RemoveFriend}, {"uid", Guest}});
    EXPECT_EQ(Take(*asked, MessageId::RemoveFriend)["uid"], Guest);
    // The removal is asked for by one side, yet the friend's list is checked: a friendship has to
    // disappear from both accounts.
    EXPECT_TRUE(_accounts.Find(Guest)->Friends.empty());
}

TEST_F(SocialTest, TheFriendListTellsHowLongAgoAnOfflineFriendLeft)
{
    const auto asker = SignIn(Guest);
    const auto asked = SignIn(Other);
    asker->Say(Json{{"command", MessageId::AddFriend}, {"uid", Other}});
    Take(*asked, MessageId::AddFriend);
    asked->Say(Json{{"command", MessageId::ApproveFriend}, {"uid", Guest}});
    Take(*asker, MessageId::ApproveFriend);

    // The friend has to leave before the clock moves, because the age is counted from that moment.
    _server->Disconnect(asked);
    AdvanceSeconds(180);
    asker->Say(Json{{"command", MessageId::FriendsList}});
    const Json roster = Take(*asker, MessageId::FriendsList)["roster"];
    ASSERT_TRUE(roster["offline"].contains(std::to_string(Other))) << roster.dump();
    // An age in milliseconds, as the client reads it, not the moment itself.
    const std::int64_t age = roster["offline"][std::to_string(Other)]["lastSeenTime"];
    // The lower bound is the 180 seconds stepped above. The upper one leaves ten seconds for the
    // frames that Take may run before the reply comes.
    EXPECT_GE(age, 180'000);
    EXPECT_LT(age, 190'000);
}

TEST_F(SocialTest, ProfilesAndLeaderboards)
{
    // Find gives the stored account and the change is made on a copy, so nothing counts until
    // Save. With 50,000 chips against the 10,000 of the other two accounts, this user must come
    // first on the leaderboard.
    Account rich = *_accounts.Find(Other);
    rich.Chips = 50'000;
    _accounts.Save(rich);
    const auto client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::FetchUserProfile}, {"uid", std::to_string(Other)}});
    const Json profile = Take(*client, MessageId::FetchUserProfile);
    EXPECT_EQ(profile["uid"], Other);
    EXPECT_EQ(profile["chips"], 50'000);
    EXPECT_TRUE(profile["experience"].contains("requiredExp"));
    EXPECT_EQ(profile["experience"]["chipPrize"], 1'000) << "what the next level pays";
    // The uid travels as text here. "12x" begins with digits, so a reader that stopped at the
    // first other character would take it for 12; the whole text has to be a number.
    client->Say(Json{{"command", MessageId::FetchUserProfile}, {"uid", "12x"}});
    EXPECT_NE(Wire::Int(Take(*client, MessageId::FetchUserProfile), "resultCode", 0), 0);

    client->Say(Json{{"command", MessageId::Leaderboard}});
    const Json top = Take(*client, MessageId::Leaderboard);
    ASSERT_GE(top["players"].size(), 2u);
    EXPECT_EQ(top["players"][0]["uid"], Other);
    EXPECT_EQ(top["players"][0]["rank"], 1);
    client->Say(Json{{"command", MessageId::WeeklyLeaderboard}, {"type", {"ARN", "CHIP", "SAFE"}}});
    const Json weekly = Take(*client, MessageId::WeeklyLeaderboard);
    EXPECT_FALSE(weekly.contains("error_code") && weekly["error_code"] != 0);
    EXPECT_GT(weekly["until"], _clock->UtcNow().ToUnixMilliseconds());
    for (const char* list : {"ARN", "CHIP", "SAFE"})
        EXPECT_TRUE(weekly["leaderboards"][list].is_array());
}

TEST_F(SocialTest, TheWeeklyListsRankWhatEachWeekBroughtInAndStandUntilTheWeekEnds)
{
    const std::int64_t now = _clock->UtcNow().ToUnixMilliseconds();
    const std::int64_t week = WeekOf(now);
    // The figures are chosen so that balance and winnings disagree: this user holds 90,000 chips
    // but won 1,200 this week, while the other holds 10,000 and won 4,000. A list sorted by
    // balance would come out the other way round.
    _accounts.Update(Guest, [&](Account& account) {
        account.Chips = 90'000;
        account.ThisWeek = {.Week = week, .ChipsWon = 1'200};
        account.LastWeek = {.Week = week - 1, .ChipsWon = 700, .SafesWon = 2};
    });
    _accounts.Update(Other,
                     [&](Account& account) { account.ThisWeek = {.Week = week, .ChipsWon = 4'000, .RacesWon = 1}; });
    const auto client = SignIn(Guest);
    // Asks for one week's lists and returns them in a fixed order: index 0 is ARN, fed by
    // RacesWon, 1 is CHIP, fed by ChipsWon, and 2 is SAFE, fed by SafesWon.
    const auto lists = [&](int command) {
        client->Say(Json{{"command", command}, {"type", {"ARN", "CHIP", "SAFE"}}});
        const Json reply = Take(*client, command);
        // Both commands are expected to name the end of the current week, even the one that
        // returns last week's lists.
        EXPECT_EQ(reply["until"], WeekEndOf(week)) << command;
        const auto ranks = [&](const char* list) {
            std::vector<std::pair<std::int64_t, std::int64_t>> uidsAndScores;
            for (std::size_t index = 0; index < reply["leaderboards"][list].size(); ++index) {
                const Json& entry = reply["leaderboards"][list][index];
                // Ranks count from 1 while the array counts from 0, so the entry at index 1 must
                // carry rank 2.
                EXPECT_EQ(entry["rank"], static_cast<int>(index) + 1);
                uidsAndScores.emplace_back(entry["uid"], entry["score"]);
            }
            return uidsAndScores;
        };
        return std::array{ranks("ARN"), ranks("CHIP"), ranks("SAFE")};
    };
    using Ranks = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // Chips won, not balances; nobody who scored nothing.
    const auto thisWeek = lists(MessageId::WeeklyLeaderboard);
    EXPECT_EQ(thisWeek[0], (Ranks{{Other, 1}}));
    EXPECT_EQ(thisWeek[1], (Ranks{{Other, 4'000}, {Guest, 1'200}}));
    EXPECT_EQ(thisWeek[2], Ranks{});
    const auto lastWeek = lists(MessageId::PreviousWeekLeaderboard);
    // The other user has no tally for last week, so the races won this week must not show up here.
    EXPECT_EQ(lastWeek[0], Ranks{});
    EXPECT_EQ(lastWeek[1], (Ranks{{Guest, 700}}));
    EXPECT_EQ(lastWeek[2], (Ranks{{Guest, 2}}));
}

TEST_F(SocialTest, TheChestPaysWhenItsPhaseIsOver)
{
    const auto client = SignIn(Guest);
    const Json state = Take(*client, MessageId::Authenticate)["durationState"];
    EXPECT_EQ(state["remaining"], 300);
    EXPECT_EQ(state["phases"].size(), 3u);
    client->Say(Json{{"command", MessageId::TimeBonus}});
    // A claim made too early is answered like any other, with 0 chips added, rather than refused.
    EXPECT_EQ(Take(*client, MessageId::TimeBonus)["addedChips"], 0);
    // One second more than the 300 that the sign-in reply announced. The claim then pays 100
    // chips, taking the balance from 10,000 to 10,100, and the next phase begins with 600 seconds
    // to go.
    AdvanceSeconds(301);
    client->Say(Json{{"command", MessageId::TimeBonus}});
    const Json claimed = Take(*client, MessageId::TimeBonus);
    EXPECT_EQ(claimed["addedChips"], 100);
    EXPECT_EQ(claimed["next"]["remaining"], 600);
    EXPECT_FALSE(claimed["next"].contains("waitFor"));
    EXPECT_EQ(_accounts.Find(Guest)->Chips, 10'100);
}

TEST_F(SocialTest, TheTimedModeSeatsTheUserAndEndsWithItsOwnMessage)
{
    const auto client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::VuredEnter}});
    const Json lobby = Take(*client, MessageId::VuredEnter);
    ASSERT_FALSE(lobby["tableDataList"].empty());
    client->Say(Json{{"command", MessageId::VuredPlayNow}, {"table_id", 1}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::VuredPlayNow), "resultCode", 0), 0);
    const Json joined = Take(*client, MessageId::JoinGame);
    EXPECT_EQ(joined["gameType"], "R");
    ProtocolPlayer player(*client);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition does the playing as well as the checking: without Act the user's turns
            // would pass unplayed. Unread leaves the message unmarked, so the Take below still
            // finds it.
            player.Act();
            return client->Unread(MessageId::VuredGameEnd).has_value();
        },
        TimeSpan::FromMinutes(10)));
    const Json end = Take(*client, MessageId::VuredGameEnd);
    EXPECT_TRUE(end.contains("resultDataList"));
    // Gains and losses of the whole table are added up. Were the pot paid out in full the sum
    // would be 0; a commission taken from it makes the sum negative, and a positive sum would mean
    // chips from nowhere.
    std::int64_t change = 0;
    for (const Json& result : end["resultDataList"])
        change += result["chipChange"].get<std::int64_t>();
    EXPECT_LE(change, 0) << "the house keeps its commission and makes nothing";
    // The mode's own closing message takes the place of the usual one, so a client must not get
    // both.
    EXPECT_TRUE(client->All(MessageId::GameEnd).empty());
}

TEST_F(SocialTest, AnInvitationBringsTheInviteeToTheTable)
{
    const auto host = SignIn(Guest);
    host->Say(Json{{"command", MessageId::QuickPlay}});
    const Json table = Take(*host, MessageId::JoinGame);
    const auto invitee = SignIn(Other);
    host->Say(Json{{"command", MessageId::TableInviteUser}, {"userToInvite", Other}});
    const Json invitation = Take(*invitee, MessageId::InvitedToTable);
    EXPECT_EQ(invitation["inviter"], Guest);
    EXPECT_EQ(invitation["gameCost"], table["gameCost"]);
    EXPECT_EQ(invitation["players"].size(), 4u);

    invitee->Say(Json{{"command", MessageId::AcceptTableInvitation}, {"friendUid", Guest}});
    const Json joined = Take(*invitee, MessageId::JoinGame);
    EXPECT_EQ(joined["tableId"], table["tableId"]);
    // Nobody is brought to a table that a user does not sit at.
    invitee->Say(Json{{"command", MessageId::AcceptTableInvitation}, {"friendUid", 1003}});
    // The refusal arrives as a JoinGame message with a result code. User 1003 has not signed in
    // during this test and so sits nowhere.
    EXPECT_NE(Wire::Int(Take(*invitee, MessageId::JoinGame), "resultCode", 0), 0);
}

TEST_F(SocialTest, AGiftIsPaidForEachReceiverAndShownToTheWholeTable)
{
    const auto buyer = SignIn(Guest);
    buyer->Say(Json{{"command", MessageId::QuickPlay}});
    const Json table = Take(*buyer, MessageId::JoinGame);
    const auto watcher = SignIn(Other);
    watcher->Say(Json{{"command", MessageId::AcceptTableInvitation}, {"friendUid", Guest}});
    Take(*watcher, MessageId::JoinGame);
    // Ends up as the last player in the list who is not the buyer. The list was sent before the
    // second user came, so it holds the buyer and the bots; 0 means that nobody else was found.
    std::int64_t bot = 0;
    for (const Json& player : table["players"])
        if (player["uid"] != Guest)
            bot = player["uid"];
    ASSERT_NE(bot, 0);

    buyer->Say(Json{{"command", MessageId::SendGift}, {"uid", {bot, Other}}, {"giftId", Gift}});
    // Two receivers at 50 chips each leave 9,900. No frame runs between the request and this
    // check, so the server has to charge and send within the call itself.
    EXPECT_EQ(_accounts.Find(Guest)->Chips, 10'000 - 2 * GiftPrice);
    for (const auto& client : {buyer, watcher}) {
        const std::vector<Json> gifts = client->All(MessageId::Gift);
        ASSERT_EQ(gifts.size(), 2u);
        // There is one message per receiver, in the order in which the request listed them.
        EXPECT_EQ(gifts[0]["receiverUid"], bot);
        EXPECT_EQ(gifts[1]["receiverUid"], Other);
        for (const Json& gift : gifts) {
            EXPECT_EQ(Wire::Int(gift, "resultCode", 0), 0);
            EXPECT_EQ(gift["senderUid"], Guest);
            EXPECT_EQ(gift["giftId"], Gift);
            EXPECT_EQ(gift["giftPrice"], GiftPrice);
        }
    }
    // A free gift costs nothing and still goes out.
    buyer->Say(Json{{"command", MessageId::SendGift}, {"uid", {Guest}}, {"giftId", FreeGift}});
    // Nothing was cleared in between, so the two gifts from before are counted with this one.
    EXPECT_EQ(watcher->All(MessageId::Gift).size(), 3u);
    EXPECT_EQ(_accounts.Find(Guest)->Chips, 10'000 - 2 * GiftPrice);
}

TEST_F(SocialTest, AGiftThatCannotBeGivenIsRefusedAndCostsNothing)
{
    const auto buyer = SignIn(Guest);
    const auto outsider = SignIn(1003);
    buyer->Say(Json{{"command", MessageId::QuickPlay}});
    Take(*buyer, MessageId::JoinGame);
    Account poor = *_accounts.Find(Guest);
    // 51 chips pay for one gift at 50 but not for two at 100. In the last case the first receiver
    // alone could be paid for, so the price has to be checked as a sum before anything is taken.
    poor.Chips = GiftPrice + 1;
    _accounts.Save(poor);

    struct Case
    {
        const char* what;
        Json receivers;
        int giftId;
    };
    const Case cases[] = {
        {"an unknown gift", Json::array({Guest}), 999},
        {"a receiver away from the table", Json::array({Guest, 1003}), Gift},
        {"no receiver", Json::array(), Gift},
        {"more than the chips pay for", Json::array({Guest, Guest}), Gift},
    };
    for (const Case& test : cases) {
        // Both clients start each case with nothing received. Otherwise the answer to the case
        // before would be counted again, and a stray gift could not be traced to its case.
        buyer->Clear();
        outsider->Clear();
        buyer->Say(Json{{"command", MessageId::SendGift}, {"uid", test.receivers}, {"giftId", test.giftId}});
        const std::vector<Json> answers = buyer->All(MessageId::Gift);
        // A refused request gets a single answer, however many receivers it named.
        ASSERT_EQ(answers.size(), 1u) << test.what;
        EXPECT_NE(Wire::Int(answers[0], "resultCode", 0), 0) << test.what;
        EXPECT_EQ(_accounts.Find(Guest)->Chips, GiftPrice + 1) << test.what;
        EXPECT_TRUE(outsider->All(MessageId::Gift).empty()) << test.what;
    }
    // Away from any table there is nobody to give to.
    outsider->Say(Json{{"command", MessageId::SendGift}, {"uid", {Guest}}, {"giftId", Gift}});
    EXPECT_NE(Wire::Int(Take(*outsider, MessageId::Gift), "resultCode", 0), 0);
}

TEST(CatalogueTest, ReadsPricesAndGoalsAndSkipsWhatItCannotUse)
{
    const GiftPrices prices =
        ParseGiftPrices(R"([{"id":101,"price":50},{"id":102},{"id":103,"price":-5},{"id":10001,"price":0},"tea"])");
    // Entry 102 has no price, 103 has a negative one and "tea" is not an object; each is skipped
    // without losing its neighbours. A price of 0 is valid and must survive, since it marks a free
    // gift.
    EXPECT_EQ(prices, (GiftPrices{{101, 50}, {10001, 0}}));
    EXPECT_TRUE(ParseGiftPrices("{}").empty());
    EXPECT_TRUE(ParseGiftPrices("not json").empty());

    const AchievementGoals goals = ParseAchievementGoals(
        R"([{"id":5,"limit":25,"reward":5000},{"id":3,"limit":0,"reward":1},{"id":99,"limit":1,"reward":1},{"id":1}])");
    ASSERT_EQ(goals.size(), 1u) << "a goal without a limit, or one this server cannot count, is left out";
    EXPECT_EQ(goals[0].Id, 5);
    // The catalogue gives no more than an id, a limit and a reward. What is counted for id 5 comes
    // from the server's own table, which is why an id it does not know has to be dropped.
    EXPECT_EQ(goals[0].Counts, AchievementCount::WildFinishes);
    EXPECT_EQ(goals[0].Limit, 25);
    EXPECT_EQ(goals[0].Reward, 5'000);
}

TEST(CatalogueTest, TheClientsOwnCataloguesAreRead)
{
    // These are the real data files, found through a path fixed at build time. A change to the
    // catalogues there has to be matched by the numbers below.
    const std::filesystem::path folder = std::filesystem::path(QUADREL_ASSETS_DIR) / "Data" / "Profile";
    const GiftPrices prices = LoadGiftPrices(folder);
    EXPECT_EQ(prices.at(101), 50) << "the standing catalogue";
    EXPECT_EQ(prices.at(10001), 0) << "a theme's gift";
    EXPECT_EQ(LoadAchievementGoals(folder).size(), 9u);
    EXPECT_TRUE(LoadGiftPrices(folder / "missing").empty());
}
