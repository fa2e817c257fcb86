/*
 * Looks up and removes keys across the six typed maps, so a caller need not know under which type
 * a key was stored.
 */
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"

namespace Corvane::Core {

bool InMemoryPreferences::HasKey(std::string_view key)
{
    return _ints.contains(key) || _longs.contains(key) || _floats.contains(key) || _doubles.contains(key) ||
           _strings.contains(key) || _bools.contains(key);
}

void InMemoryPreferences::DeleteKey(std::string_view key)
{
    const auto erase = [key](auto& map) {
        // Finds first and erases by iterator, so the view need not become a string.
        if (const auto found = map.find(key); found != map.end())
            map.erase(found);
    };
    erase(_ints);
    erase(_longs);
    erase(_floats);
    erase(_doubles);
    erase(_strings);
    erase(_bools);
    // Set even when no map held the key.
    _isChanged = true;
}

void InMemoryPreferences::DeleteAll()
{
    _ints.clear();
    _longs.clear();
    _floats.clear();
    _doubles.clear();
    _strings.clear();
    _bools.clear();
    _isChanged = true;
}

} // namespace Corvane::Core
