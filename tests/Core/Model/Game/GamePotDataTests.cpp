/*
 * Checks the animation flag and the ceiling of a safe.
 */
#include "Core/Model/Game/GamePotData.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

TEST(GamePotDataTest, ANewSafeAmountIsShownWithoutAnimation)
{
    GamePotData safe;
    safe.AnimateSafeChips = true;
    // Setting the amount drops the flag, so animation has to be requested after SetReward.
    safe.SetReward(500);
    EXPECT_FALSE(safe.AnimateSafeChips);
    safe.AnimateSafeChips = true;
    EXPECT_TRUE(safe.AnimateSafeChips);

    EXPECT_FALSE(GamePotData().IsFull()) << "a safe without a ceiling is never full";
    // Reaching the ceiling is enough: 500 of 500 is full.
    safe.MaxReward = 500;
    EXPECT_TRUE(safe.IsFull());
}

} // namespace
} // namespace Quadrel::Core
