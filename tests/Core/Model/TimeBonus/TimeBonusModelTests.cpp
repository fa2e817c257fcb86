/*
 * Checks how the time bonus finds its stage from the server's reward, when it can be claimed, and
 * where a claim leads: to the next stage, back to the first, or into the cool-down.
 */
#include "Core/Model/TimeBonus/TimeBonusModel.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

// Each phase is a reward and its duration in seconds.
const std::vector<TimeBonusPhase> Phases{{100, 600}, {250, 1200}, {500, 1800}};

} // namespace

TEST(TimeBonusModelTest, SetDataFindsTheStageByRewardOrCoolsDown)
{
    TimeBonusModel model;
    // Reward 250 belongs to phase 1, which lasts 1200 seconds; with 200 left, 1000 have passed.
    model.SetData(Phases, 200, 250, false);
    EXPECT_EQ(model.CurrentStage, 1);
    EXPECT_EQ(model.PassedTime, 1000);
    EXPECT_FALSE(model.CanClaim);
    EXPECT_EQ(model.PrizeList, (std::vector<std::int32_t>{100, 250, 500}));

    // No time left is what makes the bonus claimable.
    model.SetData(Phases, 0, 500, false);
    EXPECT_EQ(model.CurrentStage, 2);
    EXPECT_TRUE(model.CanClaim);

    model.SetData(Phases, 3600, 0, true);
    EXPECT_EQ(model.CurrentStage, TimeBonusModel::CoolDownStage);
    EXPECT_EQ(model.PassedTime, 0);
    EXPECT_FALSE(model.CanClaim);
}

TEST(TimeBonusModelTest, SetDataNeverKeepsAStageThatNamesNoPhase)
{
    TimeBonusModel model;
    model.SetData(Phases, 3600, 0, true);
    model.SetData(Phases, 300, 999, false); // no phase pays 999, and the stage was the cool-down's
    EXPECT_EQ(model.CurrentStage, 0);
    EXPECT_EQ(model.PassedTime, 300);

    // With no phases there is no duration to subtract from, so the passed time is 0.
    model.SetData({}, 30, 100, false);
    EXPECT_EQ(model.CurrentStage, 0);
    EXPECT_EQ(model.PassedTime, 0);
}

TEST(TimeBonusModelTest, ClaimMovesOnWrapsOrCoolsDownAndTellsTheChips)
{
    TimeBonusModel model;
    std::vector<std::int64_t> claimed;
    model.OnClaim.AddForEventLifetime([&](std::int64_t chips) { claimed.push_back(chips); });
    model.SetData(Phases, 0, 250, false);

    // The next stage starts with its full duration, 1800 seconds.
    model.Claim(250, false, 0);
    EXPECT_EQ(model.CurrentStage, 2);
    EXPECT_EQ(model.RemainingTime, 1800);
    EXPECT_FALSE(model.CanClaim);
    // The last stage wraps round to the first.
    model.Claim(500, false, 0);
    EXPECT_EQ(model.CurrentStage, 0);
    EXPECT_EQ(model.RemainingTime, 600);
    model.Claim(100, true, 7200);
    EXPECT_EQ(model.CurrentStage, TimeBonusModel::CoolDownStage);
    EXPECT_EQ(model.RemainingTime, 7200);
    EXPECT_TRUE(model.IsCoolDown);
    EXPECT_EQ(claimed, (std::vector<std::int64_t>{250, 500, 100}));
    EXPECT_EQ(model.Reward, 250) << "a claim keeps the server's last reward";

    // Despite its name, this call leaves the model at the first stage with no time remaining.
    model.SetCoolDown();
    EXPECT_EQ(model.CurrentStage, 0);
    EXPECT_EQ(model.RemainingTime, 0);
}
