#pragma once

#include "Packages/CorvaneCore/Util/Option.h"
#include "Runtime/Task.h"

#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Corvane::Core {

/// A bounded, thread-safe cache in front of an asynchronous source, evicting the least recently used keys. A
/// subclass says how keys are fetched and which of two values of a key is newer; lookups are answered from memory
/// when they can be, and values fetched or updated meanwhile are merged by that rule. Values never expire by time.
///
/// The lock is held for the whole of every operation and while `IsNewer` runs, but not while fetching: a merge takes
/// it again on the thread that completes the fetch. Fetches of one key are not coalesced.
template <class Key, class Value> class AsyncCacheBase : public virtual Object
{
public:
    using Map = std::unordered_map<Key, Value>;
    static constexpr int DefaultMax = 1024;

    explicit AsyncCacheBase(int max = DefaultMax) : _max(max) { _cache.reserve(static_cast<std::size_t>(max)); }

    int Count() const
    {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(_cache.size());
    }

    /// Completed at once on a hit; otherwise fetched, merged and answered with what the cache then holds.
    virtual Task<Option<Value>> Get(const Key& key)
    {
        {
            const std::scoped_lock lock(_mutex);
            if (auto cached = GetDirectUnlocked(key, true); cached.IsSet())
                return Task<Option<Value>>::FromResult(std::move(cached));
        }
        auto self = Self(this);
        return Fetch(key).Then([self, key](const Option<Value>& fetched) {
            if (fetched.IsEmpty())
                return Option<Value>::None();
            const std::scoped_lock lock(self->_mutex);
            self->UpdateUnlocked(key, fetched.Value());
            return self->GetDirectUnlocked(key, false);
        });
    }

    /// The keys not cached are fetched together; keys that neither the cache nor the source knows are left out.
    virtual Task<Map> Get(const std::vector<Key>& keys)
    {
        Map found;
        std::vector<Key> missing;
        {
            const std::scoped_lock lock(_mutex);
            for (const Key& key : keys) {
                if (auto cached = GetDirectUnlocked(key, true); cached.IsSet())
                    found.emplace(key, cached.Value());
                else
                    missing.push_back(key);
            }
        }
        if (missing.empty())
            return Task<Map>::FromResult(std::move(found));
        auto self = Self(this);
        return Fetch(missing).Then([self, found = std::move(found), missing](const Map& fetched) mutable {
            const std::scoped_lock lock(self->_mutex);
            self->UpdateUnlocked(std::vector<std::pair<Key, Value>>(fetched.begin(), fetched.end()));
            for (const Key& key : missing)
                if (auto cached = self->GetDirectUnlocked(key, false); cached.IsSet())
                    found.emplace(key, cached.Value());
            return std::move(found);
        });
    }

    /// Never fetches.
    virtual Option<Value> GetDirect(const Key& key)
    {
        const std::scoped_lock lock(_mutex);
        return GetDirectUnlocked(key, true);
    }

    virtual Map GetDirect(const std::vector<Key>& keys)
    {
        const std::scoped_lock lock(_mutex);
        Map found;
        for (const Key& key : keys)
            if (auto cached = GetDirectUnlocked(key, true); cached.IsSet())
                found.emplace(key, cached.Value());
        return found;
    }

    /// Stores a value of the caller's under the age rule; true when it was stored.
    virtual bool Update(const Key& key, const Value& updated)
    {
        const std::scoped_lock lock(_mutex);
        return UpdateUnlocked(key, updated);
    }

    /// The keys whose values were stored. Room for all of them is made first.
    virtual std::unordered_set<Key> Update(const std::vector<std::pair<Key, Value>>& updates)
    {
        const std::scoped_lock lock(_mutex);
        return UpdateUnlocked(updates);
    }

    virtual void Evict(const Key& key)
    {
        const std::scoped_lock lock(_mutex);
        EvictUnlocked(key);
    }

    virtual void EvictAll()
    {
        const std::scoped_lock lock(_mutex);
        _cache.clear();
        _list.clear();
    }

protected:
    /// The source's current value, or none when it has none.
    virtual Task<Option<Value>> Fetch(const Key& key) = 0;
    /// The values the source knows; entries for keys not asked for are cached as well.
    virtual Task<Map> Fetch(const std::vector<Key>& keys) = 0;
    /// Whether `other` replaces the value cached for the same key.
    virtual bool IsNewer(const Value& cached, const Value& other) = 0;

private:
    struct Entry
    {
        typename std::list<Key>::iterator Node;
        Value Stored;
    };

    Option<Value> GetDirectUnlocked(const Key& key, bool touch)
    {
        const auto found = _cache.find(key);
        if (found == _cache.end())
            return Option<Value>::None();
        if (touch)
            Touch(found->second);
        return Option<Value>::Some(found->second.Stored);
    }

    void Touch(Entry& entry) { _list.splice(_list.begin(), _list, entry.Node); }

    void Insert(const Key& key, const Value& value)
    {
        _list.push_front(key);
        _cache.emplace(key, Entry{_list.begin(), value});
    }

    bool UpdateUnlocked(const Key& key, const Value& updated)
    {
        if (const auto found = _cache.find(key); found != _cache.end()) {
            Touch(found->second);
            if (!IsNewer(found->second.Stored, updated))
                return false;
            found->second.Stored = updated;
            return true;
        }
        if (!_cache.empty() && std::cmp_greater_equal(_cache.size(), _max))
            EvictUnlocked(_list.back());
        Insert(key, updated);
        return true;
    }

    std::unordered_set<Key> UpdateUnlocked(const std::vector<std::pair<Key, Value>>& updates)
    {
        std::unordered_set<Key> stored;
        if (updates.empty())
            return stored;
        // Room is made before the entries are looked at, so keys that are already cached count as new ones here.
        const auto incoming = static_cast<std::ptrdiff_t>(updates.size());
        if (incoming > _max) {
            _cache.clear();
            _list.clear();
        } else {
            while (!_cache.empty() && static_cast<std::ptrdiff_t>(_cache.size()) > _max - incoming)
                EvictUnlocked(_list.back());
        }
        for (const auto& [key, value] : updates) {
            if (const auto found = _cache.find(key); found != _cache.end()) {
                Touch(found->second);
                if (!IsNewer(found->second.Stored, value))
                    continue;
                found->second.Stored = value;
            } else {
                Insert(key, value);
            }
            stored.insert(key);
        }
        return stored;
    }

    void EvictUnlocked(Key key)
    {
        const auto found = _cache.find(key);
        if (found == _cache.end())
            return;
        _list.erase(found->second.Node);
        _cache.erase(found);
    }

    int _max;
    std::unordered_map<Key, Entry> _cache;
    std::list<Key> _list;
    mutable std::mutex _mutex;
};

} // namespace Corvane::Core
