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
    EXPECT_EQ(rack.GetItemIndex(tiles[13]), (Index2D{13, 0}));
    EXPECT_EQ(rack.GetItemIndex(tiles[14]), (Index2D{0, 1}));
    EXPECT_EQ(rack.Find([](const Tile& tile) { return tile.Index() == 2; })->Id(), 1);

    // Matching is by identifier: another object of the same tile is found and removed.
    const auto twin = std::make_shared<Tile>(5, Indicator);
    EXPECT_FALSE(rack.Contains(twin));
    EXPECT_EQ(rack.GetItemIndex(twin), (Index2D{5, 0}));
    rack.Remove(twin);
    EXPECT_EQ(rack(5, 0), nullptr);
    EXPECT_THROW(rack.GetItemIndex(twin), TileIndexNotFoundException);
    EXPECT_THROW(rack(14, 0), ArgumentOutOfRangeException);

    List2D<Tile> plain(2, 1);
    plain.Add(tiles[0]);
    plain.Add(tiles[1]);
    EXPECT_THROW(plain.Add(tiles[2]), ArgumentOutOfRangeException);
    EXPECT_THROW(plain.GetItemIndex(twin), InvalidOperationException);
    EXPECT_THROW(List2D<Tile>(0, 2), ArgumentException);
}

TEST(RackListTests, ListsColumnByColumnAndCutsRowsIntoSets)
{
    RackList rack = RackFrom({"xx.xxx.x......", "x............."});
    EXPECT_EQ(IdsOf(rack.ToList()), (std::vector{0, 6, 1, 2, 3, 4, 5}));

    const auto lengths = [&](const TilePtr& finished) {
        std::vector<std::vector<int>> sets;
        for (const TileSetPtr& set : rack.GetSets(Indicator, finished))
            sets.push_back(IdsOf(set->GetTiles()));
        return sets;
    };
    EXPECT_EQ(lengths(nullptr), (std::vector<std::vector<int>>{{0, 1}, {2, 3, 4}, {5}, {6}}));
    EXPECT_EQ(lengths(rack(4, 0)), (std::vector<std::vector<int>>{{0, 1}, {2}, {4}, {5}, {6}}));
    // The finished tile is left out as an object, not by its identifier.
    EXPECT_EQ(lengths(std::make_shared<Tile>(3, Indicator)).size(), 4u);
}

TEST(RackListTests, InsertsByPushingTowardsTheNearerEmptyCell)
{
    struct Case
    {
        const char* Name;
        std::vector<std::string> Before;
        Index2D Target;
        std::string After;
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

    RackList full = RackFrom({"xxxxxxxxxxxxxx", "xxxxxxxxxxxxxx"});
    const std::string before = Picture(full);
    EXPECT_FALSE(full.TryToInsertWithShiftingAt({3, 1}, std::make_shared<Tile>(99, Indicator)));
    EXPECT_EQ(Picture(full), before);
}

TEST(RackListTests, MovesASetByTheHeldTile)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Set;
        int Held;
        Index2D Target;
        bool Moved;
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
        const std::vector<TilePtr>& tiles = c.Set.size() == 3 ? three : four;
        const TileSet set(tiles, Indicator);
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
    EXPECT_FALSE(rack.TryToMoveTileSet(TileSet(tiles, Indicator), {5, 0}, tiles[0]));

    const std::vector<TilePtr> run = MakeTiles({R(1), R(2), R(3)}, Indicator);
    const TileSet set(run, Indicator);
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 0}, run[0]));
    rack.Clear();
    for (int i = 0; i < 3; ++i)
        rack(i, 0) = run[i];
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 0}, tiles[0]));
    EXPECT_FALSE(rack.TryToMoveTileSet(set, {5, 2}, run[0]));
    EXPECT_TRUE(rack.TryToMoveTileSet(set, {5, 0}, run[0]));
}

TEST(RackListTests, PlacesTilesApartAndRevealsTheFaceDownTile)
{
    RackList rack = RackFrom({"x.x...........", ".............."});
    const auto apart = std::make_shared<Tile>(50, Indicator);
    rack.AddToEmptyWithBothSide(apart);
    EXPECT_EQ(rack.GetItemIndex(apart), (Index2D{4, 0}));

    const auto faceDown = std::make_shared<Tile>(Tile::PooledTileId, Indicator);
    rack(9, 1) = faceDown;
    const auto revealed = std::make_shared<Tile>(70, Indicator);
    rack.UpdateWithEmptyTile(revealed);
    EXPECT_EQ(rack(9, 1), revealed);
    rack.UpdateWithEmptyTile(std::make_shared<Tile>(71, Indicator));
    EXPECT_EQ(rack.Count(), 4);

    RackList crowded = RackFrom({"x.x.x.x.x.x.x.", "x.x.x.x.x.x.x."});
    crowded.AddToEmptyWithBothSide(apart);
    EXPECT_EQ(crowded.GetItemIndex(apart), (Index2D{1, 0}));
    crowded.ClearRow(0);
    EXPECT_EQ(crowded.Count(), 7);
}

} // namespace
} // namespace Quadrel::Core
