/*
 * Feeds sign-in replies through Receive and checks what each part of them fills: user, rooms,
 * friends, legal state, gifts, race, bonus chest and a running table. The fixture subscribes to
 * the result, success and ban events in its constructor, so its fields record from the first
 * message on. SignIn supplies the account fields, and each test appends the part it is about. The
 * last two tests run on other fixtures and therefore build the whole reply themselves.
 */
#include "HandlerTest.h"
#include "TimeBonusCommandsTest.h"
#include "VuredCommandsTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fragment of an object: it has no outer braces, which SignIn adds, and no comma at its end, so
// anything appended must bring its own.
constexpr std::string_view Account =
    R"("name":"Guest","status":{"chips":10000,"tickets":3,"createDate":1700000000000},)"
    R"("experience":{"level":2,"levelName":"Two","requiredExp":100})";

class AuthenticateResponseCommandTest : public HandlerTest
{
protected:
    AuthenticateResponseCommandTest()
    {
        // A successful sign-in reports code 0 here as well, so Results grows with successes and
        // refusals alike, while Authenticated counts successes only.
        User->OnAuthResult.AddForEventLifetime([this](std::int32_t code) { Results.push_back(code); });
        User->OnAuthenticated.AddForEventLifetime([this] { ++Authenticated; });
        Ban->OnBanDataReceived.AddForEventLifetime([this](BanType type, const std::string&) { Bans.push_back(type); });
    }

    // The text in rest lands directly behind the account, so it is either empty or starts with a
    // comma. Doubled braces in the format stand for literal ones. The braces inside rest are not
    // doubled, because it is an argument and not part of the format.
    bool SignIn(std::string_view rest = "")
    {
        return Receive(MessageText(MessageId::Authenticate, Format(R"({{{0}{1}}})", Account, rest)));
    }

    std::vector<std::int32_t> Results;
    std::vector<BanType> Bans;
    int Authenticated = 0;
};

TEST_F(AuthenticateResponseCommandTest, ARefusalReportsItsCodeAndRecordsABanOnlyFromStatus80)
{
    struct Case
    {
        int Code;
        int Status;
        std::vector<BanType> Expected;
    };
    // Status 85 records a ban whose type depends on the code: Dsa for 100, Temporary for 3. Status
    // 60 lies below 80, so the same code 3 records none. The code itself is reported in all three
    // cases.
    for (const Case& c : std::vector<Case>{{100, 85, {BanType::Dsa}}, {3, 85, {BanType::Temporary}}, {3, 60, {}}}) {
        SCOPED_TRACE(c.Code);
        // Both vectors keep growing while the fixture lives, so each case starts by emptying them.
        Bans.clear();
        Results.clear();
        Receive(MessageText(
            MessageId::Authenticate,
            Format(R"({{"resultCode":{0},"status":{{"status":{1}}},"suspendTillTimestamp":1}})", c.Code, c.Status)));
        EXPECT_EQ(Bans, c.Expected);
        EXPECT_THAT(Results, ElementsAre(c.Code));
    }
    EXPECT_EQ(Authenticated, 0);
    EXPECT_EQ(User->Chips(), 10'000);
}

TEST_F(AuthenticateResponseCommandTest, AReplyThatCannotSignTheUserInStillEndsTheSignIn)
{
    // Neither reply carries a result code, so the lowest int is reported in its place. The first
    // has chips that are not a number, the second has no status at all. Without a report, whoever
    // waits for the sign-in would hear nothing.
    constexpr int lowest = std::numeric_limits<int>::min();
    Receive(MessageText(MessageId::Authenticate, R"({"status":{"chips":"lots"}})"));
    Receive(MessageText(MessageId::Authenticate, R"({"name":"Guest","experience":{"level":2}})"));
    EXPECT_THAT(Results, ElementsAre(lowest, lowest));
    EXPECT_EQ(Authenticated, 0);
    EXPECT_EQ(User->Chips(), 10'000);
}

TEST_F(AuthenticateResponseCommandTest, ASignInWithoutATableFillsTheLobbyAndSucceeds)
{
    // Seats the user first, so that the empty player list further down shows the sign-in clearing
    // an earlier table.
    SitAtTable(2);
    // Room 1 comes from rooms and room 20 from extraRooms, and both can then be found by id.
    ASSERT_TRUE(SignIn(R"(,"userCount":40,"rooms":[{"id":1,"name":"One","betSplit":[500]}],"extraRooms":[{"id":20}],)"
                       R"("legal":{"type":"mandatory","tosLink":"https://tos.test","tosUpdated":true})"));
    EXPECT_THAT(Results, ElementsAre(0));
    EXPECT_EQ(Authenticated, 1);
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_EQ(User->Username, "Guest");
    EXPECT_EQ(User->Level, 2);
    EXPECT_NE(Rooms->GetRoomById(20), nullptr);
    EXPECT_EQ(Rooms->TotalCcu(), 40);
    EXPECT_NE(Rooms->GetRoomById(1)->FilterOptions, nullptr);
    EXPECT_EQ(Legal->Status, LegalStatus::Mandatory);
    EXPECT_TRUE(Legal->TosUpdated);
    EXPECT_THAT(Game->GetPlayers(), IsEmpty());
    EXPECT_FALSE(Game->IsReconnect);
}

TEST_F(AuthenticateResponseCommandTest, TheRaceSummaryReachesTheTournamentServiceAndItsAbsenceClosesTheRace)
{
    const auto vedozo = New<VedozoService>(VedozoService::Collaborators{});
    // Registered before the first sign-in, so the summary in that reply has a service to reach.
    Services->Add<IVedozoService>(vedozo);
    std::vector<std::string> summaries;
    vedozo->OnVedozoSummaryChanged().AddForEventLifetime(
        [&](bool active, std::int64_t remaining) { summaries.push_back(Format("{0} {1}", active, remaining)); });
    ASSERT_TRUE(SignIn(R"(,"treasureTour":{"active":true,"remaining":600})"));
    // This reply has no treasureTour. The service must then report an inactive race with -1
    // remaining, rather than keep the 600 from before.
    ASSERT_TRUE(SignIn());
    EXPECT_THAT(summaries, ElementsAre("True 600", "False -1"));
}

TEST_F(AuthenticateResponseCommandTest, ASeatedUsersRunningTableIsRestored)
{
    // The user sits at position 1, which is also ownerPos and turnPos, and holds fifteen tiles, so
    // he is the owner and has already drawn. Both amounts exceed 2,147,483,647, the largest 32-bit
    // int, so they pass only if they stay 64-bit all the way.
    SignIn(R"(,"rooms":[{"id":4,"name":"Four","commission":9}],"roomId":4,"gameId":12,"gameType":"A","tableId":3,)"
           R"("maxPlayerCount":4,"pos":1,"ownerPos":1,"turnPos":1,"timeLeft":9,"pileCount":40,"gosterge":7,)"
           R"("gameCost":3000000000,"chipsForTARVO":2500000000,"gameActive":true,"piles":[[1],[],[],[4,5]],)"
           R"("hand":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14],)"
           R"("players":[{"uid":1001,"pos":1,"experience":{"level":2,"exp":5}},{"uid":-3,"pos":3}],)"
           R"("spectators":[{"uid":77,"pos":2}])");
    EXPECT_THAT(Results, ElementsAre(0));
    EXPECT_TRUE(Game->IsReconnect);
    EXPECT_TRUE(Game->AmIDraw);
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 3'000'000'000);
    EXPECT_EQ(Game->GamePotData.Reward(), 2'500'000'000);
    EXPECT_EQ(Game->GameType, ActiveGameModel::GameMode::Default);
    EXPECT_EQ(CurrentRoom->Commission, 9);
    EXPECT_THAT(Game->StackTileIds()[3], ElementsAre(4, 5));
    // The seat before the user's turn is known only once the seats are filled: a draw from the discards takes
    // from seat 3's stack.
    EXPECT_EQ(Game->PreviousPlayingPosition, 3);
    EXPECT_EQ(Game->GetPlayers().size(), 2U);
    // The message gives this spectator position 2, but a spectator holds no seat, so -1 is stored.
    EXPECT_EQ(Game->GetSpectators().at(0)->Position, -1);
    EXPECT_EQ(Game->SourceValue, "reconnect");
}

TEST_F(AuthenticateResponseCommandTest, ATableWithoutSeatListsOrFourteenTilesIsRestoredEmpty)
{
    // Fourteen tiles, one fewer than in the test above, mean that no tile has been drawn. Missing
    // seat lists give an empty table and not a failed sign-in. Game type R selects Vured, where A
    // gave Default.
    SignIn(R"(,"gameId":12,"gameType":"R","pos":-1,"hand":[0,1,2,3,4,5,6,7,8,9,10,11,12,13])");
    EXPECT_THAT(Results, ElementsAre(0));
    EXPECT_FALSE(Game->AmIDraw);
    EXPECT_THAT(Game->GetPlayers(), IsEmpty());
    EXPECT_EQ(Game->GameType, ActiveGameModel::GameMode::Vured);
}

TEST_F(AuthenticateResponseCommandTest, TheRosterListsOnlineFriendsFirstAndTheOthersOffline)
{
    // Online entries are sorted by their status: 1 puts user 5 under Online, 3 puts user 6 under
    // PlayingGame. Offline entries stay offline whatever status they carry, here 1, none and 3.
    // Chips arrive as text, and an unreadable amount becomes 0 without losing the friend.
    SignIn(R"(,"roster":{"online":{"5":{"uid":5,"chips":"1200","status":1},"6":{"uid":6,"chips":"x","status":3}},)"
           R"("offline":{"7":{"uid":7,"status":1},"8":{"uid":8},"9":{"uid":9,"status":3}}})");
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Online).size(), 1U);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::PlayingGame).size(), 1U);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Offline).size(), 3U);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::Online).at(0)->Chips, 1'200);
    EXPECT_EQ(Friends->GetFriendsByStatus(FriendStatus::PlayingGame).at(0)->Chips, 0);
}

TEST_F(AuthenticateResponseCommandTest, ASignInAfterALostConnectionTracksNoSignInEvents)
{
    SignIn();
    EXPECT_THAT(Tracking->Counters, ElementsAre("click", "app_open"));
    // Cleared so that the last check sees only the second sign-in, which the source marks as a
    // reconnect.
    Tracking->Counters.clear();
    User->Source = "reconnect";
    SignIn();
    EXPECT_THAT(Tracking->Counters, IsEmpty());
    EXPECT_THAT(User->PreviousLoginType, testing::Optional(testing::EndsWith(":1001")));
}

TEST_F(AuthenticateResponseCommandTest, WithoutAGiftOrderTheStoredOneIsUsed)
{
    SignIn(R"(,"gifts":[{"id":3,"price":50,"name":"rose"}])");
    EXPECT_THAT(Prefs->GetString(Constants::PrefKeyGifts, std::nullopt), testing::Optional(testing::HasSubstr("rose")));
    // This reply has no gifts, and the stored ones must survive it rather than be overwritten with
    // nothing.
    SignIn();
    EXPECT_THAT(Prefs->GetString(Constants::PrefKeyGifts, std::nullopt), testing::Optional(testing::HasSubstr("rose")));
}

TEST_F(TimeBonusCommandsTest, TheSignInGivesTheChestItsStateWhenItHasOne)
{
    // Status and experience are enough for a sign-in here; the name is left out.
    constexpr std::string_view account = R"("status":{"chips":1},"experience":{"level":1})";
    Receive(MessageText(MessageId::Authenticate,
                        Format(R"({{{0},"durationState":{{"reward":200,"remaining":120,"waitFor":{{}},)"
                               R"("phases":[{{"reward":100,"seconds":300}},{{"reward":200,"seconds":600}}]}}}})",
                               account)));
    Receive(MessageText(MessageId::Authenticate, Format(R"({{{0}}})", account)));
    // Two sign-ins but one call, since the second reply has no durationState and must leave the
    // chest alone. The waitFor object is empty, yet its presence alone means a cooldown.
    EXPECT_THAT(TimeBonus->Calls, ElementsAre("state phases=2 remaining=120 reward=200 cooldown=yes"));
}

TEST_F(VuredCommandsTest, TheSignInFillsTheScheduleTheTablesAndTheCurrentTable)
{
    constexpr std::string_view account = R"("status":{"chips":1},"experience":{"level":1},"durationState":{})";
    Receive(
        MessageText(MessageId::Authenticate,
                    Format(R"({{{0},"zadevi_current_end":-1,"zadevi_upcoming_start":90,)"
                           R"("zadevi_upcoming_end":3690,"commission":12,"vured_table_id":8,"vured_time_period_id":5,)"
                           R"("gosterge":7,"tableDataList":[{{"id":7,"bet":100}},{{"id":8,"bet":500}}]}})",
                           account)));
    // The -1 for the current end is handed on unchanged.
    EXPECT_THAT(Schedule->Calls, ElementsAre("-1 90 3690"));
    EXPECT_EQ(Vured->Commission(), 12);
    EXPECT_EQ(Vured->Id, "5");
    // The table is picked by vured_table_id. It is the second in the list, so simply taking the
    // first would give 7.
    EXPECT_EQ(Vured->CurrentTable.Id, 8);
    EXPECT_TRUE(Vured->IsActive);
    ASSERT_NE(VuredTiles->VuredTile(), nullptr);
    // The tile is the successor of the gosterge tile 7, not tile 7 itself.
    EXPECT_EQ(VuredTiles->VuredTile()->Id(), Tile::Successor(7));
}

} // namespace
} // namespace Quadrel::Core::Testing
