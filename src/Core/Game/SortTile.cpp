/*
 * Turns an identifier into the face the sorter works with, where a fake joker's own face gives way
 * to the wild one.
 */
#include "Core/Game/SortTile.h"

#include "Core/Utils/StableSort.h"

namespace Quadrel::Core {

SortTile::SortTile(int id, int indicator) : Index(id)
{
    const int wildFace = Tile::Successor(indicator) % Tile::DeckCount;
    int face = id % Tile::DeckCount;
    Type = TileType::Regular;
    if (id == Tile::FirstFakeJokerId || id == Tile::SecondFakeJokerId) {
        Type = TileType::Joker;
        face = wildFace;
    } else if (face == wildFace) {
        Type = TileType::Tarvo;
    }
    // Face 27 gives colour 27 / 13 = 2 and number 27 % 13 + 1 = 2.
    Color = static_cast<TileColor>(face / Tile::MaxTileIndex);
    Value = face % Tile::MaxTileIndex + 1;
}

} // namespace Quadrel::Core
