/*
 * Implements the untyped value and its insertion-ordered dictionary. VariantMap keeps its entries
 * in a vector and, from HashedFrom keys on, a table of entry numbers beside it; look-ups go
 * through IndexOf, which picks the linear or the hashed search. Whatever changes a key or its
 * place in _entries has to bring _buckets into line, so keys must not be altered through the
 * mutable iterators.
 */
#include "Packages/CorvaneCore/Json/Variant.h"

#include "Packages/CorvaneCore/Json/Json.h"

#include <algorithm>
#include <functional>

namespace Corvane::Core {

namespace {

/// Below this many keys a linear search beats hashing.
constexpr std::size_t HashedFrom = 12;

std::size_t HashOf(std::string_view key)
{
    return std::hash<std::string_view>{}(key);
}

} // namespace

Variant::Variant(VariantMap value) : _value(Boxed<VariantMap>(std::move(value))) {}
Variant::Variant(VariantList value) : _value(Boxed<VariantList>(std::move(value))) {}
// Defaulted here and not in the class, because copying and destroying a boxed map needs VariantMap
// to be complete.
Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

const VariantMap* Variant::AsDictionary() const
{
    const auto* boxed = std::get_if<Boxed<VariantMap>>(&_value);
    // A moved-from dictionary keeps its kind but has an empty box, so the result is null for it as
    // well.
    return boxed ? boxed->Value.get() : nullptr;
}

const VariantList* Variant::AsList() const
{
    const auto* boxed = std::get_if<Boxed<VariantList>>(&_value);
    return boxed ? boxed->Value.get() : nullptr;
}

VariantMap* Variant::AsDictionary()
{
    return const_cast<VariantMap*>(std::as_const(*this).AsDictionary());
}

VariantList* Variant::AsList()
{
    return const_cast<VariantList*>(std::as_const(*this).AsList());
}

bool Variant::operator==(const Variant& other) const
{
    // Kinds are compared first, so the integer 1 and the double 1.0 differ, and the pointers read
    // below match their kind.
    if (GetKind() != other.GetKind())
        return false;
    switch (GetKind()) {
    case Kind::Null: return true;
    case Kind::Bool: return *AsBool() == *other.AsBool();
    case Kind::Integer: return *AsInteger() == *other.AsInteger();
    case Kind::Double: return *AsDouble() == *other.AsDouble();
    case Kind::String: return *AsString() == *other.AsString();
    case Kind::Dictionary: return *AsDictionary() == *other.AsDictionary();
    case Kind::List: return *AsList() == *other.AsList();
    }
    return false;
}

std::string Variant::ToString() const
{
    return Json::Serialize(*this);
}

VariantMap::VariantMap(std::initializer_list<value_type> entries)
{
    // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

VariantMap::VariantMap(const VariantMap& other) = default;
VariantMap& VariantMap::operator=(const VariantMap& other) = default;
VariantMap::~VariantMap() = default;

std::ptrdiff_t VariantMap::IndexOf(std::string_view key) const
{
    if (_buckets.empty()) {
        for (std::size_t index = 0; index < _entries.size(); ++index)
            if (_entries[index].first == key)
                return static_cast<std::ptrdiff_t>(index);
        return -1;
    }
    // The table size is a power of two, so the mask does the work of a modulo.
    const std::size_t mask = _buckets.size() - 1;
    // The search ends at a free slot, and there is one because Set and Rehash keep the table at
    // most half full.
    for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = _buckets[slot];
        if (entry == 0)
            return -1;
        // Slots hold the entry number plus one, which leaves 0 to mean free.
        if (_entries[entry - 1].first == key)
            return entry - 1;
    }
}

const Variant* VariantMap::Find(std::string_view key) const
{
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &_entries[static_cast<std::size_t>(index)].second;
}

Variant* VariantMap::Find(std::string_view key)
{
    return const_cast<Variant*>(std::as_const(*this).Find(key));
}

// The returned reference points into _entries, so adding or removing an entry can invalidate it.
Variant& VariantMap::Set(std::string key, Variant value)
{
    if (Variant* existing = Find(key))
        return *existing = std::move(value);
    _entries.emplace_back(std::move(key), std::move(value));
    // The 12th key builds a table of 64 slots, which serves up to 32 entries; the 33rd rebuilds it
    // with 256.
    if (!_buckets.empty() && _entries.size() * 2 <= _buckets.size())
        Index(_entries.size() - 1);
    else if (_entries.size() >= HashedFrom)
        Rehash();
    return _entries.back().second;
}

Variant& VariantMap::operator[](std::string_view key)
{
    if (Variant* existing = Find(key))
        return *existing;
    // A missing key is added with a null value, so reading through this operator can grow the map.
    return Set(std::string(key), Variant());
}

bool VariantMap::Remove(std::string_view key)
{
    const std::ptrdiff_t index = IndexOf(key);
    if (index < 0)
        return false;
    _entries.erase(_entries.begin() + index);
    // Erasing shifts the numbers of all later entries, which makes the table stale. It is rebuilt,
    // or left empty for the linear search when fewer than 12 keys remain.
    _buckets.clear();
    if (_entries.size() >= HashedFrom)
        Rehash();
    return true;
}

void VariantMap::clear()
{
    _entries.clear();
    _buckets.clear();
}

// Expects a key that is not yet in the table and at least one free slot; otherwise the probing
// would not end.
void VariantMap::Index(std::size_t entry)
{
    const std::size_t mask = _buckets.size() - 1;
    std::size_t slot = HashOf(_entries[entry].first) & mask;
    while (_buckets[slot] != 0)
        slot = (slot + 1) & mask;
    _buckets[slot] = static_cast<std::uint32_t>(entry + 1);
}

void VariantMap::Rehash()
{
    std::size_t size = 32;
    while (size < _entries.size() * 4)
        size *= 2;
    _buckets.assign(size, 0);
    for (std::size_t entry = 0; entry < _entries.size(); ++entry)
        Index(entry);
}

bool VariantMap::operator==(const VariantMap& other) const
{
    // Keys are unique, so with equal sizes it is enough to look up one side's keys in the other.
    return size() == other.size() && std::ranges::all_of(_entries, [&](const value_type& entry) {
               const Variant* value = other.Find(entry.first);
               return value && *value == entry.second;
           });
}

} // namespace Corvane::Core
