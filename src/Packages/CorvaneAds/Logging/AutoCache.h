#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace Corvane::Ads {

/// A map that fills itself through its loader, up to `Capacity` entries added since the last flush; beyond that the
/// loader's answers are handed out without being kept. Each cache has its own lock, held while the loader runs.
template <class Key, class Value> class AutoCache
{
public:
    static constexpr std::int32_t Unlimited = std::numeric_limits<std::int32_t>::max();

    explicit AutoCache(std::function<Value(const Key&)> loader, std::int32_t capacity = Unlimited) :
        _loader(std::move(loader)), _capacity(capacity)
    {}

    /// A loader that throws reaches the caller; the entry it was to fill still counts until the next flush.
    Value GetOrCache(const Key& key)
    {
        const std::scoped_lock lock(_lock);
        if (const auto found = _cache.find(key); found != _cache.end())
            return found->second;
        if (_cacheCount >= _capacity)
            return _loader(key);
        ++_cacheCount;
        Value value = _loader(key);
        _cache.emplace(key, value);
        return value;
    }
    Value operator[](const Key& key) { return GetOrCache(key); }

    std::vector<Key> Keys() const
    {
        const std::scoped_lock lock(_lock);
        std::vector<Key> keys;
        for (const auto& [key, value] : _cache)
            keys.push_back(key);
        return keys;
    }
    std::vector<Value> Values() const
    {
        const std::scoped_lock lock(_lock);
        std::vector<Value> values;
        for (const auto& [key, value] : _cache)
            values.push_back(value);
        return values;
    }
    void Flush()
    {
        const std::scoped_lock lock(_lock);
        _cache.clear();
        _cacheCount = 0;
    }
    std::int32_t Capacity() const { return _capacity; }

private:
    std::function<Value(const Key&)> _loader;
    std::int32_t _capacity;
    std::map<Key, Value, std::less<>> _cache;
    mutable std::mutex _lock;
    std::int32_t _cacheCount = 0;
};

} // namespace Corvane::Ads
