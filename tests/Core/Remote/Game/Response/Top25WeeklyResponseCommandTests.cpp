/*
 * Checks that a complete weekly reply updates ThisWeek once and that a refused or partial one
 * leaves it as it was.
 */
#include "Core/Remote/Game/Response/Top25WeeklyResponseCommand.h"

#include "LeaderboardCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(LeaderboardCommandsTest, WeeklyListsCarryTheirPicturesAndAnIncompleteOrRefusedReplyChangesNothing)
{
    int updates = 0;
    ThisWeek->OnTop100Updated.AddForEventLifetime([&] { ++updates; });
    // The same uid stands in two lists and the message names no picture, so both entries must end
    // up with the same filled-in one.
    Receive(MessageText(MessageId::WeeklyLeaderboard,
                        R"({"until":4102444800000,"leaderboards":{"ARN":[{"uid":5,"rank":1}],)"
                        R"("CHIP":[{"uid":5,"score":40}],"SAFE":[]}})"));
    ASSERT_EQ(updates, 1);
    EXPECT_FALSE(ThisWeek->Tournament()->at(0).ProfileUrl.empty());
    EXPECT_EQ(ThisWeek->Tournament()->at(0).ProfileUrl, ThisWeek->Chip()->at(0).ProfileUrl);
    EXPECT_EQ(ThisWeek->ExpireTime(), 4'102'444'800'000);

    // Both replies carry an until of 1, so a handler that took over just the time would be caught
    // by ExpireTime. The first is refused through error_code, the second lacks the SAFE list.
    Receive(MessageText(MessageId::WeeklyLeaderboard,
                        R"({"error_code":1,"until":1,"leaderboards":{"ARN":[],"CHIP":[],"SAFE":[]}})"));
    Receive(MessageText(MessageId::WeeklyLeaderboard, R"({"until":1,"leaderboards":{"ARN":[],"CHIP":[]}})"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ThisWeek->ExpireTime(), 4'102'444'800'000);
}

} // namespace
} // namespace Quadrel::Core::Testing
