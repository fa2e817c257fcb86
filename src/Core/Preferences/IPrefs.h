#pragma once

#include "Core/Preferences/PrefValue.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// The game's local key-value store. Every value keeps its kind: a read with the getter of another kind fails with
/// `InvalidPrefTypeException` instead of giving the default. Every setter writes the store through to storage.
class IPrefs : public virtual Runtime::Object
{
public:
    virtual std::vector<std::string> GetAllKeys() const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Removes the key in memory only; the next save removes it from storage.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

    /// The stored value, or absent when the key is not stored.
    virtual const PrefValue* Find(std::string_view key) const = 0;
    virtual void SetValue(std::string_view key, PrefValue value) = 0;

    bool GetBool(std::string_view key, bool defaultValue) const { return GetData(key, defaultValue); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const { return GetData(key, defaultValue); }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const { return GetData(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const { return GetData(key, defaultValue); }
    /// An absent text stored under the key reads back as absent, not as the default.
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) const;

    void SetBool(std::string_view key, bool value) { SetValue(key, value); }
    void SetInt(std::string_view key, std::int32_t value) { SetValue(key, value); }
    void SetLong(std::string_view key, std::int64_t value) { SetValue(key, value); }
    void SetFloat(std::string_view key, float value) { SetValue(key, value); }
    void SetString(std::string_view key, std::optional<std::string> value);

    template <class T> T GetData(std::string_view key, T defaultValue) const
    {
        const auto* value = Find(key);
        return value ? PrefCodecs::Unwrap<T>(*value) : defaultValue;
    }

    template <class T> void SetData(std::string_view key, T value)
    {
        SetValue(key, PrefCodecs::Wrap(std::move(value)));
    }
};

} // namespace Quadrel::Core
