#pragma once

#include "Core/Game/Index2D.h"
#include "Runtime/Exception.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quadrel::Core {

/// A fixed grid of shared items, addressed (column, row), whose empty cells hold null. Items are matched as objects;
/// filling and enumeration go in row-major order: the top row from the left, then the next row.
template <class T> class List2D
{
public:
    using Item = std::shared_ptr<T>;

    static constexpr int MinColumnCount = 1;
    static constexpr int MinRowCount = 1;

    /// Throws `ArgumentException` for a count below 1.
    List2D(int columnCount, int rowCount) : _columnCount(columnCount), _rowCount(rowCount)
    {
        if (columnCount < MinColumnCount || rowCount < MinRowCount)
            throw ArgumentException();
        _cells.resize(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount));
    }

    List2D(int columnCount, int rowCount, const std::vector<Item>& items) : List2D(columnCount, rowCount)
    {
        for (const Item& item : items)
            Add(item);
    }

    virtual ~List2D() = default;
    List2D(const List2D&) = default;
    List2D& operator=(const List2D&) = default;

    int ColumnCount() const { return _columnCount; }
    int RowCount() const { return _rowCount; }
    int CellCount() const { return static_cast<int>(_cells.size()); }

    /// Throws `ArgumentOutOfRangeException` outside the grid.
    Item& operator()(int column, int row) { return _cells[CheckedFlatIndex(column, row)]; }
    const Item& operator()(int column, int row) const { return _cells[CheckedFlatIndex(column, row)]; }
    Item& operator[](const Index2D& index) { return (*this)(index.ColumnIndex, index.RowIndex); }
    const Item& operator[](const Index2D& index) const { return (*this)(index.ColumnIndex, index.RowIndex); }

    /// Every cell in row-major order, empty ones included.
    auto begin() const { return _cells.cbegin(); }
    auto end() const { return _cells.cend(); }

    int Count() const
    {
        int count = 0;
        for (const Item& cell : _cells)
            count += cell != nullptr;
        return count;
    }

    bool Contains(const Item& item) const { return FlatIndexOf(item) >= 0; }

    /// Puts the item into the first empty cell; throws `ArgumentOutOfRangeException` when the grid is full.
    void Add(const Item& item)
    {
        for (Item& cell : _cells)
            if (!cell) {
                cell = item;
                return;
            }
        throw ArgumentOutOfRangeException();
    }

    /// Puts the item into the first empty cell whose neighbours in its row are empty too, so that it stands apart;
    /// without one, as `Add`.
    void AddToEmptyWithBothSide(const Item& item)
    {
        for (int row = 0; row < _rowCount; ++row)
            for (int column = 0; column < _columnCount; ++column) {
                const bool apart = !Cell(column, row) && (column == 0 || !Cell(column - 1, row)) &&
                                   (column == _columnCount - 1 || !Cell(column + 1, row));
                if (apart) {
                    Cell(column, row) = item;
                    return;
                }
            }
        Add(item);
    }

    /// Empties the first cell holding this very object; nothing when it is absent.
    virtual void Remove(const Item& item)
    {
        if (const int flat = FlatIndexOf(item); flat >= 0)
            _cells[flat] = nullptr;
    }

    /// The first cell holding this very object; throws `InvalidOperationException` when it is absent.
    virtual Index2D GetItemIndex(const Item& item) const
    {
        const int flat = FlatIndexOf(item);
        if (flat < 0)
            throw InvalidOperationException();
        return IndexAt(flat);
    }

    virtual void Clear()
    {
        for (Item& cell : _cells)
            cell = nullptr;
    }

    void ClearRow(int rowIndex)
    {
        for (int column = 0; column < _columnCount; ++column)
            (*this)(column, rowIndex) = nullptr;
    }

    /// The first item in row-major order that satisfies the predicate, or null.
    Item Find(const std::function<bool(const T&)>& predicate) const
    {
        for (const Item& cell : _cells)
            if (cell && predicate(*cell))
                return cell;
        return nullptr;
    }

protected:
    Item& Cell(int column, int row) { return _cells[FlatIndex(column, row)]; }
    const Item& Cell(int column, int row) const { return _cells[FlatIndex(column, row)]; }
    Item& CellAt(int flat) { return _cells[flat]; }
    const Item& CellAt(int flat) const { return _cells[flat]; }
    int FlatIndex(int column, int row) const { return row * _columnCount + column; }
    Index2D IndexAt(int flat) const { return {flat % _columnCount, flat / _columnCount}; }

    /// The flat index of the first cell whose item satisfies the predicate, or -1.
    template <class Predicate> int FlatIndexWhere(Predicate&& predicate) const
    {
        for (int flat = 0; flat < CellCount(); ++flat)
            if (_cells[flat] && predicate(*_cells[flat]))
                return flat;
        return -1;
    }

private:
    int FlatIndexOf(const Item& item) const
    {
        if (!item)
            return -1;
        return FlatIndexWhere([&](const T& candidate) { return &candidate == item.get(); });
    }

    std::size_t CheckedFlatIndex(int column, int row) const
    {
        if (column < 0 || column >= _columnCount || row < 0 || row >= _rowCount)
            throw ArgumentOutOfRangeException();
        return static_cast<std::size_t>(FlatIndex(column, row));
    }

    int _columnCount;
    int _rowCount;
    std::vector<Item> _cells;
};

} // namespace Quadrel::Core
