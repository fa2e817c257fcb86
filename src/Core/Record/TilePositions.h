#pragma once

#include "Core/Game/Index2D.h"
#include "Core/Game/Tile.h"
#include "Core/Preferences/PrefValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The identity of one recorded game; its text form "G{game}U{user}" is the record's key in the preferences.
struct GameStartData
{
    std::int64_t GameId = 0;
    std::optional<std::string> UserId;

    /// The tutorial, and any game not yet set: game 0 and an empty user id.
    static GameStartData GetDefault() { return {0, std::string()}; }
    static GameStartData GetTutorial() { return GetDefault(); }

    std::string ToString() const;
    friend bool operator==(const GameStartData&, const GameStartData&) = default;
};

/// The cell of one tile: its id, then column and row.
struct TilePosition
{
    std::int32_t TileId = 0;
    std::pair<std::int32_t, std::int32_t> Position;

    TilePosition(std::int32_t tileId, std::pair<std::int32_t, std::int32_t> position) :
        TileId(tileId), Position(position)
    {}
    TilePosition(const Tile& tile, const Index2D& index) :
        TileId(tile.Id()), Position(index.ColumnIndex, index.RowIndex)
    {}
};

/// The layout of one rack: at most one cell per tile id.
class TilePositions
{
public:
    TilePositions() = default;
    explicit TilePositions(RackLayoutMap tilePositions) : _tilePositions(std::move(tilePositions)) {}

    /// Keeps the first cell of an id that is recorded already.
    void Add(const TilePosition& position);
    void Remove(const TilePosition& position);
    /// Column 0 and row 0 for a tile that is not recorded.
    Index2D GetTilePosition(std::int32_t tileId) const;
    bool HasItem(std::int32_t tileId) const { return _tilePositions.contains(tileId); }
    int GetCount() const { return static_cast<int>(_tilePositions.size()); }
    RackLayoutMap GetDeepCopy() const { return _tilePositions; }
    void Clear();

private:
    RackLayoutMap _tilePositions;
};

} // namespace Quadrel::Core
