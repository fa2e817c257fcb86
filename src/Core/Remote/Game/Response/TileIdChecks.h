#pragma once

#include "Core/Game/Tile.h"
#include "Platform/Json/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

// Tile identifiers come from the game server: a message that names a tile that no deck has is refused whole, before
// anything of it reaches the table's model, as a message that does not read is.

inline void RequireIndicatorId(int id, std::string_view field)
{
    if (!Tile::IsIndicatorId(id))
        throw Platform::JsonException(std::string(field) + ": no tile can be the indicator " + std::to_string(id));
}

inline void RequireTileId(int id, std::string_view field)
{
    if (!Tile::IsWireId(id))
        throw Platform::JsonException(std::string(field) + ": no tile has the identifier " + std::to_string(id));
}

inline void RequireTileIds(const std::vector<int>& ids, std::string_view field)
{
    for (const int id : ids)
        RequireTileId(id, field);
}

inline void RequireTileIds(const std::vector<std::vector<int>>& sets, std::string_view field)
{
    for (const std::vector<int>& ids : sets)
        RequireTileIds(ids, field);
}

} // namespace Quadrel::Core
