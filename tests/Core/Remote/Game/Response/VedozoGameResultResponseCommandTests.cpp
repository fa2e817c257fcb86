/*
 * Checks how the result of a race game reaches the seats, the user's level, the service and the
 * listeners of the game's end. The fixture seats user 1001 against the bot with id -1, and Result
 * builds the message for a given outcome and winner. The tests cover a win, a tie, a message
 * without run or experience, and the moment at which the game stops being active.
 */
#include "Core/Remote/Game/Response/VedozoGameResultResponseCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VedozoGameResultTest : public VedozoCommandsTest
{
protected:
    VedozoGameResultTest()
    {
        // The seats must exist before a result arrives, since the tests look them up by their ids.
        SitAtTable(2);
        Game->SetTrump(1);
    }

    // The totals differ, 100 for the winner and 70 for the loser, so it shows which seat took
    // which block.
    static std::string Result(int gameResult, std::int64_t winner)
    {
        return MessageText(MessageId::VedozoGameResult,
                           Format(R"({{"gameResult":{0},"winnerUid":{1},"winnerName":"W","lastThrown":5,)"
                                  R"("userData":{{"status":1,"step":4,"purchasedOptions":{{}}}},"hand":[[1,2,3]],)"
                                  R"("winnerExperience":{{"totalExp":100,"exp":10,"level":3}},)"
                                  R"("loserExperience":{{"totalExp":70,"exp":7,"level":2}}}})",
                                  gameResult, winner));
    }
};

TEST_F(VedozoGameResultTest, AWinCountsEachSeatsGainFromBeforeItsLevelUp)
{
    // The user reached a new level during the game (LevelUp came first) and then lost.
    const TablePlayerPtr own = Game->GetPlayerFromUserId("1001");
    own->IsLevelUp = true;
    own->TotalExpBeforeLevelUp = 40;
    own->TotalExperience = 65;
    const TablePlayerPtr bot = Game->GetPlayerFromUserId("-1");
    bot->IsLevelUp = true;
    bot->TotalExpBeforeLevelUp = 30;
    bot->TotalExperience = 90;
    // The bot wins, so the user's gain is 70 - 40 = 30 and the bot's is 100 - 30 = 70. Counted
    // from the current totals they would be 5 and 10.
    Receive(Result(1, -1));
    EXPECT_EQ(own->GainedExperienceAmount, 30);
    EXPECT_EQ(own->TotalExperience, 70);
    EXPECT_EQ(own->Level, 2);
    EXPECT_EQ(bot->GainedExperienceAmount, 70);
    EXPECT_EQ(Game->LastWinnerName, "W");
    // The bot's seat changes too, but no level update is sent for it.
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 70);
    EXPECT_THAT(Take(), ElementsAre("run 1", "game end 1 winner=-1"));
    EXPECT_THAT(Tracking->Counters, ElementsAre("vedozo_race"));
}

TEST_F(VedozoGameResultTest, ATieLeavesTheSeatsAndReportsNoWinner)
{
    int ends = 0;
    Game->OnGameEnd.AddForEventLifetime([&] { ++ends; });
    // Result 2 overrides the winner in the message: 1001 is sent and 0 is announced. The run is
    // applied all the same.
    Receive(Result(2, 1001));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->TotalExperience, 40);
    EXPECT_THAT(Level->Updates, IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("run 1", "game end 2 winner=0"));
}

TEST_F(VedozoGameResultTest, AResultWithoutItsRunOrExperienceStillEndsTheGame)
{
    int ends = 0;
    Game->OnGameEnd.AddForEventLifetime([&] { ++ends; });
    // Neither a run nor experience is given, so no "run" line appears and the seat keeps its 40,
    // yet both ends are announced.
    Receive(MessageText(MessageId::VedozoGameResult, R"({"gameResult":0,"winnerUid":-1})"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->TotalExperience, 40);
    EXPECT_THAT(Take(), ElementsAre("game end 0 winner=-1"));
}

// The race's game is over once its result has come, as a hand is at its end: listeners of the end still see it
// running, and after them nothing takes the table for one in play.
TEST_F(VedozoGameResultTest, AResultEndsTheGameAfterItsListenersHaveHeardOfTheEnd)
{
    bool activeAtTheEnd = false;
    Game->OnGameEnd.AddForEventLifetime([&] { activeAtTheEnd = Game->IsGameActive; });
    for (const int result : {0, 1, 2}) {
        SCOPED_TRACE(result);
        // The previous result has switched the game off, so it is started again for each pass. The
        // flag below goes back to false so that a missing event cannot pass on an old value.
        Game->IsGameActive = true;
        activeAtTheEnd = false;
        Receive(Result(result, -1));
        EXPECT_TRUE(activeAtTheEnd);
        EXPECT_FALSE(Game->IsGameActive);
        // Drops the lines of this pass, which are not compared here.
        Take();
    }
}

} // namespace
} // namespace Quadrel::Core::Testing
