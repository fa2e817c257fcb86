#pragma once

#include "Core/Game/List2D.h"
#include "Core/Game/TarvoSorter.h"
#include "Core/Game/Tile.h"
#include "Core/Game/TileSet.h"

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The player's rack: a grid of tiles that matches tiles by identifier. It keeps the layout that the player arranges,
/// inserts a dropped tile by pushing its neighbours aside, moves whole sets, and cuts its rows into sets at empty
/// cells.
class RackList : public List2D<Tile>
{
public:
    static constexpr int RackColumnCount = 14;
    static constexpr int RackRowCount = 2;

    RackList(int columnCount = RackColumnCount, int rowCount = RackRowCount) : List2D(columnCount, rowCount) {}
    RackList(int columnCount, int rowCount, const std::vector<TilePtr>& tiles) : List2D(columnCount, rowCount, tiles) {}

    /// Empties the first cell whose tile has the same identifier.
    void Remove(const TilePtr& tile) override;
    /// The cell of the first tile with the same identifier; throws `TileIndexNotFoundException` when there is none.
    Index2D GetItemIndex(const TilePtr& tile) const override;

    /// Puts the tile into the first cell that holds a face-down tile; nothing when there is none.
    void UpdateWithEmptyTile(const TilePtr& tile);

    /// Puts a dropped tile on the cell, pushing the neighbours in its row towards the nearer empty cell, or into
    /// another row's cell of the same column when the row is full. True only when the cell was empty, so that nothing
    /// else moved; false also when the tile could not be placed at all.
    bool TryToInsertWithShiftingAt(const Index2D& index, const TilePtr& tile);
    /// Moves a classified set so that the held tile lands on the target cell, the set staying in one row. False, with
    /// the grid unchanged, when that is not possible.
    bool TryToMoveTileSet(const TileSet& tileSet, const Index2D& targetIndex, const TilePtr& holdingTile);

    /// The rows cut into sets at empty cells and at the tile being thrown to finish, which belongs to no set.
    std::vector<TileSetPtr> GetSets(int indicator, const TilePtr& finishedTile = nullptr) const;
    /// The tiles column by column from the left, the top one first: the order in which the auto-sort reads the rack.
    std::vector<TilePtr> ToList() const;

    /// The sorted layout as a new grid of this size, or none when the sorter has no answer. Each list of the answer
    /// starts after one empty cell, on the next row when it does not fit in the rest of this one. The rack itself is
    /// read once, at the start, and not changed.
    std::optional<RackList> Sort(TarvoSorter& sorter, int indicator, TarvoSorter::SortType sortType) const;
    /// Takes over a layout produced by `Sort`, cell by cell.
    void ApplySort(const RackList& grid);

private:
    /// Frees the cell by pushing its row's tiles towards the nearer empty cell, the right one when both are as near.
    bool TryToFreeWithinRow(int flat);
    /// Moves every tile between the target and the empty cell one step towards the empty cell.
    void Push(int target, int empty);
};

} // namespace Quadrel::Core
