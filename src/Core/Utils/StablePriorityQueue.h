#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// A minimum-priority queue in which equal priorities leave in the order they arrived. Queues here hold a handful of
/// entries, so a sorted vector beats a heap and keeps removal of any entry simple.
template <class Value, class Priority = int, class Compare = std::less<Priority>> class StablePriorityQueue
{
public:
    bool IsEmpty() const { return _entries.empty(); }
    std::size_t Count() const { return _entries.size(); }

    /// Goes behind every entry whose priority is not greater.
    void Enqueue(Value value, Priority priority)
    {
        const auto place = std::upper_bound(
            _entries.begin(), _entries.end(), priority,
            [this](const Priority& wanted, const Entry& entry) { return _compare(wanted, entry.Rank); });
        _entries.insert(place, Entry{std::move(value), std::move(priority)});
    }

    /// The entry of lowest priority, earliest among equals; none when empty.
    std::optional<Value> TryDequeue()
    {
        if (_entries.empty())
            return std::nullopt;
        Value value = std::move(_entries.front().Item);
        _entries.erase(_entries.begin());
        return value;
    }

    const Value* Peek() const { return _entries.empty() ? nullptr : &_entries.front().Item; }
    std::optional<Priority> PeekPriority() const
    {
        return _entries.empty() ? std::nullopt : std::optional<Priority>(_entries.front().Rank);
    }

    bool Contains(const Value& value) const
    {
        return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.Item == value; });
    }

    /// Removes the earliest entry equal to `value`; false when there is none.
    bool Remove(const Value& value)
    {
        const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Item == value; });
        if (found == _entries.end())
            return false;
        _entries.erase(found);
        return true;
    }

    void Clear() { _entries.clear(); }

    /// Values in the order in which they would leave.
    template <class Visit> void ForEach(Visit visit) const
    {
        for (const Entry& entry : _entries)
            visit(entry.Item, entry.Rank);
    }

private:
    struct Entry
    {
        Value Item;
        Priority Rank;
    };

    std::vector<Entry> _entries;
    [[no_unique_address]] Compare _compare;
};

} // namespace Quadrel::Core
