/*
 * Sends one level-up message to a table of two and checks the user's seat, the other seat and the
 * recorded level-up.
 */
#include "Core/Remote/Game/Response/LevelUpResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(BalanceCommandsTest, ALevelUpMarksTheUsersSeatSoThatTheHandsGainCountsFromItsStart)
{
    SitAtTable(2);
    Receive(MessageText(MessageId::LevelUp,
                        R"({"level":3,"levelName":"Three","exp":2,"totalExp":120,"requiredExp":300,"prize":50})"));
    const auto me = Game->GetPlayers()[0];
    EXPECT_TRUE(me->IsLevelUp);
    // The message brings only the new total, 120, so 40 is what the seat held before it; a gain
    // counted from there is 80.
    EXPECT_EQ(me->TotalExpBeforeLevelUp, 40);
    EXPECT_EQ(me->TotalExperience, 120);
    ASSERT_EQ(Level->LevelUps.size(), 1U);
    EXPECT_EQ(Level->LevelUps[0].Level, 3);
    EXPECT_FALSE(Game->GetPlayers()[1]->IsLevelUp);
}

} // namespace
} // namespace Quadrel::Core::Testing
