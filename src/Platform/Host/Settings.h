#pragma once

#include "Runtime/Exception.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// A settings file is unreadable or damaged, or a setting is missing or of the wrong kind.
QUADREL_EXCEPTION(SettingsException, Exception);

/// A flat table of named values read from JSON files. `Get<Settings>()` holds the packaged settings (hosts, salts, keys
/// and ids) with the user's override file laid over them. A getter without a fallback throws for a missing key.
class Settings
{
public:
    using Value = std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>>;
    using Table = std::map<std::string, Value, std::less<>>;

    /// Lays a file over the table. A damaged file changes nothing and throws an exception that names it.
    void MergeFile(const std::filesystem::path& file);
    /// Merges every ".json" file of a folder, in name order.
    void MergeFolder(const std::filesystem::path& folder);
    void Set(std::string key, Value value);

    const Table& Values() const { return _values; }
    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string fallback) const;
    std::int64_t GetInt(std::string_view key) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
    double GetDouble(std::string_view key) const;
    double GetDouble(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

private:
    template <typename T> const T& Require(std::string_view key, std::string_view kind) const;

    Table _values;
};

/// The phone that the host presents itself as ("Data/DeviceProfile.json"): model, locale, graphics and so on.
class DeviceProfile : public Settings
{};

} // namespace Platform
