#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class PlayerPreferences;

} // namespace Platform

namespace Corvane::Core {

/// Typed values under text keys, with defaults; a missing key or a bad stored text reads as the default.
class PreferencesBase : public virtual Object
{
public:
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
    virtual void SetDouble(std::string_view key, double val);
    virtual void SetString(std::string_view key, std::string_view val) = 0;
    virtual void SetLong(std::string_view key, std::int64_t val) = 0;
    /// By default through the integer entry: any number but 0 reads as true.
    virtual bool GetBool(std::string_view key, bool defaultVal);
    virtual void SetBool(std::string_view key, bool val);
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

} // namespace Corvane::Core
