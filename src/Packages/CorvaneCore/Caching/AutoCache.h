#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Corvane::Core {

/// Loads each value on first use and keeps at most `Capacity` of them, with no eviction and no refresh: a key
/// beyond the capacity is loaded on every use. Loads run under the cache's lock, one at a time.
template <class Key, class Value> class AutoCache
{
public:
    AutoCache(std::function<Value(const Key&)> lazyLoadFunc, int capacity) :
        _lazyLoadFunc(std::move(lazyLoadFunc)), _capacity(capacity)
    {}

    int Capacity() const { return _capacity; }

    /// A loader that throws passes its exception on; the slot it took stays used until `Flush`.
    Value operator[](const Key& key) { return GetOrCache(key); }

    Value GetOrCache(const Key& key)
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _cache.find(key); found != _cache.end())
            return found->second;
        if (_cacheCount >= _capacity)
            return _lazyLoadFunc(key);
        ++_cacheCount;
        Value value = _lazyLoadFunc(key);
        _cache.emplace(key, value);
        return value;
    }

    std::vector<Key> Keys() const
    {
        const std::scoped_lock lock(_mutex);
        std::vector<Key> keys;
        for (const auto& entry : _cache)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        const std::scoped_lock lock(_mutex);
        std::vector<Value> values;
        for (const auto& entry : _cache)
            values.push_back(entry.second);
        return values;
    }

    void Flush()
    {
        const std::scoped_lock lock(_mutex);
        _cacheCount = 0;
        _cache.clear();
    }

private:
    std::function<Value(const Key&)> _lazyLoadFunc;
    int _capacity;
    mutable std::mutex _mutex;
    std::unordered_map<Key, Value> _cache;
    int _cacheCount = 0;
};

} // namespace Corvane::Core
