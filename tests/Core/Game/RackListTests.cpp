/*
 * Checks how a rack of two rows and fourteen columns stores, finds, inserts, moves and sorts
 * tiles. The larger tests run tables of cases: each builds a rack, performs one operation and
 * compares the whole grid, so a tile displaced by mistake shows up too. Two orders matter: tiles
 * are dealt row by row, but the rack is listed column by column. Some operations match tiles by
 * identifier and others by object, which is why several tests use a second object of the same
 * tile.
 */
#include "Core/Game/RackList.h"
#include "Core/Game/TileFaces.h"
#include "Core/Utils/TarvoException.h"

#include <gtest/gtest.h>

#include <string>

namespace Quadrel::Core {
namespace {

using namespace TileFaces;

constexpr int Indicator = K(3);

/// Writes a rack as two rows of cells: the tile's identifier, or "." for an empty cell.
std::string Picture(const RackList& rack)
{
    std::string picture;
    for (int row = 0; row < rack.RowCount(); ++row) {
        for (int column = 0; column < rack.ColumnCount(); ++column) {
            const TilePtr& cell = rack(column, row);
            picture += (column ? " " : "") + (cell ? std::to_string(cell->Id()) : std::string("."));
        }
        picture += "\n";
    }
    return picture;
}

/// A rack whose cells hold tiles 0, 1, 2... in the occupied places that `rows` marks with "x".
RackList RackFrom(const std::vector<std::string>& rows)
{
    // The numbering runs on from the top row into the bottom one: with "xx" above and "x" below,
    // the lower tile is 2. Cells that the strings do not reach stay empty.
    RackList rack;
    int next = 0;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column)
            if (rows[row][column] == 'x')
                rack(column, row) = std::make_shared<Tile>(next++, Indicator);
    return rack;
}

TEST(RackListTests, FillsAndFindsInRowMajorOrder)
{
    std::vector<int> ids;
    for (int id = 0; id < 15; ++id)
        ids.push_back(id);
    const std::vector<TilePtr> tiles = MakeTiles(ids, Indicator);
    RackList rack(RackList::RackColumnCount, RackList::RackRowCount, tiles);
    EXPECT_EQ(rack.Count(), 15);
    // The tile at position 13 ends the top row, and the one at position 14 opens the bottom row.
    EXPECT_EQ(rack.GetItemIndex(tiles[13]), (Index2D{13, 0}));
    EXPECT_EQ(rack.GetItemIndex(tiles[14]), (Index2D{0, 1}));
    EXPECT_EQ(rack.Find([](const Tile& tile) { return tile.Index() == 2; })->Id(), 1);

    // Matching is by identifier: another object of the same tile is found and removed.
    const auto twin = std::make_shared<Tile>(5, Indicator);
    // Contains compares objects, so it denies the twin of tile 5 although GetItemIndex finds that
    // tile's cell through the twin.
    EXPECT_FALSE(rack.Contains(twin));
    EXPECT_EQ(rack.GetItemIndex(twin), (Index2D{5, 0}));
    rack.Remove(twin);
    EXPECT_EQ(rack(5, 0), nullptr);
    EXPECT_THROW(rack.GetItemIndex(twin), TileIndexNotFoundException);
    EXPECT_THROW(rack(14, 0), ArgumentOutOfRangeException);

    // Two cells take two tiles, and the third Add throws. A missing item raises a different
    // exception here than in the rack, so callers cannot catch both alike.
    List2D<Tile> plain(2, 1);
    plain.Add(tiles[0]);
    plain.Add(tiles[1]);
    EXPECT_THROW(plain.Add(tiles[2]), ArgumentOutOfRangeException);
    EXPECT_THROW(plain.GetItemIndex(twin), InvalidOperationException);
    EXPECT_THROW(List2D<Tile>(0, 2), ArgumentException);
}

TEST(RackListTests, ListsColumnByColumnAndCutsRowsIntoSets)
{
    // The top row holds tiles 0 to 5 in columns 0, 1, 3, 4, 5 and 7, and tile 6 lies below tile 0.
    // Each column is read downwards before the next, so 6 comes straight after 0.
    RackList rack = RackFrom({"xx.xxx.x......", "x............."});
    EXPECT_EQ(IdsOf(rack.ToList()), (std::vector{0, 6, 1, 2, 3, 4, 5}));

    // Gives the identifiers of each set, not just its size. An empty cell ends a set, and so does
    // the finished tile.
    const auto lengths = [&](const TilePtr& finished) {
        std::vector<std::vector<int>> sets;
        for (const TileSetPtr& set : rack.GetSets(Indicator, finished))
            sets.push_back(IdsOf(set->GetTiles()));
        return sets;
    };
    EXPECT_EQ(lengths(nullptr), (std::vector<std::vector<int>>{{0, 1}, {2, 3, 4}, {5}, {6}}));
    // Column 4 holds tile 3. Without it the set 2, 3, 4 falls apart into 2 and 4, so four sets
    // become five.
    EXPECT_EQ(lengths(rack(4, 0)), (std::vector<std::vector<int>>{{0, 1}, {2}, {4}, {5}, {6}}));
    // The finished tile is left out as an object, not by its identifier.
    EXPECT_EQ(lengths(std::make_shared<Tile>(3, Indicator)).size(), 4u);
}

// The distance to a free cell is counted from the target. In "equally far goes right" columns 1
// and 5 both lie two cells from column 3, and the right one wins. In "nearer left" column 1 is one
// cell away and column 6 four, so tile 1 steps left. A full row sends the tile to the same column
// of the other row, where the same pushing applies.
TEST(RackListTests, InsertsByPushingTowardsTheNearerEmptyCell)
{
    struct Case
    {
        const char* Name;
        std::vector<std::string> Before;
        Index2D Target;
        std::string After;
        // The expected answer, true just when the target cell itself was free. In "full row falls
        // to the free cell below" no other tile moves, yet the answer is false, because the tile
        // landed outside its target.
        bool OnlyTheDroppedTileMoved;
    };
    // X is tile 99; the other tiles are numbered in reading order of their "x".
    const Case cases[]{
        {"empty cell",
         {"xx............", ".............."},
         {5, 0},
         "0 1 . . . 99 . . . . . . . .\n. . . . . . . . . . . . . .\n",
         true},
        {"only the right is free",
         {"xxxxxx........", ".............."},
         {2, 0},
         "0 1 99 2 3 4 5 . . . . . . .\n. . . . . . . . . . . . . .\n",
         false},
        {"only the right is free, left search fails",
         {"xxxxx.xxxxxxxx", ".............."},
         {3, 0},
         "0 1 2 99 3 4 5 6 7 8 9 10 11 12\n. . . . . . . . . . . . . .\n",
         false},
        {"equally far goes right",
         {"x.xxx.xxxxxxxx", ".............."},
         {3, 0},
         "0 . 1 99 2 3 4 5 6 7 8 9 10 11\n. . . . . . . . . . . . . .\n",
         false},
        {"nearer left",
         {"x.xxxx.xxxxxxx", ".............."},
         {2, 0},
         "0 1 99 2 3 4 . 5 6 7 8 9 10 11\n. . . . . . . . . . . . . .\n",
         false},
        {"full row falls to the free cell below",
         {"xxxxxxxxxxxxxx", ".............."},
         {7, 0},
         "0 1 2 3 4 5 6 7 8 9 10 11 12 13\n. . . . . . . 99 . . . . . .\n",
         false},
        {"full row pushes the row below aside",
         {"xxxxxxxxxxxxxx", "......xxx....."},
         {7, 0},
         "0 1 2 3 4 5 6 7 8 9 10 11 12 13\n. . . . . . 14 99 15 16 . . . .\n",
         false},
        {"bottom row full goes up",
         {"xxx...........", "xxxxxxxxxxxxxx"},
         {1, 1},
         "0 99 1 2 . . . . . . . . . .\n3 4 5 6 7 8 9 10 11 12 13 14 15 16\n",
         false},
    };
    for (const Case& c : cases) {
        RackList rack = RackFrom(c.Before);
        EXPECT_EQ(rack.TryToInsertWithShiftingAt(c.Target, std::make_shared<Tile>(99, Indicator)),
                  c.OnlyTheDroppedTileMoved)
            << c.Name;
        EXPECT_EQ(Picture(rack), c.After) << c.Name;
    }

    // With no free cell in either row nothing is placed. The answer is false here as well, so
    // false alone does not tell whether the tile went in.
    RackList full = RackFrom({"xxxxxxxxxxxxxx", "xxxxxxxxxxxxxx"});
    const std::string before = Picture(full);
    EXPECT_FALSE(full.TryToInsertWithShiftingAt({3, 1}, std::make_shared<Tile>(99, Indicator)));
    EXPECT_EQ(Picture(full), before);
}

// Targets are easiest to follow with the cells counted as one line of 28. Holding the middle tile
// over cell 0 would start the run at -1, so it is pushed up to 0; four tiles from cell 26 would
// end at 29, so they are pulled back to 24. Starts at 13 and 12 are refused, because the set would
// then lie across both rows.
TEST(RackListTests, MovesASetByTheHeldTile)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Set;
        // Position of the held tile within the set. That tile lands on Target, so the set starts
        // this many cells earlier.
        int Held;
        Index2D Target;
        bool Moved;
        // Expected cell of the set's first tile, counted row by row: 24 is column 10 of the bottom
        // row. It is not read when Moved is false.
        int First;
    };
    // A run of three sits in the top row's columns 5 to 7, a run of four in the bottom row's columns 0 to 3.
    const Case cases[]{
        {"middle tile to the grid's start", {R(1), R(2), R(3)}, 1, {0, 0}, true, 0},
        {"middle tile to the bottom row's start crosses rows", {R(1), R(2), R(3)}, 1, {0, 1}, false, 0},
        {"first tile at the row's end crosses it", {B(6), B(7), B(8), B(9)}, 0, {12, 0}, false, 0},
        {"first tile at the grid's end is pulled back", {B(6), B(7), B(8), B(9)}, 0, {12, 1}, true, 24},
        {"onto its own cells shifted by one", {R(1), R(2), R(3)}, 0, {6, 0}, true, 6},
        {"onto other tiles", {R(1), R(2), R(3)}, 2, {3, 1}, false, 0},
    };
    for (const Case& c : cases) {
        RackList rack;
        const std::vector<TilePtr> three = MakeTiles({R(1), R(2), R(3)}, Indicator);
        const std::vector<TilePtr> four = MakeTiles({B(6), B(7), B(8), B(9)}, Indicator);
        for (int i = 0; i < 3; ++i)
            rack(5 + i, 0) = three[i];
        for (int i = 0; i < 4; ++i)
            rack(i, 1) = four[i];
        // Only the length of c.Set matters here: three picks the run in the top row, four the one
        // in the bottom row.
        const std::vector<TilePtr>& tiles = c.Set.size() == 3 ? three : four;
        const TileSet set(tiles, Indicator);
        // Something that is no set is refused wherever it goes, which would make the cases that
        // expect a refusal pass for the wrong reason.
        ASSERT_TRUE(set.IsRun()) << c.Name;
        const std::string before = Picture(rack);

        EXPECT_EQ(rack.TryToMoveTileSet(set, c.Target, tiles[c.Held]), c.Moved) << c.Name;
        if (!c.Moved) {
            EXPECT_EQ(Picture(rack), before) << c.Name;
            continue;
        }
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            EXPECT_EQ(rack.GetItemIndex(tiles[i]).GetIntValue(14), c.First + i) << c.Name;
        EXPECT_EQ(rack.Count(), 7) << c.Name;
    }
}

TEST(RackListTests, RefusesToMoveWhatIsNoSetOfTheRack)
{
    RackList rack;
    const std::vector<TilePtr> tiles = MakeTiles({R(1), B(7), R(3)}, Indicator);
    for (int i = 0; i < 3; ++i)
        rack(i, 0) = tiles[i];
    // These three tiles all lie in the rack but form neither a run nor a group.
    EXPECT_FALSE(rack.TryToMoveTileSet(TileSet(tiles, Indicator), {5, 0}, tiles[0]));

    const std::vector<TilePtr> run = MakeTiles({R(1), R(2), R(3)}, Indicator);
    const TileSet set(run, Indicator);
    // The run is a proper set, but the rack still holds the earlier three tiles instead of it.
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 0}, run[0]));
    rack.Clear();
    for (int i = 0; i < 3; ++i)
        rack(i, 0) = run[i];
    // tiles[0] is R(1) like run[0] but a separate object, and the held tile has to be one of the
    // set's own.
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 0}, tiles[0]));
    // Rows are 0 and 1, so the target lies below the grid.
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 2}, run[0]));
    // The same set with its own tile and a target inside the grid does move, so the two refusals
    // before it came from the changed argument.
    EXPECT_TRUE(rack.TryToMoveTileSet(set, {5, 0}, run[0]));
}

TEST(RackListTests, PlacesTilesApartAndRevealsTheFaceDownTile)
{
    RackList rack = RackFrom({"x.x...........", ".............."});
    const auto apart = std::make_shared<Tile>(50, Indicator);
    // Column 1 lies between two tiles and column 3 touches the one in column 2, so column 4 is the
    // first cell with both neighbours empty.
    rack.AddToEmptyWithBothSide(apart);
    EXPECT_EQ(rack.GetItemIndex(apart), (Index2D{4, 0}));

    const auto faceDown = std::make_shared<Tile>(Tile::PooledTileId, Indicator);
    rack(9, 1) = faceDown;
    const auto revealed = std::make_shared<Tile>(70, Indicator);
    rack.UpdateWithEmptyTile(revealed);
    EXPECT_EQ(rack(9, 1), revealed);
    // No face-down tile is left to replace, so tile 71 is not added and the count covers tiles 0,
    // 1, 50 and 70.
    rack.UpdateWithEmptyTile(std::make_shared<Tile>(71, Indicator));
    EXPECT_EQ(rack.Count(), 4);

    RackList crowded = RackFrom({"x.x.x.x.x.x.x.", "x.x.x.x.x.x.x."});
    // Every empty cell here touches a tile, so the search falls back on the first empty one.
    // Clearing the top row afterwards removes its seven tiles and this one, leaving the seven
    // below.
    crowded.AddToEmptyWithBothSide(apart);
    EXPECT_EQ(crowded.GetItemIndex(apart), (Index2D{1, 0}));
    crowded.ClearRow(0);
    EXPECT_EQ(crowded.Count(), 7);
}

/// A rack whose top row holds the tiles in order, the bottom row taking the fifteenth.
RackList DealtRack(const std::vector<int>& ids, int indicator)
{
    return RackList(RackList::RackColumnCount, RackList::RackRowCount, MakeTiles(ids, indicator));
}

/// The rack as rows of tile identifiers, with -1 for an empty cell.
std::vector<std::vector<int>> Rows(const RackList& rack)
{
    std::vector<std::vector<int>> rows(rack.RowCount());
    for (int row = 0; row < rack.RowCount(); ++row)
        for (int column = 0; column < rack.ColumnCount(); ++column)
            rows[row].push_back(rack(column, row) ? rack(column, row)->Id() : -1);
    return rows;
}

// A list that does not fit behind the previous one and its gap starts the next row. In the case
// named after this, three sets of three fill columns 0 to 10, with K(4) as a wild tile before
// Y(11). The four sixes would need columns 12 to 15, so they open the bottom row, and the leftover
// K(9) follows at column 5.
TEST(RackListTests, LaysSortedListsOutOneCellApart)
{
    // Keeps the layouts readable as pictures; it must equal what Rows writes for an empty cell.
    constexpr int _ = -1;
    struct Case
    {
        const char* Name;
        int Indicator;
        std::vector<int> Hand;
        TarvoSorter::SortType Type;
        std::vector<std::vector<int>> Layout;
    };
    const std::vector<int> example{B(7),  R(3), Y(9), R(1), K(7),  Y(7),       R(2),
                                   B(12), Y(8), R(4), K(1), B(13), B(7, true), Y(2)};
    const Case cases[]{
        {"sets; the leftovers start the next row",
         K(3),
         example,
         TarvoSorter::SortType::Regular,
         {{R(1), R(2), R(3), R(4), _, Y(7), Y(8), Y(9), _, _, _, _, _, _},
          {K(1), Y(2), B(7), K(7), B(7, true), B(12), B(13), _, _, _, _, _, _, _}}},
        {"pairs",
         K(3),
         example,
         TarvoSorter::SortType::Pair,
         {{B(7), B(7, true), _, _, _, _, _, _, _, _, _, _, _, _},
          {R(1), K(1), R(2), Y(2), R(3), R(4), K(7), Y(7), Y(8), Y(9), B(12), B(13), _, _}}},
        {"a set that does not fit starts the next row",
         K(3),
         {R(5), B(6), K(6), R(7), Y(6), K(4), R(6), B(2), R(6, true), B(3), Y(11), K(9), B(4), Y(12)},
         TarvoSorter::SortType::Regular,
         {{R(5), R(6), R(7), _, B(2), B(3), B(4), _, K(4), Y(11), Y(12), _, _, _},
          {B(6), K(6), Y(6), R(6, true), _, K(9), _, _, _, _, _, _, _, _}}},
        {"no set fills the top row first, in the order read column by column",
         K(3),
         {B(13), R(1), Y(5), K(9), B(3), R(11), Y(7), K(12), R(6), B(10), Y(2), K(8), R(13), B(9), Y(12)},
         TarvoSorter::SortType::Regular,
         {{R(1), Y(2), B(3), Y(5), R(6), Y(7), K(8), K(9), B(9), B(10), R(11), Y(12), K(12), B(13)},
          {R(13), _, _, _, _, _, _, _, _, _, _, _, _, _}}},
    };
    for (const Case& c : cases) {
        // In the last case the fifteenth tile, Y(12), lies in column 0 of the bottom row and is
        // read second. It therefore stays ahead of K(12), which comes from column 7, when
        // leftovers of equal value keep their reading order.
        const RackList rack = DealtRack(c.Hand, c.Indicator);
        const std::vector<std::vector<int>> before = Rows(rack);
        TarvoSorter sorter;
        // Sort only proposes a layout and must leave the rack as it was, which the comparison with
        // the earlier rows checks. The cells change in ApplySort.
        const std::optional<RackList> sorted = rack.Sort(sorter, c.Indicator, c.Type);
        ASSERT_TRUE(sorted) << c.Name;
        EXPECT_EQ(Rows(*sorted), c.Layout) << c.Name;
        EXPECT_EQ(Rows(rack), before) << c.Name;

        // The layout holds the rack's own tile objects, and applying it moves them.
        RackList applied = rack;
        applied.ApplySort(*sorted);
        EXPECT_EQ(Rows(applied), c.Layout) << c.Name;
        for (const TilePtr& tile : rack.ToList())
            EXPECT_TRUE(sorted->Contains(tile)) << c.Name;
    }
}

TEST(RackListTests, ReadsTheRackColumnByColumnAndSortsNothingShort)
{
    TarvoSorter sorter;
    std::vector<int> thirteen{R(1), R(2), R(3), B(4), B(5), B(6), K(7), K(8), K(9), Y(10), Y(11), Y(12), Y(13)};
    // Thirteen tiles get no layout, even though these would divide into sets with nothing left
    // over.
    EXPECT_FALSE(DealtRack(thirteen, K(3)).Sort(sorter, K(3), TarvoSorter::SortType::Regular));

    RackList rack;
    const std::vector<TilePtr> tiles =
        MakeTiles({B(9), K(9), R(9, true), R(1), R(2), R(3), B(12), K(12), Y(1), Y(5), Y(6), B(1), K(2), Y(9)}, K(3));
    // Tile i goes above tile i + 7, so the list must alternate between the halves: 0, 7, 1, 8 and
    // so on.
    for (int i = 0; i < 7; ++i) {
        rack(i, 0) = tiles[i];
        rack(i, 1) = tiles[7 + i];
    }
    EXPECT_EQ(IdsOf(rack.ToList()), (std::vector{B(9), K(12), K(9), Y(1), R(9, true), Y(5), R(1), Y(6), R(2), B(1),
                                                 R(3), K(2), B(12), Y(9)}));
    EXPECT_FALSE(rack.Sort(sorter, K(3), TarvoSorter::SortType::None));
}

TEST(RackListTests, AnAnswerThatWouldLoseTilesGivesNoLayout)
{
    // Under indicator Red 3 the face-down tile reads as a third wild tile, for which the sorter has no lists.
    const std::vector<int> hand{
        R(4), R(4, true), Tile::PooledTileId, B(1), B(2), B(3), K(5), K(6), K(7), Y(9), Y(10), Y(11), B(13), K(13)};
    // Fourteen tiles are enough for a sort, so the refusal comes from the sorter's answer and not
    // from the size of the hand.
    const RackList rack = DealtRack(hand, R(3));
    TarvoSorter sorter;
    EXPECT_FALSE(rack.Sort(sorter, R(3), TarvoSorter::SortType::Regular));
}

} // namespace
} // namespace Quadrel::Core
