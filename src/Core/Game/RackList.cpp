/*
 * Keeps the rack as flat cells, row after row, in which a null pointer is a gap, and rearranges
 * tiles among them. Insertion falls through from the cell itself to a shift within its row, then
 * to the other rows. Moving a set makes all its checks before it changes a cell. Sorting builds a
 * separate grid from the sorter's lists of identifiers, and the rack changes only once that grid
 * is passed to `ApplySort`.
 */
#include "Core/Game/RackList.h"

#include "Core/Utils/TarvoException.h"

namespace Quadrel::Core {

void RackList::Remove(const TilePtr& tile)
{
    if (!tile)
        return;
    if (const int flat = FlatIndexWhere([&](const Tile& cell) { return cell.Id() == tile->Id(); }); flat >= 0)
        CellAt(flat) = nullptr;
}

Index2D RackList::GetItemIndex(const TilePtr& tile) const
{
    // A null tile gets the same -1 as one that is not found, so both end in the exception.
    const int flat = tile ? FlatIndexWhere([&](const Tile& cell) { return cell.Id() == tile->Id(); }) : -1;
    if (flat < 0)
        throw TileIndexNotFoundException();
    return IndexAt(flat);
}

void RackList::UpdateWithEmptyTile(const TilePtr& tile)
{
    if (const int flat = FlatIndexWhere([](const Tile& cell) { return cell.Id() == Tile::PooledTileId; }); flat >= 0)
        CellAt(flat) = tile;
}

bool RackList::TryToInsertWithShiftingAt(const Index2D& index, const TilePtr& tile)
{
    // A reference to the cell itself, so it still names the right place after a push has emptied
    // it.
    TilePtr& target = (*this)[index];
    if (!target) {
        target = tile;
        return true;
    }
    if (TryToFreeWithinRow(index.GetIntValue(ColumnCount()))) {
        target = tile;
        return false;
    }
    // The row is full, so the other rows are tried from the top, each by its cell in the same
    // column, directly or after a shift.
    for (int row = 0; row < RowCount(); ++row) {
        if (row == index.RowIndex)
            continue;
        const int flat = FlatIndex(index.ColumnIndex, row);
        if (!CellAt(flat) || TryToFreeWithinRow(flat)) {
            CellAt(flat) = tile;
            return false;
        }
    }
    return false;
}

bool RackList::TryToFreeWithinRow(int flat)
{
    // With 14 columns, cell 17 gives 17 - 3 = 14, so the scans stay within cells 14 to 27.
    const int rowStart = flat - flat % ColumnCount();
    const int rowEnd = rowStart + ColumnCount();
    int right = flat + 1;
    while (right < rowEnd && CellAt(right))
        ++right;
    int left = flat - 1;
    while (left >= rowStart && CellAt(left))
        --left;
    const bool hasRight = right < rowEnd;
    const bool hasLeft = left >= rowStart;
    // With gaps at 3 and 7 around cell 5, both are 2 away and the right one wins.
    if (hasRight && (!hasLeft || right - flat <= flat - left))
        Push(flat, right);
    else if (hasLeft)
        Push(flat, left);
    else
        return false;
    return true;
}

void RackList::Push(int target, int empty)
{
    if (CellAt(empty))
        throw Exception("End index should be null");
    // Walks from the gap back to the target so that no tile is overwritten: for target 5 and gap
    // 7, cell 6 moves to 7, then 5 to 6, which leaves 5 empty.
    const int step = empty > target ? 1 : -1;
    for (int position = empty; position != target; position -= step)
        CellAt(position) = std::exchange(CellAt(position - step), nullptr);
}

bool RackList::TryToMoveTileSet(const TileSet& tileSet, const Index2D& targetIndex, const TilePtr& holdingTile)
{
    const std::vector<TilePtr>& tiles = tileSet.GetTiles();
    // Found by the pointer's own equality, not by identifier as in `Remove`.
    const auto held = std::ranges::find(tiles, holdingTile);
    const int target = targetIndex.GetIntValue(ColumnCount());
    if (!tileSet.IsSorted() || tiles.empty() || held == tiles.end() || target < 0 || target >= CellCount())
        return false;

    const int count = tileSet.Count();
    const int heldPosition = static_cast<int>(held - tiles.begin());
    // The set is pulled back inside only at the very start and the very end of the grid.
    int last = std::max(target + (count - 1 - heldPosition), 0);
    if (last >= CellCount())
        last = CellCount() - 1;
    if (last - count + 1 < 0)
        last = count - 1;
    // For three tiles held by the middle one over cell 10, `last` is 10 + (3 - 1 - 1) = 11 and
    // `first` is 9. Cells in this range may hold tiles of the set itself, as a short move overlaps
    // its old place.
    const int first = last - count + 1;

    for (int flat = first; flat <= last; ++flat)
        if (CellAt(flat) && std::ranges::find(tiles, CellAt(flat)) == tiles.end())
            return false;
    if (!std::ranges::all_of(tiles, [&](const TilePtr& tile) { return Contains(tile); }))
        return false;
    // Cells 13 to 15 of a 14-column grid would straddle two rows (13 / 14 = 0, 15 / 14 = 1).
    if (first / ColumnCount() != last / ColumnCount())
        return false;

    // All old places are cleared before any new one is written, since `Remove` searches by
    // identifier and could otherwise empty a cell just filled.
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile)
        Remove(*tile);
    for (int position = 0; position < count; ++position)
        CellAt(first + position) = tiles[position];
    return true;
}

std::vector<TileSetPtr> RackList::GetSets(int indicator, const TilePtr& finishedTile) const
{
    std::vector<TileSetPtr> sets;
    std::vector<TilePtr> run;
    // Leaves `run` empty for the next set; adjacent gaps add nothing.
    const auto close = [&] {
        if (!run.empty())
            sets.push_back(std::make_shared<TileSet>(std::exchange(run, {}), indicator));
    };
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const TilePtr& cell = Cell(column, row);
            if (!cell || (finishedTile && cell == finishedTile))
                close();
            else
                run.push_back(cell);
        }
        // A row's end closes the run too, so no set continues into the next row.
        close();
    }
    return sets;
}

std::vector<TilePtr> RackList::ToList() const
{
    std::vector<TilePtr> tiles;
    for (int column = 0; column < ColumnCount(); ++column)
        for (int row = 0; row < RowCount(); ++row)
            if (const TilePtr& cell = Cell(column, row))
                tiles.push_back(cell);
    return tiles;
}

std::optional<RackList> RackList::Sort(TarvoSorter& sorter, int indicator, TarvoSorter::SortType sortType) const
{
    std::vector<TilePtr> tiles = ToList();
    std::vector<int> ids;
    for (const TilePtr& tile : tiles)
        ids.push_back(tile->Id());
    const std::shared_ptr<const SortResult> lists = sorter.Sort(ids, indicator, ColumnCount(), sortType);
    if (!lists)
        return std::nullopt;

    // Each tile is taken from the listing once, so that a layout can neither show a tile twice nor lose one.
    const auto take = [&](int id) -> TilePtr {
        // Tiles already taken are null here, hence the check before reading the identifier.
        const auto found = std::ranges::find_if(tiles, [&](const TilePtr& tile) { return tile && tile->Id() == id; });
        return found == tiles.end() ? nullptr : std::exchange(*found, nullptr);
    };
    RackList grid(ColumnCount(), RowCount());
    int row = 0;
    int column = 0;
    for (const std::vector<int>& list : *lists) {
        const int length = static_cast<int>(list.size());
        if (length < ColumnCount()) {
            // With 14 columns, lists of 3, 4 and 5 start at columns 0, 4 and 9 and leave `column`
            // at 15, so another list of 3 starts the next row.
            if (column + length > ColumnCount()) {
                ++row;
                column = 0;
            }
            // An empty list, such as the sorter's leftovers when every tile is in a set, may step
            // past the last row without failing the layout.
            if (row >= RowCount() && length > 0)
                return std::nullopt;
            for (const int id : list) {
                TilePtr tile = take(id);
                if (!tile)
                    return std::nullopt;
                grid.Cell(column++, row) = std::move(tile);
            }
        } else {
            for (int i = 0; i < length; ++i) {
                TilePtr tile = take(list[i]);
                // A list of a full row or more starts at cell 0 whatever came before, so it fails
                // if an earlier list took one of its cells.
                if (!tile || i >= grid.CellCount() || grid.CellAt(i))
                    return std::nullopt;
                grid.CellAt(i) = std::move(tile);
                column = i % ColumnCount() + 1;
            }
        }
        ++column;
    }
    // Tiles the answer left out void it, as when the sorter returns no lists for more than two
    // wild tiles.
    if (std::ranges::any_of(tiles, [](const TilePtr& tile) { return tile != nullptr; }))
        return std::nullopt;
    return grid;
}

void RackList::ApplySort(const RackList& grid)
{
    // Gaps are copied as well, so no old tile stays behind. The bounds are this rack's, so the
    // grid must be at least as large.
    for (int row = 0; row < RowCount(); ++row)
        for (int column = 0; column < ColumnCount(); ++column)
            Cell(column, row) = grid(column, row);
}

} // namespace Quadrel::Core
