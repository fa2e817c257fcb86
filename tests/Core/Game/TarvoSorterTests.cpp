/*
 * Checks the tile sorter in three ways: against layouts written out by hand, against the slow
 * ReferenceSorter on seeded hands, and against recorded fingerprints of the benchmark racks. The
 * written cases go through a sorter object, while the seeded comparisons and the fingerprints call
 * the static searches directly. The order of the lists and of the tiles inside them is part of
 * each expected layout. One more test pins down what a sorter object remembers between calls.
 */
#include "Core/Game/ReferenceSorter.h"
#include "Core/Game/SeededHands.h"
#include "Core/Game/TarvoSorter.h"
#include "Core/Game/TileFaces.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Quadrel::Core {
namespace {

using namespace TileFaces;
using Lists = SortResult;

// A hand and the layout it must give: the sets or pairs come first, and the last list holds the
// tiles left over, even when that list is empty.
struct SortCase
{
    const char* Name;
    int Indicator;
    std::vector<int> Hand;
    Lists Expected;
};

TEST(TarvoSorterTests, SortsIntoSets)
{
    // In the first case the yellow run 7-8-9 and a group of sevens would each bring the cover to
    // seven tiles beside Red 1 to 4, and the run wins. In the case of fifteen tiles, four sets
    // take 3 + 3 + 4 + 4 = 14, so Yellow 1 stays over although the group of ones has room for its
    // colour.
    const SortCase cases[]{
        {"no wild tile: the longest first cover wins ties",
         K(3),
         {B(7), R(3), Y(9), R(1), K(7), Y(7), R(2), B(12), Y(8), R(4), K(1), B(13), B(7, true), Y(2)},
         {{R(1), R(2), R(3), R(4)}, {Y(7), Y(8), Y(9)}, {K(1), Y(2), B(7), K(7), B(7, true), B(12), B(13)}}},
        {"one wild tile takes the first face that leaves least over",
         K(3),
         {R(5), B(6), K(6), R(7), Y(6), K(4), R(6), B(2), R(6, true), B(3), Y(11), K(9), B(4), Y(12)},
         {{R(5), R(6), R(7)}, {B(2), B(3), B(4)}, {K(4), Y(11), Y(12)}, {B(6), K(6), Y(6), R(6, true)}, {K(9)}}},
        {"fifteen tiles stop at the cap of fourteen",
         K(5),
         {R(1), R(2), R(3), B(1), B(2), B(3), K(1), K(2), K(3), Y(1), Y(2), Y(3), R(7), R(8), R(9)},
         {{R(1), B(1), K(1)}, {R(7), R(8), R(9)}, {R(2), B(2), K(2), Y(2)}, {R(3), B(3), K(3), Y(3)}, {Y(1)}}},
        {"12-13-1 run",
         K(5),
         {R(11), R(12), R(13), R(1), B(3), B(8), K(10), Y(5), Y(9), K(2), B(5), Y(13), K(12), B(11)},
         {{R(11), R(12), R(13), R(1)}, {K(2), B(3), Y(5), B(5), B(8), Y(9), K(10), B(11), K(12), Y(13)}}},
        {"fake jokers count as the wild face",
         R(8),
         {R(8), FakeJoker, R(10), K(9), Y(9), SecondFakeJoker, B(1), B(5), K(12), Y(3), B(13), K(6), Y(11), B(7)},
         {{R(8), FakeJoker, R(10)},
          {K(9), Y(9), SecondFakeJoker},
          {B(1), Y(3), B(5), K(6), B(7), Y(11), K(12), B(13)}}},
        {"no set at all",
         K(3),
         {B(13), R(1), Y(5), K(9), B(3), R(11), Y(7), K(12), R(6), B(10), Y(2), K(8), R(13), B(9), Y(12)},
         {{R(1), Y(2), B(3), Y(5), R(6), Y(7), K(8), K(9), B(9), B(10), R(11), K(12), Y(12), B(13), R(13)}}},
        {"two wild tiles complete the first two sets in face order",
         Y(6),
         {R(1), R(2), B(9), K(9), Y(7), Y(7, true), B(4), K(11), R(12), B(6), K(3), Y(1), B(12), K(6)},
         {{R(1), R(2), Y(7)}, {B(6), K(6), Y(7, true)}, {Y(1), K(3), B(4), B(9), K(9), K(11), R(12), B(12)}}},
    };
    for (const SortCase& c : cases) {
        // A new sorter for each case keeps the memo of one case from answering another.
        TarvoSorter sorter;
        const auto result = sorter.Sort(c.Hand, c.Indicator, 14, TarvoSorter::SortType::Regular);
        ASSERT_NE(result, nullptr) << c.Name;
        EXPECT_EQ(*result, c.Expected) << c.Name;
        EXPECT_EQ(*result, ReferenceSorter::SmartSort(c.Hand, c.Indicator, 14)) << c.Name;
    }
}

TEST(TarvoSorterTests, SortsIntoPairs)
{
    // With Red 8 as indicator both Red 9s are wild. They take partners from the top down: Black 13
    // first, then Black 5, which leaves Yellow 4 alone. In the last case nothing is left for them,
    // so they pair with each other and the list of leftovers is empty but still there.
    const SortCase cases[]{
        {"one pair, the rest by number then colour",
         K(3),
         {B(7), R(3), Y(9), R(1), K(7), Y(7), R(2), B(12), Y(8), R(4), K(1), B(13), B(7, true), Y(2)},
         {{B(7), B(7, true)}, {R(1), K(1), R(2), Y(2), R(3), R(4), K(7), Y(7), Y(8), Y(9), B(12), B(13)}}},
        {"fake jokers pair with each other",
         R(8),
         {FakeJoker, R(8), R(10), SecondFakeJoker, K(9), Y(9), B(1)},
         {{FakeJoker, SecondFakeJoker}, {B(1), R(8), K(9), Y(9), R(10)}}},
        {"wild tiles go with the highest tiles left",
         R(8),
         {R(9), B(2), K(13), R(9, true), Y(4), B(2, true), K(5)},
         {{B(2), B(2, true)}, {K(13), R(9, true)}, {K(5), R(9)}, {Y(4)}}},
        {"wild tiles with nothing left pair together",
         R(8),
         {B(3), R(9), B(3, true), R(9, true)},
         {{B(3), B(3, true)}, {R(9), R(9, true)}, {}}},
    };
    for (const SortCase& c : cases) {
        TarvoSorter sorter;
        const auto result =
            sorter.Sort(c.Hand, c.Indicator, static_cast<int>(c.Hand.size()), TarvoSorter::SortType::Pair);
        ASSERT_NE(result, nullptr) << c.Name;
        EXPECT_EQ(*result, c.Expected) << c.Name;
        EXPECT_EQ(*result, ReferenceSorter::PairSort(c.Hand, c.Indicator)) << c.Name;
    }
}

TEST(TarvoSorterTests, RemembersTheLastInputOfEachKind)
{
    TarvoSorter sorter;
    const SeededHand hand = DealHand(7, 14, 0);
    // The two kinds of sort are remembered apart: the pair sort that follows does not push out
    // this regular result. The checks below compare the returned pointers, so equal means the very
    // same result object and not just an equal layout.
    const auto first = sorter.Sort(hand.Tiles, hand.Indicator, 14, TarvoSorter::SortType::Regular);
    const auto pairs = sorter.Sort(hand.Tiles, hand.Indicator, 14, TarvoSorter::SortType::Pair);
    // The indicator is no part of the memo: the same order gets the same answer.
    EXPECT_EQ(sorter.Sort(hand.Tiles, hand.Indicator + 1, 14, TarvoSorter::SortType::Regular), first);
    EXPECT_EQ(sorter.Sort(hand.Tiles, hand.Indicator, 14, TarvoSorter::SortType::Pair), pairs);

    // The memo depends on the order of the tiles, so swapping two of them is a new input even
    // though the hand is the same.
    std::vector<int> moved = hand.Tiles;
    std::swap(moved[0], moved[1]);
    EXPECT_NE(sorter.Sort(moved, hand.Indicator, 14, TarvoSorter::SortType::Regular), first);

    // Sorting by None returns null and also forgets the pairs, which is why the next pair sort of
    // the same hand gives a new object.
    EXPECT_EQ(sorter.Sort(hand.Tiles, hand.Indicator, 14, TarvoSorter::SortType::None), nullptr);
    EXPECT_NE(sorter.Sort(hand.Tiles, hand.Indicator, 14, TarvoSorter::SortType::Pair), pairs);
    // Thirteen tiles are too few for a regular sort with a limit of 14, and the answer is null
    // instead of a layout.
    EXPECT_EQ(sorter.Sort(std::vector(hand.Tiles.begin(), hand.Tiles.end() - 1), hand.Indicator, 14,
                          TarvoSorter::SortType::Regular),
              nullptr);
}

/// Holds the search against the rules written out over seeded hands of 14 and 15 tiles.
void CompareWithTheRules(int wildTiles, int hands)
{
    for (int seed = 0; seed < hands; ++seed) {
        for (const int size : {14, 15}) {
            // The factor of 1000 keeps the seeds of the three callers apart: 0 to 299, 1000 to
            // 1049 and 2000 to 2003. For one seed the hand of 15 holds the same tiles as the hand
            // of 14 plus one more, in another order.
            const SeededHand hand = DealHand(1000 * wildTiles + seed, size, wildTiles);
            // The first mismatch ends the whole comparison, and its seed and size are enough to
            // deal the hand again.
            ASSERT_EQ(TarvoSorter::SmartSort(hand.Tiles, hand.Indicator, 14),
                      ReferenceSorter::SmartSort(hand.Tiles, hand.Indicator, 14))
                << "seed " << seed << ", " << size << " tiles";
            ASSERT_EQ(TarvoSorter::PairSort(hand.Tiles, hand.Indicator),
                      ReferenceSorter::PairSort(hand.Tiles, hand.Indicator))
                << "seed " << seed << ", " << size << " tiles";
        }
    }
}

/// A fingerprint of the sorts of the racks whose speed the benchmark measures.
std::uint64_t FingerprintOfTheBenchmarksSorts(int wildTiles)
{
    std::uint64_t fingerprint = 1469598103934665603ULL;
    // Each step depends on all the values before it, so a change in the order of tiles or lists
    // shows as well as a change of tiles. The multiplication is meant to overflow, which for an
    // unsigned type simply wraps.
    const auto mix = [&](std::uint64_t value) { fingerprint = (fingerprint ^ value) * 1099511628211ULL; };
    for (const SeededHand& hand : SortBenchmarkHands(wildTiles)) {
        for (const std::vector<int>& list : TarvoSorter::SmartSort(hand.Tiles, hand.Indicator, 14)) {
            for (const int id : list)
                mix(static_cast<std::uint64_t>(id) + 1);
            // Marks the end of a list, so that the same tiles divided differently feed in a
            // different sequence. A tile would need the id 254 to mix in the same value.
            mix(0xff);
        }
    }
    return fingerprint;
}

// Recorded from the search as it stood before it was made faster, which the rules written out confirmed on fewer
// hands: the same 3,000 racks must come out as they did.
TEST(TarvoSorterTests, SortsTheBenchmarksRacksAsBefore)
{
    // These values also depend on how DealHand and SortBenchmarkHands deal, so a change there
    // alters them even if the sorter stays as it is.
    EXPECT_EQ(FingerprintOfTheBenchmarksSorts(0), 0x9e7e63433b92313aULL);
    EXPECT_EQ(FingerprintOfTheBenchmarksSorts(1), 0xb25bd97d960fc34dULL);
    EXPECT_EQ(FingerprintOfTheBenchmarksSorts(2), 0xe184bad8e5edbd14ULL);
}

// The rules written out are slow with wild tiles, so fewer of those hands are compared.
TEST(TarvoSorterTests, WithoutWildTilesGivesTheLayoutsOfTheRules)
{
    CompareWithTheRules(0, 300);
}

TEST(TarvoSorterTests, WithOneWildTileGivesTheLayoutsOfTheRules)
{
    CompareWithTheRules(1, 50);
}

TEST(TarvoSorterTests, WithTwoWildTilesGivesTheLayoutsOfTheRules)
{
    CompareWithTheRules(2, 4);
}

} // namespace
} // namespace Quadrel::Core
