/*
 * Checks that last week's lists land in LastWeek and leave ThisWeek empty, and that the until time
 * decides whether LastWeek is stale.
 */
#include "Core/Remote/Game/Response/Top25LastWinnersResponseCommand.h"

#include "LeaderboardCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::IsEmpty;

TEST_F(LeaderboardCommandsTest, LastWeekGoesToItsOwnModelWhichIsStaleOnlyOnceTheWeekIsOver)
{
    EXPECT_TRUE(LastWeek->IsEmpty());
    Receive(MessageText(MessageId::PreviousWeekLeaderboard,
                        R"({"until":4102444800000,"leaderboards":{"ARN":[],"CHIP":[{"uid":9}],"SAFE":[]}})"));
    EXPECT_FALSE(LastWeek->IsEmpty());
    EXPECT_FALSE(LastWeek->IsUpdateRequired());
    EXPECT_FALSE(ThisWeek->Chip());
    // An until of 1000 is long past, so lists that have just arrived already ask for a refresh.
    Receive(MessageText(MessageId::PreviousWeekLeaderboard,
                        R"({"until":1000,"leaderboards":{"ARN":[],"CHIP":[],"SAFE":[]}})"));
    EXPECT_TRUE(LastWeek->IsUpdateRequired());
    EXPECT_TRUE(ThisWeek->IsUpdateRequired());
}

} // namespace
} // namespace Quadrel::Core::Testing
