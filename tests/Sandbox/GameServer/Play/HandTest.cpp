/*
 * These tests check a single hand without a table: the deal, the fairness of the shuffle and the
 * order of moves. The random generator is passed in, so a seed fixes the deal. A move out of order
 * is refused with an empty or false result and leaves the hand playable.
 */
#include "sandbox/GameServer/Play/Hand.h"

#include <gtest/gtest.h>

using namespace Sandbox;

namespace {

constexpr std::array<bool, Hand::MostSeats> FourSeats = {true, true, true, true};

} // namespace

TEST(HandTest, DealsRepeatablyFromASeed)
{
    std::mt19937_64 first(42);
    std::mt19937_64 second(42);
    const Hand one(FourSeats, 1, first);
    const Hand other(FourSeats, 1, second);
    EXPECT_EQ(one.Indicator(), other.Indicator());
    for (int seat = 0; seat < Hand::MostSeats; ++seat)
        EXPECT_EQ(one.Rack(seat), other.Rack(seat));
    // Seat 1 starts and gets fifteen tiles, the others fourteen. Of 106 tiles, 15 + 3 * 14 are
    // dealt and one is the indicator, which leaves 48.
    EXPECT_EQ(one.Rack(1).size(), 15u);
    EXPECT_EQ(one.PileCount(), 48);
    EXPECT_TRUE(one.TilesAccountedFor());
    // With two seats, 106 - 15 - 14 - 1 leaves 76. The generator has already been used, but the
    // count does not depend on the shuffle.
    EXPECT_EQ(Hand({true, false, true, false}, 0, first).PileCount(), 76);
}

TEST(HandTest, ShufflesFairly)
{
    // Each tile lands in the first rack about 14 times in 106; six standard deviations either way would be a fault.
    constexpr int Deals = 1'000;
    std::mt19937_64 random(5);
    std::array<int, 106> inFirstRack{};
    for (int deal = 0; deal < Deals; ++deal) {
        // Seat 3 starts, so the rack counted, seat 0, always has fourteen tiles and not fifteen.
        const Hand hand(FourSeats, 3, random);
        for (const int tile : hand.Rack(0))
            ++inFirstRack[static_cast<std::size_t>(tile)];
    }
    // About 132, with a standard deviation near 10.7, so the margin of 66 is roughly six of them.
    const double expected = Deals * 14.0 / 106;
    for (int tile = 0; tile < 106; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_GT(inFirstRack[static_cast<std::size_t>(tile)], expected - 66);
        EXPECT_LT(inFirstRack[static_cast<std::size_t>(tile)], expected + 66);
    }
}

TEST(HandTest, KeepsTheOrderOfMoves)
{
    std::mt19937_64 random(9);
    Hand hand(FourSeats, 0, random);
    EXPECT_FALSE(hand.Draw(0, true)) << "the starter has fifteen tiles and discards first";
    EXPECT_FALSE(hand.Discard(1, hand.Rack(1).front())) << "not the seat's turn";
    ASSERT_TRUE(hand.Discard(0, hand.Rack(0).front()));
    EXPECT_EQ(hand.Turn(), 1);
    EXPECT_FALSE(hand.Discard(1, hand.Rack(1).front())) << "a discard needs a draw first";
    // Read before the draw, which takes this tile off the stack.
    const int offered = hand.Stack(0).back();
    // The flag picks the source: true draws from the pile, false takes the last discard of the
    // seat before.
    EXPECT_EQ(hand.Draw(1, false), offered) << "the stack of the seat before";
    EXPECT_FALSE(hand.Draw(1, true)) << "one draw a turn";
    EXPECT_TRUE(hand.TilesAccountedFor());
}
