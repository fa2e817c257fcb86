/*
 * Checks the tile rules without a server: what counts as a run, group or pair, which verdict a
 * claimed finish gets, and whether a finish can be found in a rack. Tiles are plain integers built
 * by T, and all tests share one indicator, so the same two tiles are wild throughout. The finish
 * found by the search is passed to the judge, which ties the two together.
 */
#include "sandbox/GameServer/Rules/Arrangement.h"
#include "sandbox/GameServer/Rules/Finish.h"
#include "sandbox/GameServer/Rules/Sets.h"
#include "sandbox/GameServer/Rules/Tiles.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Sandbox;

namespace {

// The colour numbers are part of the tile id, since T multiplies them by 13, so their values and
// order matter.
constexpr int Red = 0;
constexpr int Blue = 1;
constexpr int Black = 2;
constexpr int Yellow = 3;
// The first id after two full sets of 52 tiles; 105 is the other fake joker.
constexpr int FakeJoker = 104;

// Gives the id of a tile, from 0 to 103, for a number from 1 to 13. Blue 5 is 13 + 4 = 17, and its
// copy in the second set is 17 + 52 = 69.
constexpr int T(int colour, int number, bool secondSet = false)
{
    return colour * 13 + number - 1 + (secondSet ? 52 : 0);
}

/// Indicator Red 8 makes both Red 9s wild; the fake jokers stand for Red 9.
constexpr int Indicator = T(Red, 8);
// Only the first of the two wild tiles, id 8; where a test needs the other, it writes T(Red, 9,
// true), id 60.
constexpr int Wild = T(Red, 9);

} // namespace

TEST(SetsTest, JudgesRunsGroupsAndPairs)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Tiles;
        bool Run, Group, Pair;
    };
    // The order of tiles matters for a run, and a wild tile takes the value of its place: between
    // Blue 5 and 7 it is Blue 6, but before Blue 1 there is nothing for it to be. Two wild tiles
    // beside one other tile fit both a run and a group, so the three answers do not exclude each
    // other.
    const std::vector<Case> cases = {
        {"run", {T(Blue, 5), T(Blue, 6), T(Blue, 7)}, true, false, false},
        {"descending is no run", {T(Blue, 7), T(Blue, 6), T(Blue, 5)}, false, false, false},
        {"12-13-1 wraps", {T(Blue, 12), T(Blue, 13), T(Blue, 1)}, true, false, false},
        {"13-1-2 does not", {T(Blue, 13), T(Blue, 1), T(Blue, 2)}, false, false, false},
        {"wild fills a gap", {T(Blue, 5), Wild, T(Blue, 7)}, true, false, false},
        {"wild below 1 fails", {Wild, T(Blue, 1), T(Blue, 2)}, false, false, false},
        {"wild as the 1 after 13", {T(Blue, 12), T(Blue, 13), Wild}, true, false, false},
        {"fake joker is Red 9", {T(Red, 8), FakeJoker, T(Red, 10)}, true, false, false},
        {"mixed colours", {T(Blue, 5), T(Black, 6), T(Blue, 7)}, false, false, false},
        {"group", {T(Blue, 9), T(Black, 9), T(Yellow, 9)}, false, true, false},
        {"group repeats a colour", {T(Blue, 9), T(Blue, 9, true), T(Black, 9)}, false, false, false},
        {"group of five", {T(Red, 4), T(Blue, 4), T(Black, 4), T(Yellow, 4), Wild}, false, false, false},
        {"two wilds and a tile", {Wild, T(Red, 9, true), T(Red, 5)}, true, true, false},
        {"pair", {T(Red, 4), T(Red, 4, true)}, false, false, true},
        {"wild pairs with anything", {Wild, T(Black, 2)}, false, false, true},
        {"fake jokers pair", {104, 105}, false, false, true},
        {"fake joker is not wild", {FakeJoker, T(Red, 4)}, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(Sets::IsRun(test.Tiles, Indicator), test.Run);
        EXPECT_EQ(Sets::IsGroup(test.Tiles, Indicator), test.Group);
        EXPECT_EQ(Sets::IsPair(test.Tiles, Indicator), test.Pair);
    }
}

TEST(FinishTest, GivesTheCodeOfEachFault)
{
    // Sets of 3, 3, 4 and 4 tiles make 14, and the tile thrown last makes the rack of 15.
    const std::vector<std::vector<int>> sets = {{T(Red, 1), T(Red, 2), T(Red, 3)},
                                                {T(Blue, 1), T(Blue, 2), T(Blue, 3)},
                                                {T(Black, 1), T(Black, 2), T(Black, 3), T(Black, 4)},
                                                {T(Yellow, 11), T(Yellow, 12), T(Yellow, 13), T(Yellow, 1)}};
    const int last = T(Yellow, 7);
    std::vector<int> rack{last};
    for (const auto& set : sets)
        rack.insert(rack.end(), set.begin(), set.end());

    EXPECT_EQ(JudgeFinish(rack, last, sets, false, Indicator), FinishVerdict::Success);
    EXPECT_EQ(JudgeFinish(rack, T(Yellow, 8), sets, false, Indicator), FinishVerdict::WrongTile);
    std::vector<std::vector<int>> missing = sets;
    // Takes off the Yellow 1. Yellow 11-12-13 is still a good run, so the verdict can only come
    // from the tile that no set covers.
    missing.back().pop_back();
    EXPECT_EQ(JudgeFinish(rack, last, missing, false, Indicator), FinishVerdict::HandIsNotValid)
        << "a loose tile left out of the sets, as the client sends it";
    std::vector<std::vector<int>> foreign = missing;
    // Red 9 is wild and would pass as the 1 after Yellow 13, so the set itself is valid. The fault
    // is that the rack does not hold this tile.
    foreign.back().push_back(T(Red, 9));
    EXPECT_EQ(JudgeFinish(rack, last, foreign, false, Indicator), FinishVerdict::WrongTile);
    std::vector<std::vector<int>> loose = {
        sets[0], sets[1], sets[2], {T(Yellow, 11), T(Yellow, 13), T(Yellow, 12), T(Yellow, 1)}};
    EXPECT_EQ(JudgeFinish(rack, last, loose, false, Indicator), FinishVerdict::HandIsNotValid);
    EXPECT_EQ(JudgeFinish(rack, last, sets, true, Indicator), FinishVerdict::NotAllPairs);

    std::vector<std::vector<int>> pairs;
    std::vector<int> pairedRack{last};
    // Seven pairs of equal Blue tiles are 14, again with one tile to throw. Judged as pairs the
    // hand wins; the same hand without the flag gets a verdict of its own.
    for (int number = 1; number <= 7; ++number) {
        pairs.push_back({T(Blue, number), T(Blue, number, true)});
        pairedRack.insert(pairedRack.end(), pairs.back().begin(), pairs.back().end());
    }
    EXPECT_EQ(JudgeFinish(pairedRack, last, pairs, true, Indicator), FinishVerdict::Success);
    EXPECT_EQ(JudgeFinish(pairedRack, last, pairs, false, Indicator), FinishVerdict::PairsWithoutDouble);
}

TEST(ArrangementTest, FindsAFinishThroughWildsAndTheWrap)
{
    // Blue 12-13-1 needs the wrap, and the two wild tiles fill a gap in a run and a place in a group.
    const std::vector<int> rack = {T(Blue, 12), T(Blue, 13),  T(Blue, 1),   T(Black, 3),     Wild,
                                   T(Black, 5), T(Yellow, 4), T(Yellow, 5), T(Yellow, 6),    T(Yellow, 7),
                                   T(Red, 2),   T(Blue, 2),   T(Black, 2),  T(Red, 9, true), T(Red, 13)};
    // One solution is Blue 12-13-1, Black 3-wild-5, Yellow 4 to 7, and the three 2s with the other
    // wild tile. That uses 14 tiles and leaves Red 13 to throw.
    const std::optional<Finish> finish = FindFinish(rack, Indicator, false);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->LastThrown, T(Red, 13));
    // Puts the sets before the judge instead of comparing them with a fixed answer, so another
    // valid arrangement would pass as well.
    EXPECT_EQ(JudgeFinish(rack, finish->LastThrown, finish->Sets, false, Indicator), FinishVerdict::Success);

    const std::vector<int> hopeless = {T(Red, 1),   T(Blue, 3),    T(Black, 5),  T(Yellow, 7),     T(Red, 9, true),
                                       T(Blue, 11), T(Black, 13),  T(Yellow, 2), T(Red, 4),        T(Blue, 6),
                                       T(Black, 8), T(Yellow, 10), T(Red, 12),   T(Blue, 1, true), T(Black, 3, true)};
    EXPECT_FALSE(FindFinish(hopeless, Indicator, false));
    // Only the wild tile helps: with Red 1 and Blue 1 it makes the one group.
    EXPECT_EQ(ArrangeInSets(hopeless, Indicator).Covered(), 3);
}
