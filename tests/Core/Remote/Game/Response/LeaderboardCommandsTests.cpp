/*
 * Runs the chip lists and the weekly lists through their handlers and checks the models they fill.
 * Chip lists go to one category each and are followed through Updated, while the weekly replies go
 * to ThisWeek or LastWeek and are judged by their lists and expiry time. Refused replies are sent
 * after accepted ones, so that a wrongly applied refusal would show as lost or changed data.
 */
#include "HandlerTest.h"

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Remote/Game/MessageId.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Registers the three leaderboard models on top of the base services, which has to happen before
// the first Receive makes a handler that may look them up.
class LeaderboardCommandsTest : public HandlerTest
{
protected:
    LeaderboardCommandsTest()
    {
        Services->Add<LeaderboardCategories>(Categories);
        Services->Add<Top25Model>(ThisWeek);
        Services->Add<PreviousTop25Model>(LastWeek);
        Categories->OnCategoryUpdated.Add(
            [this](const std::shared_ptr<LeaderboardCategory>& category) { Updated.push_back(category->Type()); });
    }

    // Gives "name#rank" in the category's own order, so a comparison checks order and rank
    // together.
    std::vector<std::string> Names(LeaderboardType type) const
    {
        std::vector<std::string> names;
        for (const LeaderboardPlayer& player : Categories->GetCategory(type)->Players())
            names.push_back(Format("{0}#{1}", player.Name, player.Rank));
        return names;
    }

    std::shared_ptr<LeaderboardCategories> Categories = New<LeaderboardCategories>();
    std::shared_ptr<Top25Model> ThisWeek = New<Top25Model>();
    std::shared_ptr<PreviousTop25Model> LastWeek = New<PreviousTop25Model>();
    std::vector<LeaderboardType> Updated;
};

TEST_F(LeaderboardCommandsTest, EachChipListFillsOnlyItsOwnCategoryAndARefusalChangesNothing)
{
    Receive(MessageText(MessageId::Leaderboard,
                        R"({"players":[{"uid":5,"name":"Ada","chips":900,"rank":1},{"uid":6,"name":"Bo","rank":2}]})"));
    Receive(MessageText(MessageId::LeaderboardDaily, R"({"players":[{"uid":7,"name":"Cy","rank":1}]})"));
    Receive(MessageText(MessageId::UsersInRoom, R"({"userList":[{"uid":8,"name":"Di","rank":3}]})"));
    // Carries an empty list on purpose: if the refusal were applied, Top25 would lose Ada and Bo
    // and Updated would get a fourth entry.
    Receive(MessageText(MessageId::Leaderboard, R"({"resultCode":1,"players":[]})"));
    EXPECT_THAT(Names(LeaderboardType::Top25), ElementsAre("Ada#1", "Bo#2"));
    EXPECT_THAT(Names(LeaderboardType::Daily), ElementsAre("Cy#1"));
    EXPECT_THAT(Names(LeaderboardType::Room), ElementsAre("Di#3"));
    EXPECT_THAT(Updated, ElementsAre(LeaderboardType::Top25, LeaderboardType::Daily, LeaderboardType::Room));
    // No picture was sent for Ada, so the image has to be supplied while the list is filled.
    EXPECT_TRUE(Categories->GetCategory(LeaderboardType::Top25)->Players()[0].HasImage());
}

TEST_F(LeaderboardCommandsTest, AnEmptyListClearsTheCategoryAndStillMarksItFresh)
{
    Receive(MessageText(MessageId::Leaderboard, R"({"players":[{"uid":5,"name":"Ada","rank":1}]})"));
    // Forgets the update of the first fill, leaving only those of the two empty replies to
    // compare.
    Updated.clear();
    Receive(MessageText(MessageId::Leaderboard, R"({"players":[]})"));
    // Sent without any list, which has to count as an empty one and not as a refusal.
    Receive(MessageText(MessageId::LeaderboardDaily));
    EXPECT_THAT(Names(LeaderboardType::Top25), IsEmpty());
    EXPECT_THAT(Updated, ElementsAre(LeaderboardType::Top25, LeaderboardType::Daily));
    // The time moves off its minimum even though no player arrived, so an empty category does not
    // look as if it had never been loaded.
    EXPECT_NE(Categories->GetCategory(LeaderboardType::Daily)->LastUpdatedTime(), DateTime::MinValue());
}

TEST_F(LeaderboardCommandsTest, WeeklyListsCarryTheirPicturesAndAnIncompleteOrRefusedReplyChangesNothing)
{
    int updates = 0;
    ThisWeek->OnTop100Updated.Add([&] { ++updates; });
    // Player 5 is in two lists and has no picture in either; both entries must end up with the
    // same address. ARN is read back through Tournament and CHIP through Chip.
    Receive(MessageText(MessageId::WeeklyLeaderboard,
                        R"({"until":4102444800000,"leaderboards":{"ARN":[{"uid":5,"rank":1}],)"
                        R"("CHIP":[{"uid":5,"score":40}],"SAFE":[]}})"));
    ASSERT_EQ(updates, 1);
    EXPECT_FALSE(ThisWeek->Tournament()->at(0).ProfileUrl.empty());
    EXPECT_EQ(ThisWeek->Tournament()->at(0).ProfileUrl, ThisWeek->Chip()->at(0).ProfileUrl);
    EXPECT_EQ(ThisWeek->ExpireTime(), 4'102'444'800'000);

    // The first reply is complete but carries an error code, the second lacks SAFE. Both have
    // until 1, so applying either would change the expiry time as well as the update count.
    Receive(MessageText(MessageId::WeeklyLeaderboard,
                        R"({"error_code":1,"until":1,"leaderboards":{"ARN":[],"CHIP":[],"SAFE":[]}})"));
    Receive(MessageText(MessageId::WeeklyLeaderboard, R"({"until":1,"leaderboards":{"ARN":[],"CHIP":[]}})"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ThisWeek->ExpireTime(), 4'102'444'800'000);
}

TEST_F(LeaderboardCommandsTest, LastWeekGoesToItsOwnModelWhichIsStaleOnlyOnceTheWeekIsOver)
{
    EXPECT_TRUE(LastWeek->IsEmpty());
    Receive(MessageText(MessageId::PreviousWeekLeaderboard,
                        R"({"until":4102444800000,"leaderboards":{"ARN":[],"CHIP":[{"uid":9}],"SAFE":[]}})"));
    EXPECT_FALSE(LastWeek->IsEmpty());
    EXPECT_FALSE(LastWeek->IsUpdateRequired());
    // Last week's chip list has just arrived, and this week's must still be unset.
    EXPECT_FALSE(ThisWeek->Chip());
    // An until of 1000 lies long in the past, so the model is stale right after being filled,
    // unlike with the far-off time above.
    Receive(MessageText(MessageId::PreviousWeekLeaderboard,
                        R"({"until":1000,"leaderboards":{"ARN":[],"CHIP":[],"SAFE":[]}})"));
    EXPECT_TRUE(LastWeek->IsUpdateRequired());
    // This week's model was not filled in this test and therefore asks for an update too.
    EXPECT_TRUE(ThisWeek->IsUpdateRequired());
}

} // namespace
} // namespace Quadrel::Core::Testing
