#pragma once

#include <functional>
#include <vector>

namespace Quadrel::Core {

/// One entry of an entity list.
template <class TKey, class TValue> struct NovumEntity
{
    TKey key{};
    TValue value{};
};

/// A short key-to-value table that a view's packaged form fills, such as the sprite of each grade. Keys need not be
/// unique: lookups scan the entries in order and the first equal key wins; a missing key gives the default value.
template <class TKey, class TValue> class NovumEntityList
{
public:
    using Entity = NovumEntity<TKey, TValue>;

    NovumEntityList() = default;
    NovumEntityList(std::initializer_list<Entity> items) : items(items) {}

    /// Appends; an earlier entry with the same key keeps winning lookups.
    void Add(TKey key, TValue value) { items.push_back({std::move(key), std::move(value)}); }
    int Count() const { return static_cast<int>(items.size()); }

    TValue Get(const TKey& key) const
    {
        TValue value{};
        TryGet(key, value);
        return value;
    }

    bool TryGet(const TKey& key, TValue& value) const
    {
        for (const auto& item : items) {
            if (item.key == key) {
                value = item.value;
                return true;
            }
        }
        value = TValue{};
        return false;
    }

    TValue operator[](const TKey& key) const { return Get(key); }

    std::vector<TKey> GetKeys() const
    {
        std::vector<TKey> keys;
        for (const auto& item : items)
            keys.push_back(item.key);
        return keys;
    }

    std::vector<TValue> GetValues() const
    {
        std::vector<TValue> values;
        for (const auto& item : items)
            values.push_back(item.value);
        return values;
    }

    /// Walks a copy, so that an action which changes the list cannot invalidate the walk.
    void ForEach(const std::function<void(const Entity&)>& action) const
    {
        const auto snapshot = items;
        for (const auto& item : snapshot)
            action(item);
    }

    std::vector<Entity> items;
};

} // namespace Quadrel::Core
