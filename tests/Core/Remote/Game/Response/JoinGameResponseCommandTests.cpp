/*
 * Checks both outcomes of a join answer: a refusal clears the table and is reported through Rooms,
 * while an accepted join fills Game from the message. The tests subscribe to the events before
 * calling Receive, because the reports are made while the message is handled.
 */
#include "Core/Remote/Game/Response/JoinGameResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared seat list in which the user holds seat 0; the negative ids have neither chips nor
// pictures.
constexpr std::string_view FourSeats = R"([{"uid":1001,"name":"Me","chips":900,"pos":0},{"uid":-1,"name":"A","pos":1},)"
                                       R"({"uid":-2,"name":"B","pos":2},{"uid":-3,"name":"C","pos":3}])";

TEST_F(TableEntryCommandsTest, ARefusedJoinGoesToTheRoomsServiceByNameAndLeavesNoTable)
{
    // Seats the user first, so that the refusal has a table to clear.
    SitAtTable(4);
    std::vector<std::pair<JoinTableError, std::string>> errors;
    Rooms->OnJoinError().AddForEventLifetime(
        [&](JoinTableError error, std::string type) { errors.emplace_back(error, type); });

    // Code 92 with type "R" has to come out as the friend restriction and "Vured"; code 7 without
    // a type falls back to Unknown and "Default".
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
    Game->OnGameInitCompleted.AddForEventLifetime([&](ActiveGameModel::GameMode mode) { inits.push_back(mode); });
    ASSERT_TRUE(Receive(MessageText(MessageId::JoinGame,
                                    Format(R"({{"room":1,"tableId":5,"gameCost":3000000000,"gameActive":true,)"
                                           R"("pileCount":30,"gosterge":9,"ownerPos":1,"pos":-1,"currentPlayerPos":2,)"
                                           R"("maxPlayerCount":4,"maxJackpot":5000,"chipsForTARVO":700,"gameType":"W",)"
                                           R"("lastTiles":[5,null,40,17],"players":{0},)"
                                           R"("spectators":[{{"uid":1001,"name":"Me","pos":2}}]}})",
                                           FourSeats))));

    // The entries of lastTiles do not start at seat 0: here entry i belongs to seat (i + 1) % 4,
    // so 5 goes to seat 1, null leaves seat 2 empty, 40 goes to seat 3 and 17 to seat 0.
    EXPECT_THAT(Game->StackTileIds()[1], ElementsAre(5));
    EXPECT_THAT(Game->StackTileIds()[2], IsEmpty());
    EXPECT_THAT(Game->StackTileIds()[3], ElementsAre(40));
    EXPECT_THAT(Game->StackTileIds()[0], ElementsAre(17));
    EXPECT_EQ(Game->CurrentPlayingPosition(), 2);
    // Three billion does not fit in 32 signed bits, so this fails if the cost is narrowed
    // anywhere.
    EXPECT_EQ(Game->GameCost, 3'000'000'000);
    EXPECT_TRUE(Game->AmISpectator());
    EXPECT_FALSE(Game->AmITableOwner);
    // The message gives this spectator pos 2, yet a spectator must not hold a seat in the model.
    EXPECT_EQ(Game->GetSpectators().at(0)->Position, -1);
    // Present but empty for the negative id, whereas user 1001 gets an address under the base
    // given to FacebookService.
    EXPECT_EQ(Game->GetPlayers().at(3)->PpImageUrl, "");
    EXPECT_THAT(Game->GetPlayers().at(0)->PpImageUrl,
                testing::Optional(testing::StartsWith("https://graph.test/1001/")));
    EXPECT_EQ(Game->GamePotData.PlayerCount, 4);
    EXPECT_EQ(Game->GamePotData.Reward(), 700);
    EXPECT_EQ(Game->GamePotData.MaxReward, 5'000);
    EXPECT_EQ(Game->PileCount, 30);
    EXPECT_EQ(Game->Trump(), 9);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_THAT(inits, ElementsAre(ActiveGameModel::GameMode::WatchPlay));
}

} // namespace
} // namespace Quadrel::Core::Testing
