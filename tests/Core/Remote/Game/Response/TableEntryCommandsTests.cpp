/*
 * Runs the messages that bring players and spectators to a table and take them away again: join,
 * create, sit, player arrival, stand, player departure, return to the room and spectator arrival.
 * A test first puts the game model into a starting state, with SitAtTable or PlayingAtFour, then
 * sends messages through Receive and reads the model, the user's chips and the events raised.
 * Subscriptions are made before the message is sent, because the events are checked as soon as
 * Receive returns.
 */
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adjacent literals join into one array, with the comma at the end of the first separating two
// entries. The braces are single because the text goes into Format as an argument and not as part
// of the pattern.
constexpr std::string_view FourSeats = R"([{"uid":1001,"name":"Me","chips":900,"pos":0},{"uid":-1,"name":"A","pos":1},)"
                                       R"({"uid":-2,"name":"B","pos":2},{"uid":-3,"name":"C","pos":3}])";

// Adds a hand under way to the handler fixture. Tests about a table between hands call SitAtTable
// alone.
class TableEntryCommandsTest : public HandlerTest
{
protected:
    /// Seats four with the user at seat 0, a hand under way with seat 2 on turn.
    void PlayingAtFour()
    {
        SitAtTable(4);
        Game->IsGameActive = true;
        Game->GameState.SetValue(ActiveGameModel::State::Playing);
        Game->SetCurrentPlayingPosition(2);
    }
};

TEST_F(TableEntryCommandsTest, ARefusedJoinGoesToTheRoomsServiceByNameAndLeavesNoTable)
{
    // Fills the seats first, so the empty player list and the position of -1 at the end show that
    // the refusal cleared them.
    SitAtTable(4);
    std::vector<std::pair<JoinTableError, std::string>> errors;
    Rooms->OnJoinError().Add([&](JoinTableError error, std::string type) { errors.emplace_back(error, type); });

    // Code 92 and type "R" arrive as TableRestrictionFriend and "Vured". Code 7 has no error of
    // its own and becomes Unknown, and the absent game type becomes "Default".
    Receive(MessageText(MessageId::JoinGame, R"({"resultCode":92,"gameType":"R"})"));
    Receive(MessageText(MessageId::JoinGame, R"({"resultCode":7})"));

    EXPECT_THAT(errors, ElementsAre(std::pair{JoinTableError::TableRestrictionFriend, std::string("Vured")},
                                    std::pair{JoinTableError::Unknown, std::string("Default")}));
    EXPECT_THAT(Game->GetPlayers(), IsEmpty());
    EXPECT_EQ(Game->MyPosition, -1);
}

TEST_F(TableEntryCommandsTest, ASpectatorJoiningARunningHandSeesEachSeatsLastDiscard)
{
    std::vector<ActiveGameModel::GameMode> inits;
    Game->OnGameInitCompleted.Add([&](ActiveGameModel::GameMode mode) { inits.push_back(mode); });
    // The cost of 3,000,000,000 does not fit a signed 32-bit integer, so it has to stay 64 bits
    // wide from the message to the model.
    ASSERT_TRUE(Receive(MessageText(MessageId::JoinGame,
                                    Format(R"({{"room":1,"tableId":5,"gameCost":3000000000,"gameActive":true,)"
                                           R"("pileCount":30,"gosterge":9,"ownerPos":1,"pos":-1,"currentPlayerPos":2,)"
                                           R"("maxPlayerCount":4,"maxJackpot":5000,"chipsForTARVO":700,"gameType":"W",)"
                                           R"("lastTiles":[5,null,40,17],"players":{0},)"
                                           R"("spectators":[{{"uid":1001,"name":"Me","pos":2}}]}})",
                                           FourSeats))));

    // Entry i of lastTiles lands on seat (i + 1) mod 4 here: 5 goes to seat 1, null leaves seat 2
    // empty, 40 goes to seat 3 and 17 wraps round to seat 0.
    EXPECT_THAT(Game->StackTileIds()[1], ElementsAre(5));
    EXPECT_THAT(Game->StackTileIds()[2], IsEmpty());
    EXPECT_THAT(Game->StackTileIds()[3], ElementsAre(40));
    EXPECT_THAT(Game->StackTileIds()[0], ElementsAre(17));
    EXPECT_EQ(Game->CurrentPlayingPosition(), 2);
    EXPECT_EQ(Game->GameCost, 3'000'000'000);
    EXPECT_TRUE(Game->AmISpectator());
    EXPECT_FALSE(Game->AmITableOwner);
    // The message gives this spectator pos 2, but a spectator holds no seat, so the position is
    // stored as -1.
    EXPECT_EQ(Game->GetSpectators().at(0)->Position, -1);
    // The field is optional, and an unset one would not equal "". Uid -3 therefore has an address
    // that is set but empty, while the positive uid 1001 gets one built from its id.
    EXPECT_EQ(Game->GetPlayers().at(3)->PpImageUrl, "");
    EXPECT_THAT(Game->GetPlayers().at(0)->PpImageUrl,
                testing::Optional(testing::StartsWith("https://graph.test/1001/")));
    EXPECT_EQ(Game->GamePotData.PlayerCount, 4);
    // The reward is taken from chipsForTARVO and its upper limit from maxJackpot.
    EXPECT_EQ(Game->GamePotData.Reward(), 700);
    EXPECT_EQ(Game->GamePotData.MaxReward, 5'000);
    EXPECT_EQ(Game->PileCount, 30);
    EXPECT_EQ(Game->Trump(), 9);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_THAT(inits, ElementsAre(ActiveGameModel::GameMode::WatchPlay));
}

TEST_F(TableEntryCommandsTest, ARefusedCreateUndoesWhatTheScreenPreparedAndAnAcceptedOneSeatsTheUserAlone)
{
    std::vector<CreateTableStatus> results;
    Rooms->OnCreateTableResult().Add([&](CreateTableStatus status) { results.push_back(status); });
    // These three values are in place before the server answers, so a refusal has to take them
    // back or the next table would start with them.
    Game->AmICreateTable = true;
    Game->AmITableOwner = true;
    Game->GameCost = 500;
    Receive(MessageText(MessageId::CreateTable, R"({"resultCode":6})"));
    EXPECT_FALSE(Game->AmICreateTable);
    EXPECT_FALSE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 0);

    User->Username = "Me";
    // The player entry carries gifts but no uid, and the seated player still gets id 1001, so the
    // identity comes from the signed-in user. Both amounts are beyond 32 bits.
    ASSERT_TRUE(Receive(MessageText(MessageId::CreateTable,
                                    R"({"owner":true,"tableId":8,"maxPlayerCount":2,"gameCost":4000000000,)"
                                    R"("chipsForTARVO":3000000000,"player":{"permanentGift":4,"lastGiftId":2}})")));
    // Code 6 is reported as GameCostAboveMaxBet. A reply without a result code counts as Success.
    EXPECT_THAT(results, ElementsAre(CreateTableStatus::GameCostAboveMaxBet, CreateTableStatus::Success));
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 4'000'000'000);
    EXPECT_EQ(Game->GamePotData.Reward(), 3'000'000'000);
    ASSERT_EQ(Game->GetPlayers().size(), 1U);
    EXPECT_EQ(Game->GetPlayers()[0]->UserId, 1001);
    EXPECT_EQ(Game->GetPlayers()[0]->PermanentGift, 4);
    EXPECT_EQ(Game->MyPosition, 0);
    EXPECT_EQ(Game->CurrentTableId, 8);
}

TEST_F(TableEntryCommandsTest, AnUnreadableCreateReplyStillEndsTheRequest)
{
    std::vector<CreateTableStatus> results;
    Rooms->OnCreateTableResult().Add([&](CreateTableStatus status) { results.push_back(status); });
    // The closing brace is missing, so the payload cannot be parsed. One GenericError still goes
    // out, otherwise whoever waits for the result would never hear of it.
    Receive(MessageText(MessageId::CreateTable, R"({"tableId":"eight")"));
    EXPECT_THAT(results, ElementsAre(CreateTableStatus::GenericError));
}

TEST_F(TableEntryCommandsTest, SittingDownMovesTheSpectatingUserToTheSeatOrReportsWhyNot)
{
    SitAtTable(2);
    const std::vector spectators{std::make_shared<TablePlayer>(TablePlayer{.UserId = 1001, .UserName = "Me"})};
    Game->InitSpectators(spectators);
    // Keeps the second player alone. Were the user left in the seats as well, the last check could
    // not tell a move from the spectators from a seat held all along.
    const std::vector others{Game->GetPlayers()[1]};
    Game->InitPlayers(others);
    Game->MyPosition = -1;
    std::vector<int> errors;
    Game->OnSitError.Add([&](int code) { errors.push_back(code); });

    Receive(MessageText(MessageId::Sit, R"({"resultCode":103,"pos":3})"));
    EXPECT_THAT(errors, ElementsAre(static_cast<int>(SitError::UserChipNotEnoughToJoinRoom)));
    // With no result code the answer is a success. The user has to leave the spectators and fill
    // seat 3 in the same step, so that they are never left in both lists.
    Receive(MessageText(MessageId::Sit, R"({"pos":3,"owner":true})"));
    EXPECT_EQ(Game->MyPosition, 3);
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_THAT(Game->GetSpectators(), IsEmpty());
    EXPECT_EQ(Game->GetPlayerFromPosition(3)->UserId, 1001);
}

TEST_F(TableEntryCommandsTest, APlayerTakingATakenSeatIsAnnouncedButNotSeated)
{
    SitAtTable(2);
    std::vector<std::int64_t> joined;
    Game->OnPlayerJoined.Add([&](const TablePlayerPtr& player) { joined.push_back(player->UserId); });
    // Seat 1 belongs to uid -1, so -9 is announced but the seat keeps its holder. Seat 2 is free
    // and takes 88, whose picture address is built from the uid because the message has none.
    Receive(MessageText(MessageId::PlayerJoinTable, R"({"player":{"uid":-9,"name":"X","pos":1}})"));
    Receive(MessageText(MessageId::PlayerJoinTable, R"({"player":{"uid":88,"name":"Y","pos":2}})"));
    EXPECT_THAT(joined, ElementsAre(-9, 88));
    EXPECT_EQ(Game->GetPlayerFromPosition(1)->UserId, -1);
    EXPECT_THAT(Game->GetPlayerFromPosition(2)->PpImageUrl,
                testing::Optional(testing::StartsWith("https://graph.test/88/")));
}

TEST_F(TableEntryCommandsTest, ALeftSeatEndsTheHandOnlyWithAPot)
{
    PlayingAtFour();
    // With a pot of 0 the three who remain play on. The later message with 300 stops the hand,
    // keeps the amount and moves the state to Ending.
    Receive(MessageText(MessageId::Stand, R"({"from":3,"cause":0,"gamePot":0})"));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Game->GetPlayers().size(), 3U);

    Receive(MessageText(MessageId::Stand, R"({"from":1,"cause":1,"gamePot":300})"));
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Game->GamePot, 300);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    ASSERT_EQ(Game->GetNotEnoughChipKickedPlayers().size(), 1U);
    EXPECT_EQ(Game->GetNotEnoughChipKickedPlayers()[0]->UserId, -1);
}

TEST_F(TableEntryCommandsTest, ALeaveBetweenHandsOrFromAnEmptySeatChangesNoState)
{
    SitAtTable(2);
    // Seat 3 is empty and must be passed over quietly. Seat 1 is taken, so the count drops from
    // two to one while the state stays Starting.
    Receive(MessageText(MessageId::Stand, R"({"from":3,"gamePot":0})"));
    Receive(MessageText(MessageId::Stand, R"({"from":1,"gamePot":0})"));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Starting);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Game->GetPlayers().size(), 1U);
}

TEST_F(TableEntryCommandsTest, LeavingTheUsersOwnSeatKeepsWhyAndTheNewLevel)
{
    PlayingAtFour();
    // An arbitrary id that must be gone afterwards, which shows that leaving one's own seat also
    // resets the current room.
    CurrentRoom->Id = 4;
    // Seat 0 is the user's own, so cause 0 is kept as the kick reason ThreeAutoPlay and the
    // experience block is passed on as a level update.
    Receive(MessageText(MessageId::Stand,
                        R"({"from":0,"cause":0,"experience":{"level":3,"totalExp":90,"levelName":"Three"}})"));
    EXPECT_EQ(Game->KickReason, KickReason::ThreeAutoPlay);
    EXPECT_NE(CurrentRoom->Id, 4);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].Level, 3);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001"), nullptr);
}

TEST_F(TableEntryCommandsTest, APlayerLeavingWithThePotMakesTheSeatedUserTheWinner)
{
    PlayingAtFour();
    // Uids -1 and -3 are still seated when -2 leaves, yet the pot goes to the user, who has a
    // seat. The ownerUid of 1001 makes them table owner too.
    Receive(MessageText(MessageId::PlayerLeftTable,
                        R"({"uid":-2,"gamePot":300,"ownerUid":1001,)"
                        R"("experience":{"level":1,"totalExp":70,"exp":70,"requiredExp":100}})"));
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, 1001);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_TRUE(Game->AmITableOwner);
    // The starting balance of 10,000 plus the pot of 300.
    EXPECT_EQ(User->Chips(), 10'300);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->GainedExperienceAmount, 30);
}

TEST_F(TableEntryCommandsTest, APotLeftBehindIsNotTheSpectatorsOrTheLeavers)
{
    PlayingAtFour();
    // Makes the user a spectator although uid 1001 is still in the player list, so the position is
    // what decides whether they can win the pot.
    Game->MyPosition = -1;
    Receive(MessageText(MessageId::PlayerLeftTable, R"({"uid":-3,"gamePot":300})"));
    EXPECT_EQ(User->Chips(), 10'000);
    ASSERT_NE(Game->LastWinnerData, nullptr);
    // Uid -2 holds seat 2, the seat on turn, and is named winner here and again below, when the
    // user is the one leaving.
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, -2);

    PlayingAtFour();
    Receive(MessageText(MessageId::PlayerLeftTable, R"({"uid":1001,"gamePot":300})"));
    EXPECT_EQ(User->Chips(), 10'000);
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, -2);
}

TEST_F(TableEntryCommandsTest, BackToTheRoomTheUserKeepsTheSeatsChipsAndTheTableIsGone)
{
    SitAtTable(2);
    // Differs from the user's balance, so the check below shows that the seat's chips were taken
    // over. That has to happen before the table is cleared, because clearing empties the list they
    // are read from.
    Game->GetPlayers()[0]->Chips = 7'777;
    int returned = 0;
    Game->OnReturnToRoom.Add([&] { ++returned; });
    Receive(MessageText(MessageId::ReturnToRoom, R"({"room":1})"));
    EXPECT_EQ(User->Chips(), 7'777);
    EXPECT_THAT(Game->GetPlayers(), IsEmpty());
    EXPECT_EQ(Game->CurrentTableId, -1);
    EXPECT_EQ(returned, 1);
}

TEST_F(TableEntryCommandsTest, ASpectatorArrivingIsAnnouncedInTheChat)
{
    SitAtTable(2);
    Receive(MessageText(MessageId::SpectatorJoinedGame, R"({"player":{"uid":55,"name":"Watcher"}})"));
    ASSERT_EQ(Game->GetSpectators().size(), 1U);
    ASSERT_EQ(Chat->GetMessages().size(), 1U);
    EXPECT_TRUE(Chat->GetMessages()[0].IsSystemMessage);
}

} // namespace
} // namespace Quadrel::Core::Testing
