/*
 * Plays a client against the game server and checks the JSON replies to sign-in, room, table and
 * finish requests. A test sends commands with Say and picks a reply by its id with Take, which
 * consumes it, while All also counts replies already taken. Server and test share the account
 * store and the stepped clock, so a test can change an account or move time between two requests.
 * Two tests swap in a server with other options but keep that store and clock. A resultCode of
 * zero, or none at all, is read as success.
 */
#include "PlayerBot.h"
#include "ServerFixture.h"

#include "Support/MessageText.h"
#include "sandbox/GameServer/Play/Table.h"

using namespace Sandbox;
using Quadrel::Core::MessageText;

namespace {

constexpr std::int64_t Guest = 1001;

} // namespace

// Adds nothing to ServerTest and only gives these tests their own suite name. The server, the
// accounts and the clock are inherited.
class ProtocolTest : public ServerTest
{};

TEST_F(ProtocolTest, SignInAnswersWhatTheMenuNeeds)
{
    const auto client = SignIn(Guest);
    const Json reply = Take(*client, MessageId::Authenticate);
    // The last argument stands in for a missing field, so a reply without resultCode counts as
    // accepted here and in the tests below.
    EXPECT_EQ(Wire::Int(reply, "resultCode", 0), 0);
    EXPECT_EQ(reply["status"]["chips"], 10'000);
    EXPECT_EQ(reply["experience"]["level"], 1);
    // An assertion that ends the test, because the loop below would pass without checking anything
    // on an empty list.
    ASSERT_FALSE(reply["rooms"].empty());
    for (const Json& room : reply["rooms"])
        EXPECT_TRUE(room.contains("betSplit")) << room.dump();
    // Either would send the menu elsewhere: a running table, or the timed mode's lobby.
    EXPECT_FALSE(reply.contains("gameId"));
    EXPECT_FALSE(reply.contains("tableDataList"));
    EXPECT_TRUE(reply.contains("durationState"));

    client->Say(Json{{"command", MessageId::RoomCardInfo}});
    const Json cards = Take(*client, MessageId::RoomCardInfo)["cards"];
    EXPECT_EQ(cards[0]["type"], "CLASSIC_ROOMS");
    // The players online that the client sums from the cards are those that the sign-in counted.
    int counted = 0;
    // Some cards carry no userCount and are skipped, so the sum covers just the cards that report
    // players.
    for (const Json& card : cards)
        if (card["data"].contains("userCount"))
            counted += card["data"]["userCount"].get<int>();
    EXPECT_EQ(counted, reply["userCount"].get<int>());
    client->Say(Json{{"command", MessageId::GetRooms}});
    EXPECT_EQ(Take(*client, MessageId::GetRooms)["rooms"].size(), reply["rooms"].size());
    client->Say(Json{{"command", MessageId::Ping}});
    // Compares the whole text with the bare ping message, so that an extra field in the answer
    // would fail too.
    EXPECT_EQ(Wire::Text(Take(*client, MessageId::Ping)), MessageText(MessageId::Ping));
    // Frames are compact: the client reads the id only without a blank after the colon.
    for (const std::string& text : client->Texts)
        EXPECT_EQ(text.find("\"command\": "), std::string::npos);
}

TEST_F(ProtocolTest, OperatorNoticesComeOnceWithTheFirstRoomList)
{
    // The assignment below builds the new server before it destroys the old one, and both use the
    // same accounts and clock. The old one is stopped first so that the two never run side by
    // side.
    _server->Stop();
    _server = std::make_unique<GameServer>(GameServerOptions{.Port = -1,
                                                             .Seed = 3,
                                                             .Pace = Pace::Instant(),
                                                             .Notices = {.MaintenanceInSeconds = 600,
                                                                         .RestartInSeconds = 120,
                                                                         .UpdateLink = "market://details?id=quadrel",
                                                                         .BanStatus = 85,
                                                                         .AskFeedback = true}},
                                           _accounts, *_clock);
    _server->Start();
    const auto client = SignIn(Guest);
    // Waiting for the sign-in reply first gives the next check its meaning: the server has
    // answered, and still no notice has come.
    Take(*client, MessageId::Authenticate);
    // The menu's tables handle the restart notice: nothing comes before the menu asks for the rooms.
    EXPECT_TRUE(client->All(MessageId::Maintenance).empty());
    client->Say(Json{{"command", MessageId::GetRooms}});
    Take(*client, MessageId::GetRooms);
    EXPECT_EQ(Take(*client, MessageId::Maintenance)["remainingSeconds"], 600);
    const Json restart = Take(*client, MessageId::ServerRestart);
    EXPECT_EQ(restart["remainingSeconds"], 120);
    EXPECT_GT(restart["popupDuration"], 0);
    EXPECT_EQ(Take(*client, MessageId::MobileMessage)["button_link"], "market://details?id=quadrel");
    const Json ban = Take(*client, MessageId::Announcement);
    EXPECT_EQ(ban["type"], 5);
    EXPECT_EQ(ban["value"]["status"], 85);
    // Despite its name, the field holds a moment in Unix milliseconds, one day from now, and not a
    // count of days. The exact comparison works because the stepped clock has not moved since the
    // notice was sent.
    EXPECT_EQ(ban["value"]["days"], (_clock->UtcNow() + Runtime::TimeSpan::FromDays(1)).ToUnixMilliseconds());
    Take(*client, MessageId::AutoFeedback);

    // Asks for the rooms a second time on the same connection. All still counts the notices taken
    // above, so exactly one of each id means that this request brought no repeat.
    client->Say(Json{{"command", MessageId::GetRooms}});
    Take(*client, MessageId::GetRooms);
    for (const int notice : {MessageId::Maintenance, MessageId::ServerRestart, MessageId::MobileMessage,
                             MessageId::Announcement, MessageId::AutoFeedback})
        EXPECT_EQ(client->All(notice).size(), 1u) << notice;
}

TEST_F(ProtocolTest, UpdatedTermsAreAnnouncedAtEachSignInUntilAccepted)
{
    EXPECT_EQ(Take(*SignIn(Guest), 1000)["legal"]["type"], "None") << "nothing changed by default";
    _server->Stop();
    // Both documents are marked as updated, while the account store stays the same, so the guest
    // who had nothing to accept a moment ago now has two.
    _server = std::make_unique<GameServer>(
        GameServerOptions{.Port = -1, .Seed = 3, .Pace = Pace::Instant(), .Legal = {.Terms = true, .Privacy = true}},
        _accounts, *_clock);
    _server->Start();
    auto client = SignIn(Guest);
    Json legal = Take(*client, 1000)["legal"];
    EXPECT_EQ(legal["type"], "Optional");
    EXPECT_EQ(legal["tosUpdated"], true);
    EXPECT_EQ(legal["ppUpdated"], true);

    // Accepts the terms alone. The two flags are kept apart, so the privacy update must stay open
    // after this.
    client->Say(Json{{"command", MessageId::Legal}, {"updateTOS", true}, {"updatePP", false}, {"from", "help"}});
    const Json accepted = Take(*client, MessageId::Legal);
    EXPECT_FALSE(accepted.contains("resultCode")) << "an acceptance that the client reads as confirmed";
    EXPECT_EQ(accepted["updateTOS"], true);
    // Signs in afresh to show that the acceptance is held with the account and not with the
    // connection.
    client = SignIn(Guest);
    legal = Take(*client, 1000)["legal"];
    EXPECT_EQ(legal["tosUpdated"], false);
    EXPECT_EQ(legal["ppUpdated"], true);

    // Here updateTOS is false, which must not take back the earlier acceptance. The type returns
    // to None only if both documents now count as accepted.
    client->Say(Json{{"command", MessageId::Legal}, {"updateTOS", false}, {"updatePP", true}, {"from", "help"}});
    Take(*client, MessageId::Legal);
    EXPECT_EQ(Take(*SignIn(Guest), 1000)["legal"]["type"], "None");
}

TEST_F(ProtocolTest, TimedWindowRunsOnTheCalendarNotFromEachSignIn)
{
    // The stepped clock starts at 09:00 UTC: fifteen hours of today's window are left.
    Json reply = Take(*SignIn(Guest), MessageId::Authenticate);
    EXPECT_EQ(reply["zadevi_current_end"], 15 * 3600);
    EXPECT_EQ(reply["zadevi_upcoming_start"], 0) << "the next window opens as this one closes";
    EXPECT_EQ(reply["zadevi_upcoming_end"], 24 * 3600) << "and lasts a day";

    // Moves the clock from 09:00 to 10:30, which leaves 13.5 hours, or 48,600 seconds, of the same
    // window.
    _clock->Advance(TimeSpan::FromMinutes(90));
    reply = Take(*SignIn(Guest), MessageId::Authenticate);
    EXPECT_EQ(reply["zadevi_current_end"], 13 * 3600 + 30 * 60) << "a later sign-in hears what is left, not a new day";

    // One second before midnight is the edge of the window: the reply must say 1, neither 0 nor a
    // full new day.
    _clock->SetUtcNow(DateTime(2025, 3, 12, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_EQ(Take(*SignIn(Guest), MessageId::Authenticate)["zadevi_current_end"], 1);
}

TEST_F(ProtocolTest, QuickPlayAndRoomEntryKeepToTheRoomsThatThePlayerMayEnter)
{
    // Edits a copy of the stored account and saves it, leaving its other fields alone. The
    // signed-in client is not told, so the requests that follow must work from the stored values.
    const auto setAccount = [&](std::int64_t chips, std::int64_t experience) {
        Account account = *_accounts.Find(Guest);
        account.Chips = chips;
        account.TotalExperience = experience;
        _accounts.Save(account);
    };
    // Looks a room up by its id in a room list reply, and gives an empty value if the list has no
    // such room.
    const auto roomOf = [](const Json& reply, int id) {
        for (const Json& room : reply["rooms"])
            if (room["id"] == id)
                return room;
        return Json();
    };
    // From no room the server picks one; 4,500 experience is level 10 and 1,000 is level 5.
    struct Case
    {
        std::int64_t Chips, Experience;
        int Room;
    };
    const auto client = SignIn(Guest);
    Take(*client, MessageId::Authenticate);
    // The first three cases hold the chips at five million and raise the level, which moves the
    // player up from room 2 to 3 to 4. The last keeps the high level but has only 10,000 chips and
    // falls to room 1, so neither measure is enough alone.
    for (const Case& c :
         {Case{5'000'000, 0, 2}, Case{5'000'000, 1'000, 3}, Case{5'000'000, 4'500, 4}, Case{10'000, 4'500, 1}}) {
        setAccount(c.Chips, c.Experience);
        client->Say(Json{{"command", MessageId::GetRooms}});
        // The list is fetched after the account change and before the seating, so canJoin is
        // judged on the same chips and level as the quick play.
        const Json rooms = Take(*client, MessageId::GetRooms);
        client->Say(Json{{"command", MessageId::QuickPlay}});
        const Json joined = Take(*client, MessageId::JoinGame);
        EXPECT_EQ(joined["room"], c.Room) << c.Chips << " chips, " << c.Experience << " experience";
        EXPECT_TRUE(roomOf(rooms, c.Room)["canJoin"]) << "seated only where the room list lets the player in";
        EXPECT_TRUE(roomOf(rooms, c.Room)["level_and_payment_rule_is_and"]) << "entry takes the level and the chips";
        // Leaves the table and then the room, because the next case must again start from no room.
        // Taking the LeaveRoom reply keeps it from being mistaken for that of the next round.
        client->Say(Json{{"command", MessageId::ReturnToRoom}});
        client->Say(Json{{"command", MessageId::LeaveRoom}});
        Take(*client, MessageId::LeaveRoom);
    }

    // Rich but below the level: the room list and the entry agree.
    setAccount(5'000'000, 0);
    client->Say(Json{{"command", MessageId::GetRooms}});
    EXPECT_FALSE(roomOf(Take(*client, MessageId::GetRooms), 3)["canJoin"]);
    // Room 3 was the pick for 1,000 experience above; with none, five million chips must not open
    // it.
    client->Say(Json{{"command", MessageId::JoinRoom}, {"room", 3}, {"min", 10'000}, {"max", 100'000}});
    EXPECT_NE(Wire::Int(Take(*client, MessageId::JoinRoom), "resultCode", 0), 0);

    // In a room whose minimum the chips have fallen below, play now is refused as a table would refuse it.
    client->Say(Json{{"command", MessageId::JoinRoom}, {"room", 2}, {"min", 1'000}, {"max", 10'000}});
    EXPECT_EQ(Wire::Int(Take(*client, MessageId::JoinRoom), "resultCode", 0), 0);
    // The chips drop only after the room was joined, so the refusal has to come from a new check
    // at quick play and not from the one at the door.
    setAccount(9'000, 0);
    client->Say(Json{{"command", MessageId::QuickPlay}});
    const Json refused = Take(*client, MessageId::JoinGame);
    EXPECT_EQ(Wire::Int(refused, "resultCode", 0), 2) << "not enough chips";
    // A refusal must also leave no seat behind on the server, whatever the reply says.
    EXPECT_EQ(_server->TableOf(Guest), nullptr);
}

TEST_F(ProtocolTest, SignsInOnlyWithATokenItIssued)
{
    struct Case
    {
        const char* Name;
        Json Request;
    };
    // Guest's uid with the token that belongs to user 1002: a token is good only for its own user.
    Json otherUser = SignInRequest(Guest, "token-1002");
    Json noUid = SignInRequest(Guest, "token-1001");
    noUid.erase("uid");
    Json numericToken = SignInRequest(Guest, "x");
    // The token is a number here, not a string, and must lead to a refusal like any wrong token.
    numericToken["deviceToken"] = 1001;
    Json wrongSecret = SignInRequest(Guest, "token-1001");
    // The token itself is the right one, so this case fails on the secret alone.
    wrongSecret["secret"] = "guessed";
    const std::vector<Case> cases = {{"unknown token", SignInRequest(Guest, "forged")},
                                     {"another user's token", otherUser},
                                     {"no uid", noUid},
                                     {"token of another type", numericToken},
                                     {"the token without its secret", wrongSecret}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case gets its own connection, so that no state from one refused attempt can reach
        // the next.
        const auto client = Connect();
        client->Say(test.Request);
        EXPECT_NE(Wire::Int(Take(*client, MessageId::Authenticate), "resultCode", 0), 0);
        // Until signed in, nothing but a ping is answered.
        client->Say(Json{{"command", MessageId::GetChips}, {"hardget", true}});
        client->Say(Json{{"command", MessageId::QuickPlay}});
        // Silence is the expected outcome, so there is no reply to wait for. The step gives a late
        // answer the chance to arrive before its absence is checked.
        Step();
        EXPECT_TRUE(client->All(MessageId::GetChips).empty());
        EXPECT_TRUE(client->All(MessageId::JoinGame).empty());
    }
}

TEST_F(ProtocolTest, RefusesABannedAccountWithItsBan)
{
    Account banned = *_accounts.Find(Guest);
    banned.Status = 85;
    // The ban ends 60 seconds from now on the stepped clock, and the same moment must come back in
    // the refusal.
    banned.SuspendedUntil = _clock->UtcNow().ToUnixMilliseconds() + 60'000;
    _accounts.Save(banned);
    const Json refused = Take(*SignIn(Guest), MessageId::Authenticate);
    EXPECT_NE(Wire::Int(refused, "resultCode", 0), 0);
    EXPECT_EQ(refused["status"]["status"], 85);
    EXPECT_EQ(refused["suspendTillTimestamp"], banned.SuspendedUntil);
    // One second past the end of the ban. The test leaves status 85 on the account, so the passing
    // of time alone must let the guest in.
    AdvanceSeconds(61);
    EXPECT_EQ(Wire::Int(Take(*SignIn(Guest), MessageId::Authenticate), "resultCode", 0), 0) << "the suspension is over";
}

TEST_F(ProtocolTest, SurvivesMalformedRequests)
{
    const auto client = SignIn(Guest);
    Take(*client, MessageId::Authenticate);
    // Covers text that is not JSON, JSON that is not an object, a command given as a string, and
    // numbers too large for a double (1e400) or a 32-bit integer (99999999999). Then come known
    // commands with fields of the wrong type or out of range, text that is not valid UTF-8, and
    // last a sign-in without credentials on a connection that is already signed in.
    const std::vector<std::string> garbage = {
        "",
        "not json",
        "[1,2,3]",
        "{\"command\":\"" + std::to_string(MessageId::ThrowTile) + "\"}",
        "{\"command\":1e400}",
        "{\"command\":99999999999}",
        MessageText(MessageId::ThrowTile, "{\"token\":\"seven\"}"),
        MessageText(MessageId::GameEnd, "{\"hand\":[[1,2],\"x\"],\"lastThrown\":null}"),
        MessageText(MessageId::GameEnd, "{\"hand\":[[99999999999]]}"),
        MessageText(MessageId::JoinGame, "{\"game\":{\"nested\":true}}"),
        MessageText(MessageId::CreateTable, "{\"gameCost\":-5,\"maxPlayerCount\":99}"),
        MessageText(MessageId::FetchUserProfile, "{\"uid\":12}"),
        MessageText(MessageId::UsersInRoom, "{\"start\":-100,\"count\":1000000}"),
        MessageText(MessageId::SendGift, "{\"uid\":[\"a\",null]}"),
        MessageText(MessageId::DrawTile, "{\"from\":7}"),
        MessageText(MessageId::Sit, "{\"pos\":-9}"),
        MessageText(MessageId::VuredPlayNow, "{\"table_id\":-1}"),
        std::string(MessageText(MessageId::ChatMessage, "{\"text\":\"\xff\xfe\"}")),
        MessageText(MessageId::Authenticate)};
    for (const std::string& text : garbage)
        client->SayText(text);
    Step(3);
    // An answered ping shows that the connection outlived all of the above.
    client->Say(Json{{"command", MessageId::Ping}});
    Take(*client, MessageId::Ping);
    client->Say(Json{{"command", MessageId::GetChips}, {"hardget", true}});
    // The balance is answered only to a signed-in client, so this shows that the session still
    // stands and that none of the requests cost chips.
    EXPECT_EQ(Take(*client, MessageId::GetChips)["chips"], 10'000);
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(ProtocolTest, GuestPlaysHandsToTheEnd)
{
    const auto client = SignIn(Guest);
    Take(*client, MessageId::Authenticate);
    client->Say(Json{{"command", MessageId::QuickPlay}});
    const Json joined = Take(*client, MessageId::JoinGame);
    EXPECT_EQ(Wire::Int(joined, "resultCode", 0), 0);
    EXPECT_GT(joined["gameCost"], 0);
    EXPECT_GT(joined["tableId"], 0);
    EXPECT_EQ(joined["players"].size(), 4u);
    EXPECT_EQ(joined["pos"], 0);
    EXPECT_EQ(joined["ownerPos"], 0) << "a user among bots owns the table";
    EXPECT_EQ(joined["room"], 1) << "ten thousand chips pay for the lowest stakes";

    ProtocolPlayer player(*client);
    // The player acts inside the condition, so each check of it also plays on. The result is not
    // used here; if the ten minutes run out first, the count below fails.
    RunUntil(
        [&] {
            player.Act();
            return player.HandsEnded >= 6;
        },
        TimeSpan::FromMinutes(10));
    EXPECT_GE(player.HandsEnded, 6);
    EXPECT_GT(player.MyFinishes, 0);
    EXPECT_THAT(player.Faults, testing::IsEmpty());
    // Every hand began with the deal that the user saw; the stake came off the balance the server reports.
    EXPECT_EQ(client->All(MessageId::GameStart).size(),
              static_cast<std::size_t>(player.HandsEnded + (player.Playing ? 1 : 0)));
    client->Say(Json{{"command", MessageId::GetChips}, {"hardget", true}});
    EXPECT_EQ(Take(*client, MessageId::GetChips)["chips"], _accounts.Find(Guest)->Chips);
    EXPECT_GT(_accounts.Find(Guest)->TotalExperience, 0);
}

TEST_F(ProtocolTest, RefusesIllegalMoves)
{
    const auto client = SignIn(Guest);
    Take(*client, MessageId::Authenticate);
    // The guest sits at no table yet; a discard and a finish must each still get a reply with a
    // refusal.
    client->Say(Json{{"command", MessageId::ThrowTile}, {"token", 5}});
    EXPECT_NE(Wire::Int(Take(*client, MessageId::ThrowTile), "resultCode", 0), 0);
    client->Say(Json{{"command", MessageId::GameEnd}, {"lastThrown", 5}, {"hand", Json::array()}});
    EXPECT_EQ(Take(*client, MessageId::GameEnd)["resultCode"], 3);

    client->Say(Json{{"command", MessageId::QuickPlay}});
    const Json deal = Take(*client, MessageId::GameStart);
    std::vector<int> rack = deal["deck"].get<std::vector<int>>();
    // This tile comes with the deal but is not in the user's rack, so it serves below as a tile
    // the user does not hold.
    const int notHeld = deal["gosterge"];
    // If the user opens the hand, the first discard is theirs, and without it the turn would never
    // come round. The local rack drops the same tile to stay in step with the server.
    if (deal["starterPos"] == 0) {
        client->Say(Json{{"command", MessageId::ThrowTile}, {"token", rack.front()}});
        rack.erase(rack.begin());
    }
    ASSERT_TRUE(RunUntil([&] {
        // Waits for an accepted discard that passes the turn to seat 0, the user's. The refused
        // discard from the start of the test may still be the last one, so resultCode is tested
        // before nextPos is read.
        const std::optional<Json> last = client->Last(MessageId::ThrowTile);
        return last && Wire::Int(*last, "resultCode", 0) == 0 && (*last)["nextPos"] == 0;
    }));
    // Drops what came before, so that the counts below cover only the requests sent from here on.
    client->Clear();
    client->Say(Json{{"command", MessageId::ThrowTile}, {"token", rack.front()}}); // before drawing
    client->Say(Json{{"command", MessageId::DrawTile}, {"from", 1}});
    client->Say(Json{{"command", MessageId::DrawTile}, {"from", 1}}); // a second draw
    client->Say(Json{{"command", MessageId::ThrowTile}, {"token", notHeld}});
    // The first answer is the accepted draw; the second belongs to the draw that was refused and
    // has no tile to rely on.
    const int drawn = client->All(MessageId::DrawTile).front()["token"];
    // Two finishes that fail for different reasons. The first names a last tile that the user does
    // not hold and gets code 98; the second names the drawn tile but lays the whole rack down as a
    // single set and gets code 2.
    client->Say(Json{{"command", MessageId::GameEnd}, {"lastThrown", notHeld}, {"hand", Json::array({rack})}});
    client->Say(Json{{"command", MessageId::GameEnd}, {"lastThrown", drawn}, {"hand", Json::array({rack})}});

    const std::vector<Json> discards = client->All(MessageId::ThrowTile);
    // Exactly two answers also means that no other seat has moved: an accepted discard would have
    // passed the turn on.
    ASSERT_EQ(discards.size(), 2u);
    EXPECT_NE(Wire::Int(discards[0], "resultCode", 0), 0);
    EXPECT_NE(Wire::Int(discards[1], "resultCode", 0), 0);
    const std::vector<Json> draws = client->All(MessageId::DrawTile);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(Wire::Int(draws[0], "resultCode", 0), 0);
    EXPECT_NE(Wire::Int(draws[1], "resultCode", 0), 0);
    const std::vector<Json> finishes = client->All(MessageId::GameEnd);
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0]["resultCode"], 98);
    EXPECT_EQ(finishes[1]["resultCode"], 2);
    // Refusals go to the mover alone and change nothing: the turn is still the user's.
    client->Say(Json{{"command", MessageId::ThrowTile}, {"token", drawn}});
    EXPECT_EQ(Wire::Int(client->All(MessageId::ThrowTile).back(), "resultCode", 0), 0);
}

TEST_F(ProtocolTest, WatchAndPlayEntriesCountDownThroughTheDayAndComeBackTheNext)
{
    const auto client = SignIn(Guest);
    Take(*client, MessageId::Authenticate);
    // Reads the remaining entries from the room cards. The -1 for a missing card keeps that case
    // apart from a card that says 0.
    const auto left = [&] {
        client->Say(Json{{"command", MessageId::RoomCardInfo}});
        const Json reply = Take(*client, MessageId::RoomCardInfo);
        for (const Json& card : reply["cards"])
            if (card["type"] == "WATCH_AND_PLAY")
                return card["data"]["remaining"].get<int>();
        return -1;
    };
    // Tries one entry and tells whether it led to a table. The room cards are sent either way, so
    // they are taken first; left unread, they would later be read by left() as its own answer.
    const auto watchAndPlay = [&] {
        client->Say(Json{{"command", MessageId::WatchAndPlayEnter}});
        Take(*client, MessageId::RoomCardInfo);
        // Unread only looks, so the message is still there for the Take below. That Take is
        // needed, or the next attempt would find this old JoinGame and report a seat.
        const bool seated = client->Unread(MessageId::JoinGame).has_value();
        if (seated) {
            Take(*client, MessageId::JoinGame);
            client->Say(Json{{"command", MessageId::ReturnToRoom}});
            client->Say(Json{{"command", MessageId::LeaveRoom}});
            Take(*client, MessageId::LeaveRoom);
        }
        return seated;
    };
    EXPECT_EQ(left(), 3);
    // Three entries are there at first, and each one that seats the player takes one off: 3, then
    // 2, 1 and 0.
    for (const int after : {2, 1, 0}) {
        EXPECT_TRUE(watchAndPlay());
        EXPECT_EQ(left(), after);
    }
    EXPECT_FALSE(watchAndPlay()) << "no entry is left today";
    // A refused attempt must not push the count below zero.
    EXPECT_EQ(left(), 0);
    // A full day ahead changes the date whatever the hour is. The same connection sees the new
    // count without signing in again.
    _clock->Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(left(), 3) << "a new day";
    EXPECT_TRUE(watchAndPlay());
    EXPECT_EQ(left(), 2);
}
