/*
 * Sends game-end replies to a table of four and checks what they leave in the seats, the user's
 * account, the level service and the game model. The fixture prepares seat 1 as a bot that is
 * short of chips and going double, and marks the hand as running, so each test can see whether a
 * reply ended it. One test covers a full reply with a winner, the other a refusal, a reply without
 * a winner and multipliers that would overflow.
 */
#include "Core/Remote/Game/Response/VuredGameEndResponseCommand.h"

#include "VuredCommandsTest.h"

#include <gmock/gmock.h>
#include <limits>

namespace Quadrel::Core::Testing {
namespace {

class VuredGameEndTest : public VuredCommandsTest
{
protected:
    VuredGameEndTest()
    {
        SitAtTable(4);
        Game->GetPlayers()[1]->Chips = 1'000;
        Game->GetPlayers()[1]->IsGoingDouble = true;
        Game->IsGameActive = true;
    }
};

TEST_F(VuredGameEndTest, SeatsTakeTheirChipChangeHeldAtZeroAndTheMultipliersAddUp)
{
    ASSERT_TRUE(Receive(MessageText(
        MessageId::VuredGameEnd,
        R"({"winnerUid":-1,"lastThrown":33,"winnerHand":[[1,2,3]],"thrownMultiplier":2,)"
        R"("tableMultiplier":5,"winnerHandMultiplier":3,"resultDataList":[{"uid":-1,"chipChange":-1500},)"
        R"({"uid":1001,"chipChange":2500}],"players":[{"uid":1001,"experience":{"level":3,"totalExp":70,"exp":4}},)"
        R"({"uid":-2}]})")));
    const TablePlayerPtr bot = Game->GetPlayers()[1];
    // The bot had 1000 chips and loses 1500: the seat stops at 0 instead of -500, while ChipChange
    // keeps the full loss.
    EXPECT_EQ(bot->Chips, 0);
    EXPECT_EQ(bot->ChipChange, -1'500);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 7'500);
    // The account takes the seat's total rather than adding the change to its own: it starts at
    // 10000, so adding 2500 would have given 12500.
    EXPECT_EQ(User->Chips(), 7'500);
    EXPECT_EQ(Game->GetPlayers()[0]->GainedExperienceAmount, 30);
    EXPECT_EQ(Game->GetPlayers()[0]->Level, 3);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 70);

    // The total is the sum 2 + 5 + 3 of the thrown, table and winning-hand multipliers; Multiplier
    // keeps the table's 5 alone.
    EXPECT_EQ(Game->TotalMultiplier, 10);
    EXPECT_EQ(Game->Multiplier, 5);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    ASSERT_TRUE(Game->LastWinnerData);
    EXPECT_EQ(Game->LastWinnerData->Winner, bot);
    EXPECT_TRUE(Game->LastWinnerData->IsFinishedWithTarvo);
    // The reply has no field for this; it matches the flag that the constructor set on the winning
    // seat.
    EXPECT_TRUE(Game->LastWinnerData->IsDouble);
    EXPECT_EQ(Game->LastWinnerData->LastThrownTile, 33);
    EXPECT_EQ(Services->Get<ISessionService>()->LastPlayedMode(), ActiveGameModel::GameMode::Vured);
}

TEST_F(VuredGameEndTest, WithoutAWinnerTheHandEndsWithoutWinnerDataAndARefusalChangesNothing)
{
    Receive(
        MessageText(MessageId::VuredGameEnd, R"({"resultCode":3,"resultDataList":[{"uid":1001,"chipChange":-100}]})"));
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(User->Chips(), 10'000);

    int ended = 0;
    Game->OnGameEnd.AddForEventLifetime([&] { ++ended; });
    Receive(MessageText(MessageId::VuredGameEnd, R"({"tableMultiplier":4})"));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Game->LastWinnerData);
    EXPECT_EQ(Game->Multiplier, 4);

    // Multipliers beyond any table's add up to the largest one rather than wrap around.
    Receive(MessageText(MessageId::VuredGameEnd,
                        R"({"tableMultiplier":2147483647,"winnerHandMultiplier":2147483647,"thrownMultiplier":2})"));
    EXPECT_EQ(Game->TotalMultiplier, std::numeric_limits<int>::max());
}

} // namespace
} // namespace Quadrel::Core::Testing
