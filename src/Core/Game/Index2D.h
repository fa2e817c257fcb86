#pragma once

#include <string>

namespace Quadrel::Core {

/// A cell of a grid of tiles: its column and row.
struct Index2D
{
    int ColumnIndex = 0;
    int RowIndex = 0;

    /// The cell's flat index in a grid of `maxColumnValue` columns.
    constexpr int GetIntValue(int maxColumnValue) const { return ColumnIndex + maxColumnValue * RowIndex; }
    constexpr bool IsSideNeighbour(const Index2D& other) const
    {
        return RowIndex == other.RowIndex &&
               (ColumnIndex - other.ColumnIndex == 1 || other.ColumnIndex - ColumnIndex == 1);
    }
    std::string ToString() const;

    friend constexpr bool operator==(const Index2D&, const Index2D&) = default;
};

/// A cell of one of several grids, and the position of that grid in their list.
struct GridIndex
{
    Index2D Index;
    int GridListIndex = 0;

    friend constexpr bool operator==(const GridIndex&, const GridIndex&) = default;
};

} // namespace Quadrel::Core
