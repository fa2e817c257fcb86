#pragma once

#include "Packages/CorvaneAds/Native/NativeHandle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Corvane::Ads {

/// The ad objects of one class by the hash of their SDK object, so that a callback finds its ad. It never keeps an ad
/// alive: an ad that is gone answers null, and a callback for it is dropped.
template <class T> class WeakReferenceMap
{
public:
    /// Ignored for a handle without SDK object; a second object with the same hash replaces the first.
    void Set(const NativeHandle& handle, const std::shared_ptr<T>& object)
    {
        if (handle.HasObject())
            _entries[handle.Hash()] = object;
    }
    /// The live object, or null.
    std::shared_ptr<T> Get(const NativeHandle& handle) const
    {
        const auto found = _entries.find(handle.Hash());
        return found == _entries.end() ? nullptr : found->second.lock();
    }
    void Remove(const NativeHandle& handle) { _entries.erase(handle.Hash()); }
    bool ContainsKey(const NativeHandle& handle) const { return _entries.contains(handle.Hash()); }

private:
    std::unordered_map<std::int32_t, std::weak_ptr<T>> _entries;
};

} // namespace Corvane::Ads
