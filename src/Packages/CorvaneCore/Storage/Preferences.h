/*
 * Defines the contract for typed preferences together with two implementations, one on maps in
 * memory and one on a player preferences store. The base class supplies short getters with zero or
 * empty defaults, and routes doubles through floats and bools through ints unless a class
 * overrides them. The in-memory class overrides both routes; the store-backed one overrides only
 * the double route, so its bools are kept as ints. In both, setters and deletions raise a changed
 * flag that Save clears.
 */
#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Platform {
// A declaration is enough, since only a pointer to the class is used here.
class PlayerPreferences;
}

namespace Corvane::Core {

/// Typed values under text keys, with defaults; a missing key or a bad stored text reads as the default.
class PreferencesBase : public virtual Object
{
public:
    // These short forms call the virtual two-argument getters. An overriding class that declares
    // the same name hides them, so call them through a PreferencesBase reference: on an
    // InMemoryPreferences object, GetInt("a") does not compile.
    int GetInt(std::string_view key) { return GetInt(key, 0); }
    std::int64_t GetLong(std::string_view key) { return GetLong(key, 0); }
    float GetFloat(std::string_view key) { return GetFloat(key, 0); }
    double GetDouble(std::string_view key) { return GetDouble(key, 0); }
    std::string GetString(std::string_view key) { return GetString(key, ""); }

    virtual bool IsChanged() const = 0;
    virtual int GetInt(std::string_view key, int defaultVal) = 0;
    virtual float GetFloat(std::string_view key, float defaultVal) = 0;
    /// By default through the float entry.
    virtual double GetDouble(std::string_view key, double defaultVal);
    virtual std::string GetString(std::string_view key, std::string_view defaultVal) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) = 0;
    virtual void SetInt(std::string_view key, int val) = 0;
    virtual void SetFloat(std::string_view key, float val) = 0;
    // Narrows to float unless overridden, so digits beyond float precision are lost.
    virtual void SetDouble(std::string_view key, double val);
    virtual void SetString(std::string_view key, std::string_view val) = 0;
    virtual void SetLong(std::string_view key, std::int64_t val) = 0;
    /// By default through the integer entry: any number but 0 reads as true.
    virtual bool GetBool(std::string_view key, bool defaultVal);
    // Stores 1 or 0 through SetInt.
    virtual void SetBool(std::string_view key, bool val);
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

/// Preferences that live as long as the process. A key lives under one type at a time.
class InMemoryPreferences final : public PreferencesBase
{
public:
    bool IsChanged() const override { return _isChanged; }
    int GetInt(std::string_view key, int defaultVal) override { return Find(_ints, key, defaultVal); }
    float GetFloat(std::string_view key, float defaultVal) override { return Find(_floats, key, defaultVal); }
    double GetDouble(std::string_view key, double defaultVal) override { return Find(_doubles, key, defaultVal); }
    std::string GetString(std::string_view key, std::string_view defaultVal) override
    {
        return Find(_strings, key, std::string(defaultVal));
    }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override
    {
        return Find(_longs, key, defaultVal);
    }
    // Bools do not take the integer route here: after SetBool("a", true), GetInt("a", 5) gives 5,
    // not 1.
    bool GetBool(std::string_view key, bool defaultVal) override { return Find(_bools, key, defaultVal); }
    void SetInt(std::string_view key, int val) override { Store(_ints, key, val); }
    void SetFloat(std::string_view key, float val) override { Store(_floats, key, val); }
    void SetDouble(std::string_view key, double val) override { Store(_doubles, key, val); }
    // The text is copied, so the caller's buffer may go away afterwards.
    void SetString(std::string_view key, std::string_view val) override { Store(_strings, key, std::string(val)); }
    void SetLong(std::string_view key, std::int64_t val) override { Store(_longs, key, val); }
    void SetBool(std::string_view key, bool val) override { Store(_bools, key, val); }
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override { _isChanged = false; }

private:
    template <class T> using Map = std::map<std::string, T, std::less<>>;

    // Looks in one map only; a key stored under another type counts as missing and gives the
    // fallback.
    template <class T> static T Find(const Map<T>& map, std::string_view key, T fallback)
    {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }
    // Removing the key from all the maps first keeps it under a single type. Every setter must go
    // through here, or HasKey and the getters could meet an outdated value of another type.
    template <class T> void Store(Map<T>& map, std::string_view key, T value)
    {
        DeleteKey(key);
        map.insert_or_assign(std::string(key), std::move(value));
        _isChanged = true;
    }

    // One map for each type; a new one must also be added to HasKey, DeleteKey and DeleteAll.
    Map<int> _ints;
    Map<std::int64_t> _longs;
    Map<float> _floats;
    Map<double> _doubles;
    Map<std::string> _strings;
    Map<bool> _bools;
    // Tells that something was set or deleted since the last Save, not that a value differs:
    // storing the same number again raises it too.
    bool _isChanged = false;
};

/// Preferences on the engine's player preferences, which persist on the device once saved. Longs and doubles are
/// stored as invariant texts, so that they keep every digit. An empty key reads as the default and writes nothing.
class NovumPreferences final : public PreferencesBase
{
public:
    /// The host's store, unless another is given.
    explicit NovumPreferences(Platform::PlayerPreferences* store = nullptr);

    bool IsChanged() const override { return _isChanged; }
    int GetInt(std::string_view key, int defaultVal) override;
    float GetFloat(std::string_view key, float defaultVal) override;
    // Overrides the float route of the base, because the value is kept as text. Reading such a key
    // with GetFloat asks the store for a float instead, so use the same type for reading and
    // writing.
    double GetDouble(std::string_view key, double defaultVal) override;
    std::string GetString(std::string_view key, std::string_view defaultVal) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override;
    void SetInt(std::string_view key, int val) override;
    void SetFloat(std::string_view key, float val) override;
    void SetDouble(std::string_view key, double val) override;
    void SetString(std::string_view key, std::string_view val) override;
    void SetLong(std::string_view key, std::int64_t val) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    // Takes no key, so there is no key check, and the flag is raised even if the store was empty.
    void DeleteAll() override;
    void Save() override;

private:
    // Guards each entry that takes a key before the store is touched.
    static bool IsValidKey(std::string_view key);

    // Not owned: nothing here deletes it, so a store passed in must outlive this object.
    Platform::PlayerPreferences* _store;
    bool _isChanged = false;
};

} // namespace Corvane::Core
