/*
 * Checks how a list of players from the server fills a leaderboard category, using the shared
 * leaderboard fixture. Three message kinds feed three categories, and the tests compare the names,
 * the ranks and the order of the updates.
 */
#include "Core/Remote/Game/Response/LeaderboardFiller.h"

#include "LeaderboardCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(LeaderboardCommandsTest, EachChipListFillsOnlyItsOwnCategoryAndARefusalChangesNothing)
{
    Receive(MessageText(MessageId::Leaderboard,
                        R"({"players":[{"uid":5,"name":"Ada","chips":900,"rank":1},{"uid":6,"name":"Bo","rank":2}]})"));
    Receive(MessageText(MessageId::LeaderboardDaily, R"({"players":[{"uid":7,"name":"Cy","rank":1}]})"));
    // This message names its list userList where the others say players, yet it has to fill the
    // Room category in the same way.
    Receive(MessageText(MessageId::UsersInRoom, R"({"userList":[{"uid":8,"name":"Di","rank":3}]})"));
    Receive(MessageText(MessageId::Leaderboard, R"({"resultCode":1,"players":[]})"));
    EXPECT_THAT(Names(LeaderboardType::Top25), ElementsAre("Ada#1", "Bo#2"));
    EXPECT_THAT(Names(LeaderboardType::Daily), ElementsAre("Cy#1"));
    EXPECT_THAT(Names(LeaderboardType::Room), ElementsAre("Di#3"));
    // Four messages but three updates: the refused one must not announce anything.
    EXPECT_THAT(Updated, ElementsAre(LeaderboardType::Top25, LeaderboardType::Daily, LeaderboardType::Room));
    EXPECT_TRUE(Categories->GetCategory(LeaderboardType::Top25)->Players()[0].HasImage());
}

TEST_F(LeaderboardCommandsTest, AnEmptyListClearsTheCategoryAndStillMarksItFresh)
{
    Receive(MessageText(MessageId::Leaderboard, R"({"players":[{"uid":5,"name":"Ada","rank":1}]})"));
    Updated.clear();
    Receive(MessageText(MessageId::Leaderboard, R"({"players":[]})"));
    // With no list given, Daily still has to be announced and get an update time.
    Receive(MessageText(MessageId::LeaderboardDaily));
    EXPECT_THAT(Names(LeaderboardType::Top25), IsEmpty());
    EXPECT_THAT(Updated, ElementsAre(LeaderboardType::Top25, LeaderboardType::Daily));
    EXPECT_NE(Categories->GetCategory(LeaderboardType::Daily)->LastUpdatedTime(), DateTime::MinValue());
}

} // namespace
} // namespace Quadrel::Core::Testing
