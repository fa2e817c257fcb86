/*
 * Tests how a tile set classifies and scores its tiles, and how it changes when tiles join, are
 * recalled, or when the set is split and put together again. Most tests build a set from ids
 * through MakeSet, apply one operation and then compare ids, scores and the recorded face. The
 * tests that undo an operation check that scores and run start follow the tiles back.
 */
#include "Core/Game/TileFaces.h"
#include "Core/Game/TileSet.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

using namespace TileFaces;
using Sort = TileSet::Sort;

// Indicator Red 8 makes both Red 9s wild and the fake jokers stand for Red 9.
constexpr int Indicator = R(8);
// In every set built with the default indicator these two are wild, so a case that needs an
// ordinary nine uses another colour or a fake joker.
constexpr int W = R(9);
constexpr int W2 = R(9, true);

// The tiles and the set get the same indicator, because each tile needs it to know whether it is
// wild and the set is built with it too.
TileSetPtr MakeSet(const std::vector<int>& ids, int indicator = Indicator)
{
    return std::make_shared<TileSet>(MakeTiles(ids, indicator), indicator);
}

struct ClassificationCase
{
    const char* Name;
    std::vector<int> Ids;
    Sort Type;
    int Total;
    int Penalty;
    // Left out by the cases whose tiles do not lie in descending order.
    bool Reversed = false;
};

TEST(TileSetTests, ClassifiesAndScores)
{
    // Total is the worth of a valid set and Penalty the sum of its tiles, which is also counted
    // for unsorted ones. In 12-13-1 the last tile is worth 14 in the total, 12 + 13 + 14 = 39, but
    // 1 in the penalty, 26. A wild tile scores as the face it stands for but costs 101: wild, 2, 3
    // gives 6 and 106. Every valid pair has the total 1. Two wild tiles beside a 5 could also be
    // read as a run, but count as a group: 3 * 5 = 15.
    const ClassificationCase cases[]{
        {"run", {R(5), R(6), R(7)}, Sort::Run, 18, 18},
        {"reversed run", {R(7), R(6), R(5)}, Sort::Run, 18, 18, true},
        {"12-13-1 wraps", {R(12), R(13), R(1)}, Sort::Run, 39, 26},
        {"11-12-13-1", {B(11), B(12), B(13), B(1)}, Sort::Run, 50, 37},
        {"13-1-2 does not wrap", {R(13), R(1), R(2)}, Sort::Unsorted, 0, 16},
        {"nothing follows the wrap", {R(12), R(13), R(1), R(2)}, Sort::Unsorted, 0, 28},
        {"leading wild from 1", {W, R(2), R(3)}, Sort::Run, 6, 106},
        {"leading wild below 1", {W, R(1), R(2)}, Sort::Unsorted, 0, 104},
        {"wild stands for the 1 after 13", {R(12), R(13), W}, Sort::Run, 39, 126},
        {"two wilds and a 13 make a group", {R(13), W, W2}, Sort::Group, 39, 215},
        {"wild past the wrap", {R(12), R(13), W, W2}, Sort::Unsorted, 0, 227},
        {"fake joker as its face", {R(8), FakeJoker, R(10)}, Sort::Run, 27, 27},
        {"wild in the middle", {B(3), W, B(5)}, Sort::Run, 12, 109},
        {"mixed colours", {R(5), B(6), R(7)}, Sort::Unsorted, 0, 18},
        {"group", {B(9), K(9), Y(9)}, Sort::Group, 27, 27},
        {"group of four", {R(4), B(4), K(4), Y(4)}, Sort::Group, 16, 16},
        {"group with a colour twice", {B(9), B(9, true), K(9)}, Sort::Unsorted, 0, 27},
        {"two wilds and a tile make a group", {W, W2, R(5)}, Sort::Group, 15, 207},
        {"fake joker joins a group of nines", {B(9), FakeJoker, Y(9)}, Sort::Group, 27, 27},
        {"five tiles are no group", {R(4), B(4), K(4), Y(4), B(4, true)}, Sort::Unsorted, 0, 20},
        {"two wilds pair", {W, W2}, Sort::Pair, 1, 202},
        {"two fake jokers pair", {FakeJoker, SecondFakeJoker}, Sort::Pair, 1, 18},
        {"fake joker and another face", {FakeJoker, R(4)}, Sort::Unsorted, 0, 13},
        {"equal faces pair", {R(4), R(4, true)}, Sort::Pair, 1, 8},
        {"wild pairs with anything", {K(2), W}, Sort::Pair, 1, 103},
        {"unequal pair", {R(4), B(4)}, Sort::Unsorted, 0, 8},
        {"single tile", {R(4)}, Sort::Unsorted, 0, 4},
    };
    for (const ClassificationCase& c : cases) {
        const TileSetPtr set = MakeSet(c.Ids);
        EXPECT_EQ(set->SortType(), c.Type) << c.Name;
        EXPECT_EQ(set->TotalScore(), c.Total) << c.Name;
        EXPECT_EQ(set->PenaltyScore(), c.Penalty) << c.Name;
        EXPECT_EQ(set->IsReversed(), c.Reversed) << c.Name;
    }
}

TEST(TileSetTests, RecordsTheFaceOfItsClassification)
{
    // The first tile is wild, so the start has to be worked out from the ordinary tiles: Blue 2 in
    // second place means that the run starts at 1.
    const TileSetPtr run = MakeSet({W, B(2), B(3)});
    EXPECT_EQ(run->RunStartIndex(), 1);
    EXPECT_EQ(run->RunColor(), TileColor::Blue);
    EXPECT_EQ(MakeSet({K(6), Y(6), B(6)})->GroupIndex(), 6);

    // A pair takes its face from the tile that is not wild, wherever it lies. A fake joker counts
    // as such a tile and gives Red 9 here.
    const TileSetPtr wildPair = MakeSet({W, K(2)});
    EXPECT_EQ(wildPair->PairIndex(), 2);
    EXPECT_EQ(wildPair->PairColor(), TileColor::Black);
    const TileSetPtr fakeWithWild = MakeSet({W, FakeJoker});
    EXPECT_EQ(fakeWithWild->PairIndex(), 9);
    EXPECT_EQ(fakeWithWild->PairColor(), TileColor::Red);
}

TEST(TileSetTests, ReverseLaysAReversedRunOutAscending)
{
    const TileSetPtr set = MakeSet({R(7), R(6), R(5)});
    set->Reverse();
    EXPECT_EQ(IdsOf(set->GetTiles()), (std::vector{R(5), R(6), R(7)}));
    // The flag stays set after the tiles are turned, so it does not tell in which order they lie
    // now.
    EXPECT_TRUE(set->IsReversed());

    // Reverse leaves a run that already ascends alone, so calling it does not need a check first.
    const TileSetPtr ascending = MakeSet({R(5), R(6), R(7)});
    ascending->Reverse();
    EXPECT_EQ(IdsOf(ascending->GetTiles()), (std::vector{R(5), R(6), R(7)}));
}

TEST(TileSetTests, OffersJoinPositions)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Set;
        int Joining;
        std::vector<int> Positions;
    };
    // A position of -1 means in front of the set, the number of tiles means behind it, and
    // anything between is the index of a wild tile that the joining tile replaces. For 5-6-7 a
    // wild tile gets {-1, 3}, the front first. Groups offer a single end: the fives take a tile
    // behind, the eights and nines in front.
    const Case cases[]{
        {"run takes the number below", {R(5), R(6), R(7)}, R(4), {-1}},
        {"run takes the number above", {R(5), R(6), R(7)}, R(8, true), {3}},
        {"run takes a wild either end", {R(5), R(6), R(7)}, W, {-1, 3}},
        {"run refuses another colour", {R(5), R(6), R(7)}, B(8), {}},
        {"run from 1 grows only upwards", {R(1), R(2), R(3)}, W, {3}},
        {"run never grows past 13", {R(11), R(12), R(13)}, W, {-1}},
        {"run gives up its wild tile", {B(3), W, B(5)}, B(4), {1}},
        {"group of eights takes a new colour in front", {B(8), K(8), Y(8)}, R(8), {-1}},
        {"group refuses another number", {B(8), K(8), Y(8)}, R(7), {}},
        {"group of nines takes a wild in front", {B(9), K(9), Y(9)}, W, {-1}},
        {"group of fives takes a new colour behind", {B(5), K(5), Y(5)}, R(5), {3}},
        {"group refuses a colour it holds", {B(5), K(5), Y(5)}, B(5, true), {}},
        {"full group gives up its wild tile", {B(5), W, Y(5), K(5)}, R(5), {1}},
        {"full group takes no wild", {B(5), W, Y(5), K(5)}, W2, {}},
        {"pair gives up its wild for its face", {K(2), W}, K(2, true), {1}},
        {"pair refuses another face", {K(2), W}, K(3), {}},
        {"unsorted takes nothing", {R(2), B(7)}, W, {}},
    };
    for (const Case& c : cases) {
        const TileSetPtr set = MakeSet(c.Set);
        const Tile joining(c.Joining, Indicator);
        EXPECT_EQ(set->GetJoinIndices(joining), c.Positions) << c.Name;
        // CanJoin has to agree with the list of positions: true exactly when there is at least
        // one.
        EXPECT_EQ(set->CanJoin(joining), !c.Positions.empty()) << c.Name;
    }
}

TEST(TileSetTests, JoinAndRecallRestoreTheRun)
{
    const TileSetPtr set = MakeSet({R(5), R(6), R(7)});
    int index = 0;
    TilePtr replaced;
    // Red 4 goes in front, so the run starts one lower and its total becomes 4 + 5 + 6 + 7 = 22.
    // No tile was replaced, which the null pointer shows.
    ASSERT_TRUE(set->TryToJoinTile(std::make_shared<Tile>(R(4), Indicator), index, replaced));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(set->RunStartIndex(), 4);
    EXPECT_EQ(set->TotalScore(), 22);

    // The join reported -1, but the recall names index 0, where the tile lies now that it is in
    // the set. Passing null means that nothing has to be put back in its place.
    EXPECT_EQ(set->RecallJoin(nullptr, 0)->Id(), R(4));
    EXPECT_EQ(set->RunStartIndex(), 5);
    EXPECT_EQ(set->TotalScore(), 18);
    EXPECT_EQ(IdsOf(set->GetTiles()), (std::vector{R(5), R(6), R(7)}));
}

TEST(TileSetTests, RecallOfAReplacementAtTheFrontKeepsTheRunStart)
{
    const TileSetPtr set = MakeSet({W, R(2), R(3)});
    int index = 0;
    TilePtr replaced;
    // Red 1 takes the place of the wild tile, so the length of the run stays the same and the wild
    // tile comes back through `replaced`.
    ASSERT_TRUE(set->TryToJoinTile(std::make_shared<Tile>(R(1), Indicator), index, replaced));
    ASSERT_EQ(index, 0);
    ASSERT_EQ(replaced->Id(), W);

    // Unlike the recall of an added tile, this one puts the wild tile back at index 0. The start
    // must therefore stay at 1 and not move up to 2.
    EXPECT_EQ(set->RecallJoin(replaced, 0)->Id(), R(1));
    EXPECT_EQ(set->RunStartIndex(), 1);
    EXPECT_EQ(set->TotalScore(), 6);
    EXPECT_EQ(IdsOf(set->GetTiles()), (std::vector{W, R(2), R(3)}));
}

TEST(TileSetTests, JoinAtRefusesAPositionThatIsNotOffered)
{
    const TileSetPtr set = MakeSet({R(5), R(6), R(7)});
    TilePtr replaced;
    // Red 4 fits this run only in front, so asking for the far end fails and leaves the set as it
    // was.
    EXPECT_FALSE(set->TryToJoinTileAt(std::make_shared<Tile>(R(4), Indicator), 3, replaced));
    EXPECT_EQ(set->Count(), 3);
    // Starts at a value that no join would give, to show that a failed join overwrites it. Since
    // -1 also means the front, only the return value tells a failure from a join there.
    int index = 7;
    EXPECT_FALSE(MakeSet({R(2), B(7)})->TryToJoinTile(std::make_shared<Tile>(W, Indicator), index, replaced));
    EXPECT_EQ(index, -1);
}

TEST(TileSetTests, SplitsLongSetsIntoPiecesOfThreeToFive)
{
    struct Case
    {
        int Length;
        std::vector<int> Pieces;
    };
    // Threes are cut off the front for as long as more than five tiles remain. Thirteen goes 3, 3,
    // 3 and leaves 4; eight gives one three and stops at 5. No piece is then too short to be a
    // run.
    for (const Case& c :
         {Case{5, {5}}, Case{6, {3, 3}}, Case{8, {3, 5}}, Case{11, {3, 3, 5}}, Case{13, {3, 3, 3, 4}}}) {
        std::vector<int> ids;
        for (int number = 1; number <= c.Length; ++number)
            ids.push_back(B(number));
        const TileSetPtr set = MakeSet(ids);
        const std::vector<TileSetPtr> pieces = set->Split();
        std::vector<int> lengths;
        std::vector<int> order;
        for (const TileSetPtr& piece : pieces) {
            lengths.push_back(piece->Count());
            for (const int id : IdsOf(piece->GetTiles()))
                order.push_back(id);
        }
        EXPECT_EQ(lengths, c.Pieces) << c.Length;
        EXPECT_EQ(order, ids) << c.Length;
        // The set that was split becomes the first piece itself, so whoever holds it now holds a
        // shorter set.
        EXPECT_EQ(pieces.front(), set);
        EXPECT_TRUE(std::ranges::all_of(pieces, [](const TileSetPtr& piece) { return piece->IsRun(); }));
    }
    // After the split the set keeps only 1, 2 and 3, and its total must be worked out anew: 6
    // instead of 36.
    const TileSetPtr set = MakeSet({B(1), B(2), B(3), B(4), B(5), B(6), B(7), B(8)});
    set->Split();
    EXPECT_EQ(set->TotalScore(), 6);
}

TEST(TileSetTests, SplitsAtPositionsAndJoinsBack)
{
    const TileSetPtr set = MakeSet({Y(1), Y(2), Y(3), Y(4), Y(5), Y(6), Y(7)});
    // Each index is the place where a new piece begins: 3 and 5 cut seven tiles into 0 to 2, 3 to
    // 4 and 5 to 6. Unlike Split, this may leave pieces too short to be valid, such as Yellow 4
    // and 5.
    const std::vector<TileSetPtr> pieces = set->SplitTileWithIndices(std::vector{3, 5});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(IdsOf(pieces[0]->GetTiles()), (std::vector{Y(1), Y(2), Y(3)}));
    EXPECT_EQ(IdsOf(pieces[1]->GetTiles()), (std::vector{Y(4), Y(5)}));
    EXPECT_EQ(IdsOf(pieces[2]->GetTiles()), (std::vector{Y(6), Y(7)}));
    EXPECT_FALSE(pieces[1]->IsSorted());

    // The set still holds the first piece, so only the others are handed back, in their old order.
    // The total of 28 shows that the seven tiles are classified as one run again.
    set->UnSplit(std::vector{pieces[1], pieces[2]});
    EXPECT_EQ(set->Count(), 7);
    EXPECT_EQ(set->TotalScore(), 28);
}

} // namespace
} // namespace Quadrel::Core
