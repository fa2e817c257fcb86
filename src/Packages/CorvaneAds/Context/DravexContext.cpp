/*
 * Keeps attributes in a local list and, when native, repeats each change on a twin.
 * SetImplementation must run before there is a twin; until then the list alone serves reads and
 * writes.
 */
#include "Packages/CorvaneAds/Context/DravexContext.h"

#include "Packages/CorvaneAds/Context/NativeDravexContext.h"

#include <algorithm>

namespace Corvane::Ads {

void DravexContext::SetImplementation(Implementation implementation)
{
    _implementation = implementation;
    // A flag marks this object as its own implementation, because a shared pointer to itself would
    // keep it from being freed.
    _isOwnTwin = implementation == Implementation::UniZuva;
    _twin = _isOwnTwin ? nullptr : New<NativeDravexContext>(*this);
}

DravexContext* DravexContext::RawImplementation() const
{
    return _isOwnTwin ? const_cast<DravexContext*>(this) : _twin.get();
}

bool DravexContext::IsNative() const
{
    // Native is also the initial value, so the twin must be tested too.
    return _twin && _implementation == Implementation::Native;
}

void DravexContext::AddAttribute(const std::string& key, const std::string& value)
{
    // Adding a=1, b=2, then a=3 leaves a=3 before b=2.
    const auto existing = std::ranges::find_if(_attributes, [&](const auto& entry) { return entry.first == key; });
    if (existing == _attributes.end())
        _attributes.emplace_back(key, value);
    else
        existing->second = value;
    if (IsNative())
        _twin->AddAttribute(key, value);
}

void DravexContext::RemoveAttribute(const std::string& key)
{
    std::erase_if(_attributes, [&](const auto& entry) { return entry.first == key; });
    if (IsNative())
        _twin->RemoveAttribute(key);
}

bool DravexContext::KeyExists(const std::string& key) const
{
    if (IsNative())
        return _twin->KeyExists(key);
    return std::ranges::any_of(_attributes, [&](const auto& entry) { return entry.first == key; });
}

} // namespace Corvane::Ads
