#pragma once

#include "Core/Game/Tile.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quadrel::Core {

class TileSet;
using TileSetPtr = std::shared_ptr<TileSet>;

/// A row of adjacent tiles on the rack, classified once when it is made as a run, group, pair or nothing, and scored.
/// Joins and splits change its tiles and scores afterwards but never its classification. It shares its tiles with the
/// rack.
class TileSet : public std::enable_shared_from_this<TileSet>
{
public:
    enum class Sort { Run = 0, Pair = 1, Group = 2, Unsorted = 3 };

    static constexpr int PairCount = 2;
    static constexpr int MinGroupCount = 3;
    static constexpr int MaxGroupCount = 4;
    static constexpr int MinRunCount = 3;
    /// The longest set that `Split` leaves whole.
    static constexpr int MaxTileSetLength = 5;
    /// What a wild tile costs in the penalty score.
    static constexpr int WildTilePenalty = 101;

    TileSet(std::vector<TilePtr> tiles, int indicator);

    Sort SortType() const { return _sortType; }
    bool IsSorted() const { return _sortType != Sort::Unsorted; }
    bool IsRun() const { return _sortType == Sort::Run; }
    bool IsPair() const { return _sortType == Sort::Pair; }
    bool IsGroup() const { return _sortType == Sort::Group; }
    /// A run laid out from high to low numbers.
    bool IsReversed() const { return _isReversed; }
    int Indicator() const { return _indicator; }

    int GroupIndex() const { return _groupIndex; }
    /// The number that the first tile of a run stands for.
    int RunStartIndex() const { return _runStartIndex; }
    TileColor RunColor() const { return _runColor; }
    int PairIndex() const { return _pairIndex; }
    TileColor PairColor() const { return _pairColor; }
    int TotalScore() const { return _totalScore; }
    int PenaltyScore() const { return _penaltyScore; }

    int Count() const { return static_cast<int>(_tiles.size()); }
    const std::vector<TilePtr>& GetTiles() const { return _tiles; }
    /// The last tile, or null for an empty set.
    TilePtr Last() const;
    bool CanSplit() const { return Count() > MaxTileSetLength; }

    /// Puts a reversed run in ascending order; the set stays marked as reversed.
    void Reverse();
    void CalculateScores();

    /// Where a tile may join: -1 in front, `Count()` behind, and a position in between in place of the wild tile there.
    std::vector<int> GetJoinIndices(const Tile& tile) const;
    bool CanJoin(const Tile& tile) const { return !GetJoinIndices(tile).empty(); }
    bool CanJoinAt(const Tile& tile, int index) const;

    /// Joins the tile at a join position and hands back the wild tile that it replaced, if any. The scores are left
    /// for `CalculateScores`.
    bool TryToJoinTileAt(const TilePtr& tile, int index, TilePtr& replacedTile);
    /// Joins the tile at its first join position and recomputes the scores.
    bool TryToJoinTile(const TilePtr& tile, int& index, TilePtr& replacedTile);
    /// Undoes a join at `index` and returns the tile that had joined: a replaced tile goes back in its place,
    /// otherwise the position is removed.
    TilePtr RecallJoin(const TilePtr& replacementTile, int index);

    // The splits hand this set back as their first piece, so they need a set that is owned by a `TileSetPtr`.

    /// Cuts a set longer than `MaxTileSetLength` into pieces of three to five tiles; this set keeps the head.
    std::vector<TileSetPtr> Split();
    /// Cuts the set at the given ascending positions; this set keeps the head.
    std::vector<TileSetPtr> SplitTileWithIndices(std::span<const int> indices);
    std::vector<TileSetPtr> SplitTileWithStartIndex(int startIndex);
    void UnSplit(std::span<const TileSetPtr> sets);

private:
    struct Face
    {
        int Index;
        TileColor Color;
        bool IsWild;
    };

    /// What a tile counts as in this set: a fake joker as the face it stands for.
    Face FaceOf(const Tile& tile) const;
    Face ReplicaFace() const;
    bool TestPair();
    bool TestGroup();
    bool TestRun(bool reversed);

    std::vector<TilePtr> _tiles;
    Sort _sortType = Sort::Unsorted;
    int _indicator;
    bool _isReversed = false;
    int _groupIndex = 0;
    int _runStartIndex = 0;
    TileColor _runColor = TileColor::Red;
    int _pairIndex = 0;
    TileColor _pairColor = TileColor::Red;
    int _totalScore = 0;
    int _penaltyScore = 0;
};

QUADREL_ENUM(TileSet::Sort, Run, Pair, Group, Unsorted)

} // namespace Quadrel::Core
