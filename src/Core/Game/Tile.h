#pragma once

#include "Runtime/Enum.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

enum class TileColor { Red = 0, Blue = 1, Black = 2, Yellow = 3, None = 4 };
QUADREL_ENUM(TileColor, Red, Blue, Black, Yellow, None)

/// One tile of the table, named by the identifier that the game server uses. A tile is an object shared by the rack,
/// its sets and its view: two tiles are the same tile only when they are the same object, so it cannot be copied,
/// and containers that match tiles by face compare `Id()`.
class Tile
{
public:
    static constexpr int MinTileIndex = 1;
    static constexpr int MaxTileIndex = 13;
    static constexpr int DeckCount = 52;
    static constexpr int FakeTarvoIdLimit = 103;
    static constexpr int FirstFakeJokerId = 104;
    static constexpr int SecondFakeJokerId = 105;
    static constexpr int EmptyTileId = 106;
    static constexpr int PooledTileId = 107;

    /// Throws `ArgumentException` for a negative identifier.
    explicit Tile(int id);
    /// As `Tile(id)`, and wild when it carries the face that follows the indicator.
    Tile(int id, int indicatorId);
    /// A numbered tile; throws `ArgumentException` for a number outside 1 to 13 or a colour that is not one of four.
    Tile(int index, TileColor color, bool secondDeck);

    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    /// The plain tile whose face a fake joker stands for while `indicatorId` is turned up.
    static Tile CreateFakeJokerReplica(int indicatorId);
    /// The identifier of the wild face that follows the indicator, in the indicator's own set. Throws
    /// `ArgumentOutOfRangeException` for an identifier that is no numbered tile (see `IsIndicatorId`).
    static int Successor(int indicatorId);
    /// Whether a tile of this identifier is wild while `indicatorId` is turned up; never for an indicator that is no
    /// numbered tile.
    static bool IsWild(int id, int indicatorId);

    /// A numbered tile of either deck, the only tiles that can be turned up as the indicator: 0 to 103.
    static bool IsIndicatorId(int id) { return id >= 0 && id <= FakeTarvoIdLimit; }
    /// Any identifier that a game server may name a tile by: the numbered tiles, the fake jokers, the empty cell and
    /// the tile drawn from the pile.
    static bool IsWireId(int id) { return id >= 0 && id <= PooledTileId; }

    int Id() const { return _id; }
    int Index() const { return _index; }
    TileColor Color() const { return _color; }
    /// The fake jokers, and the empty-cell marker, which never stands in a set.
    bool IsFakeJoker() const { return IsFakeJokerId(_id); }
    static bool IsFakeJokerId(int id) { return id >= FirstFakeJokerId && id <= EmptyTileId; }

    bool IsJoker() const { return _isJoker; }
    void SetIsJoker(bool value) { _isJoker = value; }
    bool IsPulledFromPool() const { return _isPulledFromPool; }
    void SetIsPulledFromPool(bool value) { _isPulledFromPool = value; }
    bool IsAutoMove() const { return _isAutoMove; }
    void SetIsAutoMove(bool value) { _isAutoMove = value; }
    bool IsVured() const { return _isVured; }
    void SetIsVured(bool value) { _isVured = value; }
    bool IsReconnectRackTile() const { return _isReconnectRackTile; }
    void SetIsReconnectRackTile(bool value) { _isReconnectRackTile = value; }

    std::string ToString() const;

private:
    int _id;
    int _index;
    TileColor _color;
    bool _isJoker = false;
    bool _isPulledFromPool = false;
    bool _isAutoMove = false;
    bool _isVured = false;
    bool _isReconnectRackTile = false;
};

using TilePtr = std::shared_ptr<Tile>;

} // namespace Quadrel::Core
