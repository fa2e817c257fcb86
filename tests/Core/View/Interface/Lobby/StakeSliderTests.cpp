/*
 * Checks the arithmetic that maps a stake range onto slider positions and back, and the stake the
 * slider starts from.
 */
#include "Core/View/Interface/Lobby/StakeSlider.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(StakeSlider, MapsTheRangeAndHoldsOneStakeForARangeOfZeroWidth)
{
    // 550 lies 450 of 900 above the minimum, half way, so its position is half of 1'000'000.
    EXPECT_FLOAT_EQ(StakeSlider::PositionOf(550, 100, 1'000), 500'000);
    EXPECT_EQ(StakeSlider::StakeAt(500'000, 100, 1'000), 550);
    EXPECT_EQ(StakeSlider::StakeAt(StakeSlider::BetSliderMaxValue, 100, 1'000), 1'000);
    EXPECT_EQ(StakeSlider::StakeAt(999'999, 100, 1'000), 999) << "truncated toward zero";

    // A range of zero width would divide by zero, so the position is fixed at 0.
    EXPECT_EQ(StakeSlider::PositionOf(500, 500, 500), 0.0f);
    EXPECT_EQ(StakeSlider::StakeAt(0, 500, 500), 500);
    EXPECT_EQ(StakeSlider::StakeAt(StakeSlider::BetSliderMaxValue, 500, 500), 500);

    EXPECT_EQ(StakeSlider::InitialStake(400, 100, 1'000), 100);
    EXPECT_EQ(StakeSlider::InitialStake(4'000, 100, 1'000), 1'000);
    EXPECT_EQ(StakeSlider::InitialStake(2'000, 100, 1'000), 500);
}

} // namespace
