/*
 * Checks that a GameStart message sets up the hand, takes the stake from the seats, and announces
 * the start before the first turn.
 */
#include "Core/Remote/Game/Response/GameStartResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(HandCommandsTest, ADealStartsTheHandAndChargesEverySeatTheStake)
{
    // Two seats at a stake of 100, so the user's seat goes from 5000 to 4900.
    SitAtTable(2, 100);
    Game->OnGameStart.AddForEventLifetime([this](int seat) { Events.push_back(Format("start {0}", seat)); });
    Game->OnTurnStarted.AddForEventLifetime(
        [this](int seat, int timer) { Events.push_back(Format("turn {0} {1}", seat, timer)); });

    ASSERT_TRUE(Receive(MessageText(MessageId::GameStart,
                                    R"({"gameId":7,"gosterge":7,"starterPos":1,"chipsForTARVO":900,)"
                                    R"("requiredGameForJackpot":3,"gameCountForJackpot":1,"deck":[0,1,2]})")));

    EXPECT_EQ(Game->PileCount, 76);
    EXPECT_EQ(Game->Trump(), 7);
    EXPECT_EQ(Game->CurrentPlayingPosition(), 1);
    EXPECT_FALSE(Game->AmIDraw);
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Game->GamePotData.Reward(), 900);
    // The required count is stored as sent: 3, not 3 less the 1 in gameCountForJackpot.
    EXPECT_EQ(Game->GamePotData.RequiredPlayerHandCount, 3);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 4'900);
    EXPECT_EQ(Game->GetPlayers()[1]->TotalExpBeforeLevelUp, 40);
    EXPECT_EQ(Game->GetInitialPlayers().size(), 2U);
    // The start must come before the turn. The message holds no timer, yet the turn is announced
    // with 25.
    EXPECT_THAT(Events, ElementsAre("start 1", "turn 1 25"));
    EXPECT_THAT(Requests->Take(), ElementsAre("GetChips"));
}

} // namespace
} // namespace Quadrel::Core::Testing
