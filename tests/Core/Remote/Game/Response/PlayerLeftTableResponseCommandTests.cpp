/*
 * Lets players leave a running game with a pot on the table and checks who is recorded as winner
 * and whether the user's chips grow. The user is paid only when seated and not the one who leaves.
 */
#include "Core/Remote/Game/Response/PlayerLeftTableResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(TableEntryCommandsTest, APlayerLeavingWithThePotMakesTheSeatedUserTheWinner)
{
    PlayingAtFour();
    Receive(MessageText(MessageId::PlayerLeftTable,
                        R"({"uid":-2,"gamePot":300,"ownerUid":1001,)"
                        R"("experience":{"level":1,"totalExp":70,"exp":70,"requiredExp":100}})"));
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, 1001);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_TRUE(Game->AmITableOwner);
    // The user's 10,000 chips grow by the pot of 300.
    EXPECT_EQ(User->Chips(), 10'300);
    // The message reports a total of 70 experience; a gain of 30 means that the seat stood at 40
    // before.
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->GainedExperienceAmount, 30);
}

TEST_F(TableEntryCommandsTest, APotLeftBehindIsNotTheSpectatorsOrTheLeavers)
{
    PlayingAtFour();
    // Without a position the user only watches, so the pot left by -3 goes to -2 and the user's
    // balance stays at 10,000.
    Game->MyPosition = -1;
    Receive(MessageText(MessageId::PlayerLeftTable, R"({"uid":-3,"gamePot":300})"));
    EXPECT_EQ(User->Chips(), 10'000);
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, -2);

    PlayingAtFour();
    // Here the user is the one who leaves, so the pot again falls to -2 and adds nothing to the
    // balance.
    Receive(MessageText(MessageId::PlayerLeftTable, R"({"uid":1001,"gamePot":300})"));
    EXPECT_EQ(User->Chips(), 10'000);
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->Winner->UserId, -2);
}

} // namespace
} // namespace Quadrel::Core::Testing
