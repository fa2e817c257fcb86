/*
 * Pins the colour given to a seat position and the hex code written for a colour.
 */
#include "Core/Utils/PlayerColorUtils.h"

#include "Core/Utils/PlayerColor.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(PlayerColorUtilsTest, SeatColoursAndTheirHexCodes)
{
    // The positions -1 and 4 also get a colour rather than an error.
    EXPECT_EQ(PlayerColorUtils::ColorForPosition(-1), PlayerColor::Magenta);
    EXPECT_EQ(PlayerColorUtils::ColorForPosition(3), PlayerColor::Yellow);
    EXPECT_EQ(PlayerColorUtils::ColorForPosition(4), PlayerColor::White);
    EXPECT_EQ(PlayerColorUtils::HexColor(PlayerColor::Orange), "#FF7F00");
    EXPECT_EQ(PlayerColorUtils::HexColor(static_cast<PlayerColor>(7)), "");
}

} // namespace
