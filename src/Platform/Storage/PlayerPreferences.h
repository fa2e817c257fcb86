#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// The host's key-value store of integers, floats and texts: `Get<PlayerPreferences>()`. A key holds one kind at a time
/// and reads as missing for the others. Changes reach the disk at `Save`, at a pause and at quit. Thread-safe.
class PlayerPreferences
{
public:
    /// A damaged file is reported and set aside, and the store starts empty.
    explicit PlayerPreferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string key, int value);
    void SetFloat(std::string key, float value);
    void SetString(std::string key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the store if it has changed; throws `FileException`.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T> T Read(std::string_view key, T fallback) const;
    void Write(std::string key, Value value);
    void Load(const std::string& text);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

} // namespace Platform
