/*
 * Sends Stand messages to a seated table and checks what an emptied seat does to the hand, the
 * player list and the user's own state. The pot in the message decides whether a running hand
 * ends, and the cause decides what is remembered about the player who left.
 */
#include "Core/Remote/Game/Response/StandResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(TableEntryCommandsTest, ALeftSeatEndsTheHandOnlyWithAPot)
{
    PlayingAtFour();
    Receive(MessageText(MessageId::Stand, R"({"from":3,"cause":0,"gamePot":0})"));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Game->GetPlayers().size(), 3U);

    // The pot of 300 stops the hand that a pot of 0 left running. Cause 1 also files uid -1, who
    // held seat 1, under the players short of chips.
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
    // Nobody holds seat 3 at a table of two, so just the second message removes a player.
    Receive(MessageText(MessageId::Stand, R"({"from":3,"gamePot":0})"));
    Receive(MessageText(MessageId::Stand, R"({"from":1,"gamePot":0})"));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Starting);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Game->GetPlayers().size(), 1U);
}

TEST_F(TableEntryCommandsTest, LeavingTheUsersOwnSeatKeepsWhyAndTheNewLevel)
{
    PlayingAtFour();
    CurrentRoom->Id = 4;
    Receive(MessageText(MessageId::Stand,
                        R"({"from":0,"cause":0,"experience":{"level":3,"totalExp":90,"levelName":"Three"}})"));
    EXPECT_EQ(Game->KickReason, KickReason::ThreeAutoPlay);
    EXPECT_NE(CurrentRoom->Id, 4);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].Level, 3);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001"), nullptr);
}

} // namespace
} // namespace Quadrel::Core::Testing
