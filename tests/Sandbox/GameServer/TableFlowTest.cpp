/*
 * Follows hands at a table from the deal to the result, as the clients there see them: turns and
 * their time limits, dropped connections, private tables, spectators, chat, levels, achievements,
 * the safe and the weekly tallies. Time is the fixture's stepped clock, so a turn of 25 seconds is
 * run through by stepping frames. Tests that need whole hands let a ProtocolPlayer act for the
 * user inside the condition they wait on, while timing tests leave the user idle on purpose. Two
 * derived fixtures change the pace, so that either the countdowns or the turn length can be
 * measured. A few tests drive Human directly, without a table.
 */
#include "PlayerBot.h"
#include "ServerFixture.h"
#include "sandbox/State/Weeks.h"

using namespace Sandbox;

namespace {

constexpr std::int64_t Guest = 1001;
constexpr std::int64_t Friend = 1002;

/// Sits the user down at a table of bots; the deal follows.
void QuickPlay(ScriptedClient& client)
{
    client.Say(Json{{"command", MessageId::QuickPlay}});
}

} // namespace

class TableFlowTest : public ServerTest
{
protected:
    struct Company
    {
        std::shared_ptr<ScriptedClient> Player;
        std::shared_ptr<ScriptedClient> Watcher;
        /// What the watcher was told on coming to the table.
        Json Joined;
    };

    /// The user at a table of bots with a hand dealt, and a second user who comes to that table.
    Company PlayerAndWatcher(bool wantsSeat)
    {
        // The order matters: the deal has to be seen before the second user signs in, so that the
        // watcher comes to a hand in progress and gets position -1 instead of a seat.
        Company company{.Player = SignIn(Guest)};
        QuickPlay(*company.Player);
        const Json joined = Take(*company.Player, MessageId::JoinGame);
        Take(*company.Player, MessageId::GameStart);
        company.Watcher = SignIn(Friend);
        company.Watcher->Say(
            Json{{"command", MessageId::JoinGame}, {"game", joined["tableId"]}, {"autoJoin", wantsSeat}});
        company.Joined = Take(*company.Watcher, MessageId::JoinGame);
        return company;
    }

    /// Plays the user's turns as a client would until that many hands have ended.
    bool PlayHands(ScriptedClient& client, int hands)
    {
        // Act runs with every check of the condition, since the user's turns would otherwise have
        // to time out. The limit grows with the number of hands, at ten minutes of stepped time
        // for each.
        ProtocolPlayer player(client);
        return RunUntil(
            [&] {
                player.Act();
                return player.HandsEnded >= hands;
            },
            TimeSpan::FromMinutes(10 * hands));
    }

    /// Runs until the user's turn has begun: the user starts, or the last discard passed the turn on.
    bool UntilMyTurn(ScriptedClient& client, int seat)
    {
        // Goes by the latest discard: it must have been accepted, pass the turn to this seat and
        // leave tiles in the pile, as an empty pile has nothing left to draw. Before the first
        // discard the deal's starter decides. Last does not mark messages as read, so a later Take
        // is not affected.
        return RunUntil([&] {
            const std::optional<Json> last = client.Last(MessageId::ThrowTile);
            if (!last)
                return client.Last(MessageId::GameStart) && (*client.Last(MessageId::GameStart))["starterPos"] == seat;
            return Wire::Int(*last, "resultCode", 0) == 0 && (*last)["nextPos"] == seat && (*last)["pileCount"] > 0;
        });
    }
};

TEST_F(TableFlowTest, TimeOutDrawsFromThePileThenDiscardsForTheUser)
{
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    const Json deal = Take(*client, MessageId::GameStart);
    const bool starts = deal["starterPos"] == 0;
    ASSERT_TRUE(UntilMyTurn(*client, 0));
    // Drops what led up to this turn, so the first draw and discard found below are those made by
    // the timeout. The deal was copied before this and is still at hand.
    client->Clear();
    AdvanceSeconds(24);
    EXPECT_TRUE(client->All(MessageId::ThrowTile).empty()) << "the turn lasts its 25 seconds";
    // Together with the 24 seconds above this makes 25.5, just past the end of the turn.
    AdvanceSeconds(1.5);
    const std::vector<Json> draws = client->All(MessageId::DrawTile);
    const std::vector<Json> discards = client->All(MessageId::ThrowTile);
    ASSERT_FALSE(discards.empty());
    EXPECT_EQ(discards.front()["resultCode"], 50);
    EXPECT_EQ(discards.front()["from"], 0);
    // A user who starts the hand already holds the extra tile and discards without drawing, so a
    // draw is expected only when somebody else started.
    if (!starts) {
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.front()["resultCode"], 50);
        EXPECT_EQ(draws.front()["from"], 1) << "an automatic draw comes from the pile";
        // The tile thrown for the user is the one just drawn, so an absent player's hand stays as
        // it was.
        EXPECT_EQ(discards.front()["token"], draws.front()["token"]);
        // The draw is sent before the discard.
        const auto position = [&](int command) {
            // Received keeps messages of every command in one sequence, which All would lose, so
            // positions in it can be compared.
            return std::ranges::find_if(client->Received,
                                        [&](const Json& message) { return message["command"] == command; });
        };
        EXPECT_LT(position(MessageId::DrawTile), position(MessageId::ThrowTile));
    }
}

TEST_F(TableFlowTest, RestoresTheSeatAfterADrop)
{
    auto client = SignIn(Guest);
    QuickPlay(*client);
    Take(*client, MessageId::GameStart);
    ASSERT_TRUE(UntilMyTurn(*client, 0));
    // Cutting in the middle of a hand keeps the seat for the user; a cut between hands gives it
    // up, as the next test shows.
    _server->Control().Cut(Guest);
    EXPECT_TRUE(client->Closed);
    Step(2);

    // A new client object starts with nothing received, so the Take below can find only the reply
    // to this second sign-in.
    client = SignIn(Guest);
    const Json reply = Take(*client, MessageId::Authenticate);
    ASSERT_TRUE(reply.contains("gameId"));
    EXPECT_EQ(reply["pos"], 0);
    EXPECT_EQ(reply["turnPos"], 0);
    EXPECT_TRUE(reply["gameActive"]);
    EXPECT_EQ(reply["piles"].size(), 4u);
    EXPECT_EQ(reply["players"].size(), 4u);
    EXPECT_TRUE(reply["players"][0]["experience"].contains("level"));
    const std::vector<int> hand = reply["hand"];
    // The size of the hand tells what the turn still needs: 14 tiles mean that the draw is to
    // come, 15 that it is done and a discard is due. The next request is chosen by it.
    EXPECT_TRUE(hand.size() == 14 || hand.size() == 15);
    // The game goes on with the new connection.
    client->Say(Json{{"command", hand.size() == 14 ? MessageId::DrawTile : MessageId::ThrowTile},
                     {"from", 1},
                     {"token", hand.front()}});
    const int command = hand.size() == 14 ? MessageId::DrawTile : MessageId::ThrowTile;
    EXPECT_EQ(Wire::Int(Take(*client, command), "resultCode", 0), 0);
}

TEST_F(TableFlowTest, AUserWhoDropsBetweenHandsLeavesTheTable)
{
    auto client = SignIn(Guest);
    client->Say(Json{{"command", MessageId::JoinRoom}, {"room", 1}, {"min", 100}, {"max", 1000}});
    client->Say(Json{{"command", MessageId::CreateTable}, {"name", "Mine"}, {"gameCost", 200}, {"maxPlayerCount", 2}});
    const Json created = Take(*client, MessageId::CreateTable);
    ASSERT_EQ(Wire::Int(created, "resultCode", 0), 0);
    _server->Control().Cut(Guest);
    Step();
    client = SignIn(Guest);
    EXPECT_FALSE(Take(*client, MessageId::Authenticate).contains("gameId"));
    // The owner was alone and no hand was running, so the table goes away with its last user.
    EXPECT_EQ(_server->Lobby().FindTable(created["tableId"]), nullptr);
}

TEST_F(TableFlowTest, TwoClientsSitAtOneTable)
{
    const auto owner = SignIn(Guest);
    const auto guest = SignIn(Friend);
    owner->Say(Json{{"command", MessageId::JoinRoom}, {"room", 1}, {"min", 100}, {"max", 1000}});
    EXPECT_EQ(Wire::Int(Take(*owner, MessageId::JoinRoom), "resultCode", 0), 0);
    owner->Say(Json{{"command", MessageId::CreateTable}, {"name", "Ours"}, {"gameCost", 200}, {"maxPlayerCount", 3}});
    const Json created = Take(*owner, MessageId::CreateTable);
    EXPECT_TRUE(created["owner"]);
    EXPECT_EQ(created["player"]["pos"], 0);

    guest->Say(Json{{"command", MessageId::JoinRoom}, {"room", 1}, {"min", 100}, {"max", 1000}});
    guest->Say(Json{{"command", MessageId::GetRoomData}, {"room", 1}, {"min", 100}, {"max", 1000}});
    const Json list = Take(*guest, MessageId::GetRoomData);
    ASSERT_EQ(list["gameList"].size(), 1u);
    EXPECT_EQ(list["gameList"][0]["players"][0]["uid"], Guest);
    guest->Say(Json{{"command", MessageId::JoinGame}, {"game", created["tableId"]}, {"autoJoin", true}});
    const Json joined = Take(*guest, MessageId::JoinGame);
    EXPECT_EQ(joined["pos"], 1);
    EXPECT_EQ(joined["players"].size(), 2u);
    EXPECT_EQ(Take(*owner, MessageId::PlayerJoinTable)["player"]["uid"], Friend);
    // Two of the three seats are taken and the pace is instant, so a table that started by itself
    // would have dealt within these five seconds.
    AdvanceSeconds(5);
    EXPECT_TRUE(owner->All(MessageId::GameStart).empty()) << "a private table waits for its owner";

    owner->Say(Json{{"command", MessageId::StartGameByOwner}});
    EXPECT_TRUE(Take(*guest, MessageId::GameStartedByOwner).contains("countdown"));
    const Json ownerDeal = Take(*owner, MessageId::GameStart);
    const Json guestDeal = Take(*guest, MessageId::GameStart);
    // The same gameId shows that both are in one hand, while different decks show that each is
    // sent tiles of their own.
    EXPECT_EQ(ownerDeal["gameId"], guestDeal["gameId"]);
    EXPECT_NE(ownerDeal["deck"], guestDeal["deck"]);
    // Both follow the same hand to its end.
    ProtocolPlayer first(*owner);
    ProtocolPlayer second(*guest);
    // The seats are those checked above: 0 for the owner and 1 for the guest.
    first.Seat = 0;
    second.Seat = 1;
    first.Act();
    second.Act();
    ASSERT_TRUE(RunUntil(
        [&] {
            first.Act();
            second.Act();
            return first.HandsEnded > 0 && second.HandsEnded > 0;
        },
        TimeSpan::FromMinutes(30)));
    EXPECT_THAT(first.Faults, testing::IsEmpty());
    EXPECT_THAT(second.Faults, testing::IsEmpty());
    // No chip is made or lost: what the two do not hold is in the pot, the safe or the house's commission.
    const Table& table = *_server->Lobby().FindTable(created["tableId"]);
    EXPECT_GT(table.Tally().Hands, 0);
    const std::int64_t total = _accounts.Find(Guest)->Chips + _accounts.Find(Friend)->Chips;
    // Each of the two began with 10,000 chips. The sum holds at whatever point the run stopped,
    // since stakes not yet paid out are counted through the pot and the safe.
    EXPECT_EQ(total + table.Pot() + table.Safe() + table.Tally().Commission, 20'000);
}

TEST_F(TableFlowTest, ASpectatorWatchesAndGetsABotsSeatAfterTheHand)
{
    // The watcher asked for a seat with autoJoin, but the hand is running, so at first the
    // position is -1 and the seat follows in a Sit message.
    const auto [player, watcher, watching] = PlayerAndWatcher(true);
    EXPECT_EQ(watching["pos"], -1);
    EXPECT_TRUE(watching["gameActive"]);
    EXPECT_EQ(watching["lastTiles"].size(), 4u);
    EXPECT_EQ(Take(*player, MessageId::SpectatorJoinedGame)["player"]["uid"], Friend);

    ProtocolPlayer game(*player);
    game.Seat = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            game.Act();
            return !watcher->All(MessageId::Sit).empty();
        },
        TimeSpan::FromMinutes(10)));
    EXPECT_EQ(Wire::Int(*watcher->Last(MessageId::Sit), "resultCode", 0), 0);
    // Seat 0 is the player's, so the new seat has to be one that a bot gave up.
    EXPECT_GT((*watcher->Last(MessageId::Sit))["pos"], 0);
}

TEST_F(TableFlowTest, ChatAndGoingDoubleReachEveryoneAtTheTable)
{
    const auto [player, watcher, watching] = PlayerAndWatcher(false);
    EXPECT_EQ(watching["pos"], -1);

    player->Say(Json{{"command", MessageId::ChatMessage}, {"text", "<b>hi</b>"}});
    // The sender is in the list as well: a client sees its own line when the server sends it back.
    // The markup must arrive unchanged.
    for (ScriptedClient* client : {player.get(), watcher.get()}) {
        const Json line = Take(*client, MessageId::ChatMessage);
        EXPECT_EQ(line["text"], "<b>hi</b>");
        EXPECT_EQ(line["senderUid"], Guest);
        EXPECT_EQ(line["senderPos"], 0);
        EXPECT_FALSE(line["signedChatData"].get<std::string>().empty());
    }
    player->Say(Json{{"command", MessageId::GoToDouble}});
    EXPECT_EQ(Take(*watcher, MessageId::GoToDouble)["pos"], 0);
    // Sent a second time on purpose. The player's first Take below returns the accepted
    // announcement and the second the refusal, because Take hands out messages of one command in
    // order of arrival.
    player->Say(Json{{"command", MessageId::GoToDouble}});
    EXPECT_EQ(Take(*player, MessageId::GoToDouble)["pos"], 0);
    EXPECT_NE(Wire::Int(Take(*player, MessageId::GoToDouble), "resultCode", 0), 0) << "only once a hand";
}

TEST_F(TableFlowTest, ALevelReachedIsPaidAndAnnounced)
{
    Account account = *_accounts.Find(Guest);
    // Close enough to the next level that the experience from one hand reaches it, whatever the
    // result. It is saved before the sign-in and the deal.
    account.TotalExperience = 99;
    _accounts.Save(account);
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    ASSERT_TRUE(PlayHands(*client, 1));
    // The message may have come while the hand was being played; Take finds it among those not yet
    // read.
    const Json levelUp = Take(*client, MessageId::LevelUp);
    EXPECT_EQ(levelUp["level"], 2);
    EXPECT_EQ(levelUp["prize"], 1'000);
    const Json end = client->All(MessageId::GameEnd).front();
    EXPECT_EQ(end["experience"]["users"][0]["experience"]["level"], 2);
}

TEST_F(TableFlowTest, AnAchievementIsPaidAndAnnouncedOnceAndShowsInTheProfile)
{
    constexpr std::int64_t Reward = 1'000'000;
    // The fixture's server has no achievements, so it is replaced before anybody signs in. The
    // account store belongs to the fixture and outlives the server, so the accounts and tokens
    // remain valid.
    _server->Stop();
    _server = std::make_unique<GameServer>(
        GameServerOptions{.Port = -1,
                          .Seed = 3,
                          .Pace = Pace::Instant(),
                          .Achievements = {{.Id = 2, .Counts = AchievementCount::Hands, .Limit = 1, .Reward = Reward},
                                           {.Id = 7, .Counts = AchievementCount::Wins, .Limit = 1'000, .Reward = 1}}},
        _accounts, *_clock);
    _server->Start();
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    // The first hand meets the limit of 1, and the second gives the server a chance to pay again,
    // which it must not take.
    ASSERT_TRUE(PlayHands(*client, 2));

    const std::vector<Json> announced = client->All(MessageId::Achievement);
    ASSERT_EQ(announced.size(), 1u) << "a completed achievement is not paid again";
    ASSERT_EQ(announced[0]["achievements"].size(), 1u);
    EXPECT_EQ(announced[0]["achievements"][0]["code"], 2);
    EXPECT_EQ(announced[0]["achievements"][0]["chip"], Reward);
    // The balance started at 10,000, so going above a million shows that the reward was credited
    // and not just announced.
    EXPECT_GT(_accounts.Find(Guest)->Chips, Reward);

    client->Say(Json{{"command", MessageId::FetchUserProfile}, {"uid", std::to_string(Guest)}});
    const Json profile = Take(*client, MessageId::FetchUserProfile);
    ASSERT_EQ(profile["achievements"].size(), 1u);
    EXPECT_EQ(profile["achievements"][0]["achievementType"], 2);
    EXPECT_EQ(profile["achievements"][0]["date"], _accounts.Find(Guest)->Achievements.at(2));
    ASSERT_EQ(profile["waitingAchievements"].size(), 1u);
    const Json waiting = profile["waitingAchievements"][0];
    EXPECT_EQ(waiting["achievementType"], 7);
    // An open goal reports the user's progress, here the number of wins, next to the limit of
    // 1,000.
    EXPECT_EQ(waiting["userCount"], _accounts.Find(Guest)->WinCount);
    EXPECT_EQ(waiting["limit"], 1'000);
}

TEST_F(TableFlowTest, FinishesInPairsAndWithTheWildTileCountTowardsTheirAchievements)
{
    const AchievementGoals goals{{.Id = 3, .Counts = AchievementCount::PairFinishes, .Limit = 2, .Reward = 100},
                                 {.Id = 5, .Counts = AchievementCount::WildFinishes, .Limit = 1, .Reward = 10}};
    Human human(Guest, "Guest", _accounts, goals, *_clock);
    // The first hand brings the pair finishes to 1 of 2, and the second, a loss, leaves them
    // there. The third counts for both goals at once: 2 pairs and 1 finish with the wild tile pay
    // 100 and 10, which makes 10,110 chips.
    human.RecordHand(1, {.Won = true, .InPairs = true});
    human.RecordHand(1, {});
    EXPECT_TRUE(_accounts.Find(Guest)->Achievements.empty());
    human.RecordHand(1, {.Won = true, .InPairs = true, .WithWild = true});
    const Account account = *_accounts.Find(Guest);
    EXPECT_EQ(account.PairFinishes, 2);
    EXPECT_EQ(account.WildFinishes, 1);
    EXPECT_EQ(account.WinCount, 2);
    EXPECT_EQ(account.GameCount, 3);
    EXPECT_EQ(account.Achievements.size(), 2u);
    EXPECT_EQ(account.Chips, 10'000 + 110);
}

TEST_F(TableFlowTest, EachDealCountsTheHandItStartsTowardsTheSafe)
{
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    const Json joined = Take(*client, MessageId::JoinGame);
    const Json first = Take(*client, MessageId::GameStart);
    EXPECT_EQ(first["gameCountForJackpot"], 1) << "the table shows one fewer while the hand is played";
    client->Clear();
    ASSERT_TRUE(PlayHands(*client, 1));
    const Json second = Take(*client, MessageId::GameStart);
    // Only a finished hand counts; an emptied pile does not.
    const Table& table = *_server->Lobby().FindTable(joined["tableId"]);
    // If somebody finished the hand, the second deal shows 2; if the pile ran out first, Finishes
    // is 0 and it shows 1 again.
    EXPECT_EQ(second["gameCountForJackpot"], 1 + table.Tally().Finishes);
}

/// A table whose hands are dealt some seconds after it fills up or after the last hand ended.
class PacedTableTest : public ServerTest
{
protected:
    // The three waits differ from one another, so the number in a countdown tells which of them
    // the table used.
    PacedTableTest() :
        ServerTest(Pace{.BotThink = TimeSpan::Zero(),
                        .FirstHand = TimeSpan::FromSeconds(2),
                        .NextHand = TimeSpan::FromSeconds(11),
                        .OwnerCountdown = TimeSpan::FromSeconds(3)})
    {}
};

TEST_F(PacedTableTest, TheTableHearsTheCountdownToEveryHandThatIsDealtByItself)
{
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    const Json countdown = Take(*client, MessageId::GameStartedByOwner);
    EXPECT_EQ(countdown["countdown"], 2) << "the table filled up with bots";
    EXPECT_FALSE(client->Last(MessageId::GameStart)) << "the countdown comes before the deal";
    Take(*client, MessageId::GameStart);
    client->Clear();
    // Ends the hand by whichever control works at this moment: Win is tried only when Lose reports
    // false.
    ASSERT_TRUE(_server->Control().Lose(Guest) || _server->Control().Win(Guest));
    EXPECT_EQ(Take(*client, MessageId::GameStartedByOwner)["countdown"], 11) << "the next hand after the result";
}

/// A table whose turns are shorter than the client's first turn of a hand, as a tester's `--turn-seconds 5` makes them.
class ShortTurnTableTest : public ServerTest
{
protected:
    // Everything but the turn is set to zero, so the time measured is the length of the user's
    // turn.
    ShortTurnTableTest() :
        ServerTest(Pace{.Turn = TimeSpan::FromSeconds(5),
                        .BotThink = TimeSpan::Zero(),
                        .FirstHand = TimeSpan::Zero(),
                        .NextHand = TimeSpan::Zero(),
                        .OwnerCountdown = TimeSpan::Zero()})
    {}

    /// Seconds until the next discard comes, while nobody plays for the user.
    double SecondsUntilThrownForHim(ScriptedClient& client)
    {
        // Earlier discards are removed first, as the loop stops at the first one it sees. Time
        // moves in steps of half a second, so the result can be up to half a second too long,
        // which the tolerance of 0.6 covers. After 60 seconds it gives up and returns what it has
        // waited.
        client.Clear();
        double waited = 0;
        while (client.All(MessageId::ThrowTile).empty() && waited < 60) {
            AdvanceSeconds(0.5);
            waited += 0.5;
        }
        return waited;
    }
};

TEST_F(ShortTurnTableTest, TheFirstTurnOfAHandLastsTheClientsTwentyFiveSecondsAndTheTurnsAfterItTheirOwnLength)
{
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    Json deal = Take(*client, MessageId::GameStart);
    // The starter moves one seat on with every deal: within four hands the user starts one.
    for (int hand = 0; hand < 4 && deal["starterPos"] != 0; ++hand) {
        client->Clear();
        ASSERT_TRUE(_server->Control().Lose(Guest) || _server->Control().Win(Guest));
        deal = Take(*client, MessageId::GameStart);
    }
    ASSERT_EQ(deal["starterPos"], 0);
    EXPECT_NEAR(SecondsUntilThrownForHim(*client), 25, 0.6) << "the deal names no length: the client counts 25 s";
    // The bots play at once; the user's next turn is one of the table's own.
    const std::vector<Json> discards = client->All(MessageId::ThrowTile);
    ASSERT_FALSE(discards.empty());
    EXPECT_EQ(discards.front()["timer"], 5) << "the discard tells the table the length of the turn it passes on";
    EXPECT_NEAR(SecondsUntilThrownForHim(*client), 5, 0.6);
}

TEST_F(TableFlowTest, ABotAtTheTableHasAProfileThatReadsLikeAPlayersAndStaysTheSame)
{
    const auto client = SignIn(Guest);
    QuickPlay(*client);
    const Table* table = _server->TableOf(Guest);
    ASSERT_NE(table, nullptr);
    // A seat may be empty, so the pointer is tested before the member is asked.
    const auto bot = std::ranges::find_if(table->Seats(), [](const auto& seat) { return seat && seat->IsBot(); });
    ASSERT_NE(bot, table->Seats().end()) << "quick play seats the guest with bots";
    const Member& member = **bot;

    const auto profileOf = [&](std::int64_t uid) {
        client->Say(Json{{"command", MessageId::FetchUserProfile}, {"uid", std::to_string(uid)}});
        return Take(*client, MessageId::FetchUserProfile);
    };
    const Json profile = profileOf(member.Uid());
    EXPECT_EQ(Wire::Int(profile, "resultCode", 0), 0);
    EXPECT_EQ(profile["uid"], member.Uid());
    EXPECT_EQ(profile["name"], member.Name());
    EXPECT_EQ(profile["chips"], member.Chips());
    const std::int64_t now = _clock->UtcNow().ToUnixMilliseconds();
    const std::int64_t created = profile["createDate"];
    // The LL suffix is needed: 800 days are 69,120,000,000 milliseconds, more than a 32-bit int
    // can hold.
    EXPECT_GT(created, now - 800LL * 24 * 60 * 60 * 1000);
    EXPECT_LT(created, now) << "a bot joined some days ago, not in 1970";
    const std::int64_t games = profile["gameCount"];
    const std::int64_t wins = profile["winCount"];
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, games);
    // Asked a second time, the figures must not change, so they cannot be drawn afresh for each
    // request.
    EXPECT_EQ(profileOf(member.Uid())["gameCount"], games) << "the same bot, the same history";

    EXPECT_NE(Wire::Int(profileOf(-9'999), "resultCode", 0), 0) << "a uid that no account or bot holds";
}

TEST_F(TableFlowTest, WhatAHandWonCountsTowardsTheWeeklyLists)
{
    const AchievementGoals noGoals;
    Human human(Guest, "Guest", _accounts, noGoals, *_clock);
    human.RecordHand(1, {.Won = true, .ChipsWon = 1'500});
    human.RecordHand(1, {});
    human.RecordHand(1, {.Won = true, .WithWild = true, .ChipsWon = 9'000, .WonSafe = true});
    const WeekTally week = _accounts.Find(Guest)->ThisWeek;
    EXPECT_EQ(week.Week, WeekOf(_clock->UtcNow().ToUnixMilliseconds()));
    // The hands won bring 1,500 and 9,000 chips, and the lost one between them adds nothing. The
    // safe is counted once, for the last hand.
    EXPECT_EQ(week.ChipsWon, 10'500);
    EXPECT_EQ(week.SafesWon, 1);
}
