/*
 * Tests how a tile's id gives its number and colour, which arguments are refused, and which tiles
 * an indicator makes wild. The cases use raw ids where the numbering itself is tested and the face
 * helpers elsewhere.
 */
#include "Core/Game/TileFaces.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

using namespace TileFaces;

TEST(TileTests, DecodesNumberAndColourInBothSets)
{
    struct Case
    {
        int Id;
        int Index;
        TileColor Color;
    };
    // The ids count thirteen numbers in each of four colours, then start over at 52 for the second
    // copy: 60 is 52 + 8 and so Red 9. The fake jokers have no colour when no indicator is given.
    for (const Case& c : {Case{0, 1, TileColor::Red},
                          {12, 13, TileColor::Red},
                          {13, 1, TileColor::Blue},
                          {51, 13, TileColor::Yellow},
                          {52, 1, TileColor::Red},
                          {103, 13, TileColor::Yellow},
                          {104, 1, TileColor::None},
                          {105, 2, TileColor::None},
                          {106, 3, TileColor::None},
                          {107, 4, TileColor::Red}}) {
        const Tile tile(c.Id);
        EXPECT_EQ(tile.Index(), c.Index) << c.Id;
        EXPECT_EQ(tile.Color(), c.Color) << c.Id;
    }
    EXPECT_TRUE(Tile(104).IsFakeJoker());
    EXPECT_TRUE(Tile(106).IsFakeJoker());
    EXPECT_FALSE(Tile(107).IsFakeJoker());
    EXPECT_EQ(Tile(60).ToString(), "Id: 60, Index: 9, Color: Red");
}

TEST(TileTests, RefusesWhatNamesNoTile)
{
    EXPECT_THROW(Tile(-1), ArgumentException);
    EXPECT_THROW(Tile(-13, 7), ArgumentException);
    // Numbers run from 1 to 13, so both neighbours of that range are tried.
    EXPECT_THROW(Tile(0, TileColor::Red, false), ArgumentException);
    EXPECT_THROW(Tile(14, TileColor::Red, false), ArgumentException);
    EXPECT_THROW(Tile(5, TileColor::None, false), ArgumentException);
    EXPECT_EQ(Tile(13, TileColor::Yellow, true).Id(), 103);
    EXPECT_EQ(Tile(9, TileColor::Red, false).Id(), 8);
}

TEST(TileTests, TheWildTileFollowsTheIndicatorAndWrapsAfterThirteen)
{
    struct Case
    {
        int Indicator;
        std::vector<int> Wild;
        int Replica;
    };
    for (const Case& c :
         {Case{R(8), {R(9), R(9, true)}, R(9)}, Case{R(13), {R(1), R(1, true)}, R(1)},
          Case{R(13, true), {R(1), R(1, true)}, R(1, true)}, Case{Y(13, true), {Y(1), Y(1, true)}, Y(1, true)}}) {
        // Goes through every id up to the pooled tile, so a tile that is wrongly wild is found as
        // well as a missing one.
        for (int id = 0; id <= Tile::PooledTileId; ++id) {
            const bool wild = std::ranges::find(c.Wild, id) != c.Wild.end();
            EXPECT_EQ(Tile(id, c.Indicator).IsJoker(), wild) << "indicator " << c.Indicator << ", tile " << id;
        }
        // The replica keeps the copy of its indicator: the second Red 13 gives the second Red 1.
        // It has the id of a wild tile, yet must not count as wild itself.
        const Tile replica = Tile::CreateFakeJokerReplica(c.Indicator);
        EXPECT_EQ(replica.Id(), c.Replica);
        EXPECT_FALSE(replica.IsJoker());
    }
    EXPECT_FALSE(Tile(FakeJoker, R(8)).IsJoker());
    EXPECT_FALSE(Tile(SecondFakeJoker, R(8)).IsJoker());
}

} // namespace
} // namespace Quadrel::Core
