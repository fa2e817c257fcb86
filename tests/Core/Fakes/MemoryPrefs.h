/*
 * Keeps preferences in an ordered map that a test can also fill or read directly through Values.
 */
#pragma once

#include "Core/Preferences/IPrefs.h"

#include <map>

namespace Quadrel::Core::Testing {

/// Preferences held in memory only, for services that read and write a few keys.
class MemoryPrefs final : public IPrefs
{
public:
    std::vector<std::string> GetAllKeys() const override
    {
        std::vector<std::string> keys;
        // Keys come out in the map's sorted order, not in the order they were set.
        for (const auto& [key, value] : Values)
            keys.push_back(key);
        return keys;
    }
    bool HasKey(std::string_view key) const override { return Values.contains(key); }
    void DeleteKey(std::string_view key) override
    {
        if (const auto found = Values.find(key); found != Values.end())
            Values.erase(found);
    }
    void DeleteAll() override { Values.clear(); }
    void Save() override {}
    const PrefValue* Find(std::string_view key) const override
    {
        // The pointer stays valid while other keys are added or removed, but dangles once its own
        // key is deleted.
        const auto found = Values.find(key);
        return found == Values.end() ? nullptr : &found->second;
    }
    void SetValue(std::string_view key, PrefValue value) override { Values[std::string(key)] = std::move(value); }

    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, PrefValue, std::less<>> Values;
};

} // namespace Quadrel::Core::Testing
