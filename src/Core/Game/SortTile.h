#pragma once

#include "Core/Game/Tile.h"

namespace Quadrel::Core {

/// How the auto-sort sees a tile: the face it counts as, and whether it is wild, a fake joker or plain. A fake joker
/// counts as a plain tile of the wild face; a wild tile keeps its own face until the search tries it as another.
struct SortTile
{
    enum class TileType { Tarvo = 0, Joker = 1, Regular = 2 };

    SortTile(int id, int indicator);

    TileColor Color;
    int Value;
    TileType Type;
    /// The tile's identifier.
    int Index;
};

QUADREL_ENUM(SortTile::TileType, Tarvo, Joker, Regular)

} // namespace Quadrel::Core
