/*
 * Checks the depth scale with 600 as its second argument: 1.0 at x of 450 either way, 0.6 at 0 and
 * from 900 outwards.
 */
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(WheelListTest, WheelsShrinkWithTheirDistanceFromTheMiddle)
{
    for (const double x : {450.0, -450.0})
        EXPECT_DOUBLE_EQ(WheelItemDepthScale(x, 600), 1.0) << x;
    for (const double x : {0.0, 900.0, -900.0, 1200.0})
        EXPECT_DOUBLE_EQ(WheelItemDepthScale(x, 600), 0.6) << x;
}

} // namespace
