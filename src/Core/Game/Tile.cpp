/*
 * Turns an identifier into a number and a colour by arithmetic, with 52 faces to a deck and 13
 * numbers to a colour. Identifier 70 leaves 18 modulo 52, which is the 6 of colour 1, blue.
 * Wildness comes from `Successor`, which `IsWild` compares modulo 52 so that the copies in both
 * decks match.
 */
#include "Core/Game/Tile.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

constexpr int ColorCount = 4;

bool IsNumberedColor(TileColor color)
{
    return ToUnderlying(color) >= 0 && ToUnderlying(color) < ColorCount;
}

} // namespace

Tile::Tile(int id) : _id(id)
{
    const int remainder = id % DeckCount;
    _index = remainder % MaxTileIndex + 1;
    if (IsFakeJokerId(id)) {
        _color = TileColor::None;
        return;
    }
    if (remainder < 0)
        throw ArgumentException();
    _color = static_cast<TileColor>(remainder / MaxTileIndex);
}

Tile::Tile(int id, int indicatorId) : Tile(id)
{
    _isJoker = IsWild(id, indicatorId);
}

Tile::Tile(int index, TileColor color, bool secondDeck) :
    Tile([&] {
        if (index < MinTileIndex || index > MaxTileIndex || !IsNumberedColor(color))
            throw ArgumentException();
        return ToUnderlying(color) * MaxTileIndex + index - 1 + (secondDeck ? DeckCount : 0);
    }())
{}

Tile Tile::CreateFakeJokerReplica(int indicatorId)
{
    return Tile(Successor(indicatorId));
}

int Tile::Successor(int indicatorId)
{
    if (!IsIndicatorId(indicatorId))
        throw ArgumentOutOfRangeException(Format("No tile follows the identifier {0}", indicatorId));
    // A 13 wraps to the 1 of its own colour and deck: 12 gives 0, and 103 gives 91.
    return (indicatorId + 1) % MaxTileIndex == 0 ? indicatorId - (MaxTileIndex - 1) : indicatorId + 1;
}

bool Tile::IsWild(int id, int indicatorId)
{
    return IsIndicatorId(indicatorId) && !IsFakeJokerId(id) && id % DeckCount == Successor(indicatorId) % DeckCount;
}

std::string Tile::ToString() const
{
    return Format("Id: {0}, Index: {1}, Color: {2}", _id, _index, _color);
}

} // namespace Quadrel::Core
