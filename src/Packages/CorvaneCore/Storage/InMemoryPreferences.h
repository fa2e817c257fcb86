/*
 * Holds preferences in one map per value type. Setters go through Store, which first removes the
 * key from all the maps, and getters go through Find, which looks in the map of their own type
 * only. Setting or deleting marks the object as changed until Save.
 */
#pragma once

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// Preferences that live as long as the process. A key lives under one type at a time.
class InMemoryPreferences final : public PreferencesBase
{
public:
    bool IsChanged() const override { return _isChanged; }
    int GetInt(std::string_view key, int defaultVal) override { return Find(_ints, key, defaultVal); }
    float GetFloat(std::string_view key, float defaultVal) override { return Find(_floats, key, defaultVal); }
    // Doubles have a map of their own and so keep full precision, unlike the float route of the
    // base class.
    double GetDouble(std::string_view key, double defaultVal) override { return Find(_doubles, key, defaultVal); }
    std::string GetString(std::string_view key, std::string_view defaultVal) override
    {
        return Find(_strings, key, std::string(defaultVal));
    }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override
    {
        return Find(_longs, key, defaultVal);
    }
    bool GetBool(std::string_view key, bool defaultVal) override { return Find(_bools, key, defaultVal); }
    void SetInt(std::string_view key, int val) override { Store(_ints, key, val); }
    void SetFloat(std::string_view key, float val) override { Store(_floats, key, val); }
    void SetDouble(std::string_view key, double val) override { Store(_doubles, key, val); }
    void SetString(std::string_view key, std::string_view val) override { Store(_strings, key, std::string(val)); }
    void SetLong(std::string_view key, std::int64_t val) override { Store(_longs, key, val); }
    void SetBool(std::string_view key, bool val) override { Store(_bools, key, val); }
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing is written anywhere; saving only clears the flag.
    void Save() override { _isChanged = false; }

private:
    // The transparent std::less<> lets `find` and `contains` take a string_view without building a
    // string.
    template <class T> using Map = std::map<std::string, T, std::less<>>;

    template <class T> static T Find(const Map<T>& map, std::string_view key, T fallback)
    {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }
    // After SetInt("a", 1) and SetFloat("a", 2) only the float is left, so GetInt("a", 7) gives 7.
    // Without the DeleteKey call the old integer would still be found.
    template <class T> void Store(Map<T>& map, std::string_view key, T value)
    {
        DeleteKey(key);
        map.insert_or_assign(std::string(key), std::move(value));
        _isChanged = true;
    }

    Map<int> _ints;
    Map<std::int64_t> _longs;
    Map<float> _floats;
    Map<double> _doubles;
    Map<std::string> _strings;
    Map<bool> _bools;
    bool _isChanged = false;
};

} // namespace Corvane::Core
