/*
 * These tests check how Vured tiles raise the stakes, first as they are discarded and then in the
 * winner's hand. The multipliers object remembers which tiles were spent, so the results depend on
 * the discards made before. Tiles are plain numbers, built by a small helper.
 */
#include "sandbox/GameServer/Play/VuredMultipliers.h"

#include <gtest/gtest.h>

using namespace Sandbox;

namespace {

constexpr int Red = 0;
constexpr int Black = 2;
constexpr int FakeJoker = 104;

// Colours take thirteen numbers each and the second set follows 52 later: Black 9 is 2 * 13 + 8 =
// 34 and its twin 86. The two sets fill 0 to 103, so the fake jokers come after them.
constexpr int T(int colour, int number, bool secondSet = false)
{
    return colour * 13 + number - 1 + (secondSet ? 52 : 0);
}

/// Indicator Red 8: the Red 9s are wild, and every 9 and both fake jokers are Vured tiles.
constexpr int Indicator = T(Red, 8);

} // namespace

TEST(VuredMultipliersTest, EachVuredTileCountsOnceWhenDiscarded)
{
    VuredMultipliers multipliers(Indicator);
    EXPECT_EQ(multipliers.Table(), 1);
    EXPECT_TRUE(multipliers.Discarded(T(Black, 9)));
    EXPECT_FALSE(multipliers.Discarded(T(Black, 9))) << "taken back and thrown again";
    EXPECT_TRUE(multipliers.Discarded(T(Black, 9, true))) << "the other set's twin is another tile";
    EXPECT_TRUE(multipliers.Discarded(FakeJoker));
    EXPECT_FALSE(multipliers.Discarded(T(Black, 8)));
    // The table starts at 1, and the three tiles counted for the first time add one each.
    EXPECT_EQ(multipliers.Table(), 4);
}

TEST(VuredMultipliersTest, TheWinningHandAddsItsUnspentVuredTilesAndTheFinishingTile)
{
    VuredMultipliers multipliers(Indicator);
    multipliers.Discarded(T(Black, 9));
    const std::vector<std::vector<int>> sets = {{T(Black, 9), T(Red, 9, true), FakeJoker}, {T(Black, 1), T(Black, 2)}};
    // Of the sets, the second Red 9 and the fake joker count; the finishing tile is passed
    // separately and is not part of this number.
    EXPECT_EQ(multipliers.WinnerHand(sets, T(Red, 9)), 2) << "the spent Black 9 counts no more";
    // A wild tile thrown to finish is worth 2, another Vured tile 1 and a plain tile 0.
    EXPECT_EQ(multipliers.Thrown(T(Red, 9)), 2) << "finished with the wild tile";
    EXPECT_EQ(multipliers.Thrown(T(Black, 9, true)), 1);
    EXPECT_EQ(multipliers.Thrown(T(Black, 3)), 0);
    // The table stands at 2 after one discard, the hand adds 2 and the finishing tile 2, which
    // makes 6.
    EXPECT_EQ(multipliers.Total(sets, T(Red, 9)), 2 + 2 + 2);
    // Black 9 is spent and Black 4 is no Vured tile, so Red 9 alone remains.
    EXPECT_EQ(multipliers.Active({T(Black, 9), T(Red, 9), T(Black, 4)}), std::vector<int>{T(Red, 9)});
}
