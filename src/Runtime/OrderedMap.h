#pragma once

#include "Runtime/Exception.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Runtime {

/// A small map that keeps its entries in the order in which they were added, for wire formats and logs.
/// Look-ups are linear, and adding or removing an entry invalidates references to the others.
template <class Key, class Value> class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// The value under `key`, or null.
    template <class K> const Value* Find(const K& key) const
    {
        for (const value_type& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    template <class K> Value* Find(const K& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    template <class K> bool Contains(const K& key) const { return Find(key) != nullptr; }

    template <class K> const Value& At(const K& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw ArgumentOutOfRangeException("The key is not in the map");
    }

    template <class K> Value ValueOr(const K& key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Adds the entry, or replaces its value where it stands.
    Value& Set(Key key, Value value)
    {
        if (Value* existing = Find(key))
            return *existing = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Adds the entry unless the key is taken.
    bool TryAdd(Key key, Value value)
    {
        if (Contains(key))
            return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <class K> bool Remove(const K& key)
    {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator erase(const_iterator position) { return _entries.erase(position); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::vector<value_type> _entries;
};

} // namespace Runtime
