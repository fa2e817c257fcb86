/*
 * Checks the arithmetic of a wheel spin: where it stops, how the pointer bends inside a slot, and
 * which lamp changes at an angle.
 */
#include "Core/View/Interface/Wheel/WheelSpin.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(WheelSpinTest, TheSpinEndsOnTheChosenSlotWithThePointerBentByItsPlaceInTheSlot)
{
    EXPECT_EQ(WheelSpin::FinalAngle(0), 2880);
    // Eight full turns, 2880 degrees, come before the slot's own 24 degrees each: 2880 + 14 * 24 =
    // 3216.
    EXPECT_EQ(WheelSpin::FinalAngle(14), 3216);
    const std::pair<double, double> bends[] = {{0, -10},  {1, -2.5}, {2, 5},    {3, 2.5},  {6, 0},
                                               {11, -5},  {13, -20}, {15, -40}, {17, -54}, {19, -59},
                                               {21, -45}, {23, -20}, {24, -10}, {25, 0}};
    for (const auto& [c, angle] : bends)
        EXPECT_DOUBLE_EQ(WheelSpin::PointerAngle(c), angle) << c;
    EXPECT_TRUE(WheelSpin::IsTickBand(-40));
    EXPECT_FALSE(WheelSpin::IsTickBand(-50));
    EXPECT_FALSE(WheelSpin::IsTickBand(-20));
    // The ring lights up lamp by lamp in one turn and goes dark lamp by lamp in the next.
    EXPECT_EQ(WheelSpin::LampAt(0, 24), std::make_pair(23, true));
    // With 24 lamps each takes 15 degrees: 350 / 15 truncates to 23, so lamp 23 - 23 = 0 lights up
    // last.
    EXPECT_EQ(WheelSpin::LampAt(350, 24), std::make_pair(0, true));
    EXPECT_EQ(WheelSpin::LampAt(360 + 15, 24), std::make_pair(22, false));
}

} // namespace
