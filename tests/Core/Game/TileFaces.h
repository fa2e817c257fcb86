/*
 * Turns colours and numbers into tile ids at compile time, and converts between lists of ids and
 * lists of tiles, so that tests can state hands and expected results as plain numbers.
 */
#pragma once

#include "Core/Game/Tile.h"

#include <memory>
#include <vector>

// Writing hands by face keeps the tests readable: R(5) is the first Red 5, R(5, true) the second.
namespace Quadrel::Core::TileFaces {

constexpr int FakeJoker = Tile::FirstFakeJokerId;
constexpr int SecondFakeJoker = Tile::SecondFakeJokerId;

// Y(13, true) is 3 * 13 + 13 - 1 + 52 = 103. The number is not checked: B(14) would quietly give
// the id of K(1).
constexpr int Face(TileColor color, int number, bool secondDeck = false)
{
    return static_cast<int>(color) * Tile::MaxTileIndex + number - 1 + (secondDeck ? Tile::DeckCount : 0);
}
constexpr int R(int number, bool second = false)
{
    return Face(TileColor::Red, number, second);
}
constexpr int B(int number, bool second = false)
{
    return Face(TileColor::Blue, number, second);
}
constexpr int K(int number, bool second = false)
{
    return Face(TileColor::Black, number, second);
}
constexpr int Y(int number, bool second = false)
{
    return Face(TileColor::Yellow, number, second);
}

inline std::vector<TilePtr> MakeTiles(const std::vector<int>& ids, int indicator)
{
    std::vector<TilePtr> tiles;
    for (const int id : ids)
        tiles.push_back(std::make_shared<Tile>(id, indicator));
    return tiles;
}

// An empty slot becomes -1, an id that no tile can have.
inline std::vector<int> IdsOf(const std::vector<TilePtr>& tiles)
{
    std::vector<int> ids;
    for (const TilePtr& tile : tiles)
        ids.push_back(tile ? tile->Id() : -1);
    return ids;
}

} // namespace Quadrel::Core::TileFaces
