/*
 * Drives a dealt four-seat hand to its end with GameEnd messages and checks the seats, the user's
 * balance, the pot and the winner data. Setup gives the turn to seat 1 and counts OnGameEnd, so
 * Ends tells an accepted end (1) from a refused one (0). Refusals come in two kinds: a non-zero
 * resultCode reports an error, and a won hand without a usable finishing tile throws. Both must
 * leave the hand active.
 */
#include "Core/Remote/Game/Response/GameEndResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

class GameEndTest : public HandCommandsTest
{
protected:
    void SetUp() override
    {
        Deal(4, 1);
        Game->OnGameEnd.AddForEventLifetime([this] { ++Ends; });
    }

    int Ends = 0;
};

TEST_F(GameEndTest, WithoutTheSafeTheUserTakesTheSeatResultAndThePotAnimates)
{
    // The payload names no winner; Bot1, expected below, is the seat that holds the turn after
    // Deal(4, 1).
    ASSERT_TRUE(Receive(MessageText(
        MessageId::GameEnd, R"({"gamePot":360,"chipsForTARVO":1200,"hand":[[52,53,54]],"lastThrown":103,)"
                            R"("experience":{"users":[{"userPos":0,"userChips":9900,)"
                            R"("experience":{"level":2,"levelName":"Two","exp":5,"totalExp":55,"requiredExp":100}},)"
                            R"({"userPos":1,"userChips":5360}]}})")));

    const auto me = Game->GetPlayers()[0];
    EXPECT_EQ(me->Chips, 9'900);
    // The seat began at 40, so a totalExp of 55 is a gain of 15.
    EXPECT_EQ(me->GainedExperienceAmount, 15);
    EXPECT_EQ(me->Level, 2);
    EXPECT_EQ(me->PpImageUrl,
              "https://graph.test/1001/picture?width=128&height=128&fields=picture&access_token=app|token");
    EXPECT_EQ(User->Chips(), 9'900);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 55);

    // A seat whose result has no level block changes its chips alone.
    const auto winner = Game->GetPlayers()[1];
    EXPECT_EQ(winner->Chips, 5'360);
    EXPECT_EQ(winner->TotalExperience, 40);

    EXPECT_EQ(Game->GamePotData.Reward(), 1'200);
    EXPECT_TRUE(Game->GamePotData.AnimateSafeChips);
    EXPECT_EQ(Game->GamePot, 360);
    EXPECT_EQ(Game->RemainingEndGamePopUp, 8);
    EXPECT_EQ(User->LastGameStatus, UserModel::LastGameResult::Lost);
    EXPECT_EQ(Game->LastWinnerName, "Bot1");
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->LastThrownTile, 103);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, AWonSafeTakesTheUsersChipsFromTheBalanceAlone)
{
    // userChips says 9900 and balance says 20000; the balance wins. With safeAmount present the
    // reward is that 500, and chipsForTARVO goes to NewGameSafeAmount instead.
    Receive(MessageText(MessageId::GameEnd, R"({"safeAmount":500,"chipsForTARVO":100,"balance":20000,)"
                                            R"("experience":{"users":[{"userPos":0,"userChips":9900}]}})"));
    EXPECT_EQ(Game->GamePotData.Reward(), 500);
    EXPECT_EQ(Game->GamePotData.NewGameSafeAmount, 100);
    EXPECT_FALSE(Game->GamePotData.AnimateSafeChips);
    EXPECT_EQ(User->Chips(), 20'000);
}

TEST_F(GameEndTest, AnEndWithoutABalanceLeavesTheUsersChips)
{
    // An absent balance is not read as zero.
    Receive(MessageText(MessageId::GameEnd, R"({"gamePot":0})"));
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, ASeatThatRoseALevelCountsItsGainFromTheStartOfTheHand)
{
    const auto me = Game->GetPlayers()[0];
    me->IsLevelUp = true;
    me->TotalExpBeforeLevelUp = 40;
    me->TotalExperience = 100;
    Receive(MessageText(MessageId::GameEnd,
                        R"({"experience":{"users":[{"userPos":0,"userChips":1,"experience":{"totalExp":110}}]}})"));
    // Counted from 40, the total before the level-up: 110 - 40 = 70, not 110 - 100 = 10.
    EXPECT_EQ(me->GainedExperienceAmount, 70);
}

TEST_F(GameEndTest, WithNobodyToNameTheLastResultAndWinnerStayAsTheyWere)
{
    User->LastGameStatus = UserModel::LastGameResult::Won;
    Game->LastWinnerName = "Earlier";
    // The current seats and those kept from the start of the hand are both emptied, so neither can
    // supply a name. The message does carry a hand and lastThrown, which leaves the lack of a
    // winner as the reason for the null LastWinnerData.
    Game->InitPlayers({});
    Game->SetInitialPlayers({});
    ASSERT_TRUE(Receive(MessageText(MessageId::GameEnd, R"({"gamePot":10,"hand":[[1,2,3]],"lastThrown":4})")));
    EXPECT_EQ(User->LastGameStatus, UserModel::LastGameResult::Won);
    EXPECT_EQ(Game->LastWinnerName, "Earlier");
    EXPECT_EQ(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, ARefusedClaimOnlyReportsWhy)
{
    std::vector<Constants::GameEndStatus> errors;
    Game->OnGameFinishError.AddForEventLifetime([&](Constants::GameEndStatus status) { errors.push_back(status); });
    // The zero balance would show in the user's chips if the refused message were applied.
    Receive(MessageText(MessageId::GameEnd, R"({"resultCode":42,"balance":0})"));
    EXPECT_THAT(errors, ElementsAre(Constants::GameEndStatus::NoRunPairInHand));
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Ends, 0);
}

TEST_F(GameEndTest, AWonHandThatDoesNotNameItsFinishingTileIsRefusedWhole)
{
    // One message lacks lastThrown, the other has 999. Both must fail before the first change to
    // the model, so the pot and balance sent with the first are not taken.
    EXPECT_THROW(Receive(MessageText(MessageId::GameEnd, R"({"gamePot":360,"balance":0,"hand":[[52,53,54]]})")),
                 Platform::JsonException);
    EXPECT_THROW(Receive(MessageText(MessageId::GameEnd, R"({"hand":[[52,53,54]],"lastThrown":999})")),
                 Platform::JsonException);
    EXPECT_EQ(Ends, 0);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Game->GamePot, 0);
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
}

TEST_F(GameEndTest, ADrawnHandHasNoWinnerData)
{
    // A draw may carry a hand without lastThrown; it still ends normally.
    Receive(MessageText(MessageId::GameEnd, R"({"gameEndType":"DRAW","hand":[[1,2,3]]})"));
    EXPECT_EQ(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Ends, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
