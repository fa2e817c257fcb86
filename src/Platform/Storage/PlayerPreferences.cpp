/*
 * Holds the preferences in one map in memory, filled once by the constructor and written back as a
 * whole by Save. The typed getters and setters all go through Read and Write, which take the
 * mutex; Load takes none, as it runs only during construction. A flag records whether memory has
 * changed since the last successful write.
 */
#include "Platform/Storage/PlayerPreferences.h"

#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"

#include <bit>

namespace Platform {

// The file maps each key to {kind: value}. Floats are kept as their bits and texts as Base64, so that every value
// (NaN, or bytes that are not UTF-8) comes back exactly and none can make the file unreadable.
namespace {

JsonMember Encode(int value)
{
    return {"int", value};
}

JsonMember Encode(float value)
{
    // 1.0f, for example, is stored as the integer 1065353216, and Load turns the same bits back
    // into 1.0f.
    return {"float", std::bit_cast<int>(value)};
}

JsonMember Encode(const std::string& value)
{
    return {"text", ToBase64(value)};
}

} // namespace

PlayerPreferences::PlayerPreferences(std::filesystem::path file) : _file(std::move(file))
{
    // Comes before this store's first write, so no temporary of its own can be in use.
    RemoveStaleTemporaries(_file);
    if (!std::filesystem::exists(_file)) {
        return;
    }
    try {
        Load(ReadFile(_file));
    } catch (const JsonException& error) {
        // Load may have added entries before it met the bad one; drop them so that the store
        // starts empty, not half filled.
        _values.clear();
        const std::string copy = _file.string() + ".damaged";
        std::error_code ignored;
        // Moves the damaged file out of the way of the next Save; an earlier copy of that name is
        // replaced.
        std::filesystem::rename(_file, copy, ignored);
        Console::Error("The preferences are damaged and were moved to " + copy + ": " + error.what());
    }
}

void PlayerPreferences::Load(const std::string& text)
{
    const JsonValue json = JsonValue::Parse(text);
    for (const auto& [key, entry] : json.AsObject()) {
        const JsonValue* encoded = entry.Find("text");
        // The kind found first wins, in the order int, float, text. An entry with none of them, or
        // with text that does not decode, makes the whole file count as damaged.
        if (const JsonValue* number = entry.Find("int")) {
            _values[key] = static_cast<int>(number->AsInt64());
        } else if (const JsonValue* bits = entry.Find("float")) {
            _values[key] = std::bit_cast<float>(static_cast<int>(bits->AsInt64()));
        } else if (const auto decoded = encoded ? FromBase64(encoded->AsString()) : std::nullopt) {
            _values[key] = *decoded;
        } else {
            throw JsonException("The entry \"" + key + "\" is unreadable.");
        }
    }
}

template <typename T> T PlayerPreferences::Read(std::string_view key, T fallback) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // get_if gives null when the key holds another kind, so GetInt on a stored float returns the
    // fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void PlayerPreferences::Write(std::string key, Value value)
{
    const std::scoped_lock lock(_mutex);
    _values.insert_or_assign(std::move(key), std::move(value));
    _changed = true;
}

int PlayerPreferences::GetInt(std::string_view key, int fallback) const
{
    return Read(key, fallback);
}

float PlayerPreferences::GetFloat(std::string_view key, float fallback) const
{
    return Read(key, fallback);
}

std::string PlayerPreferences::GetString(std::string_view key, std::string fallback) const
{
    return Read(key, std::move(fallback));
}

void PlayerPreferences::SetInt(std::string key, int value)
{
    Write(std::move(key), value);
}

void PlayerPreferences::SetFloat(std::string key, float value)
{
    Write(std::move(key), value);
}

void PlayerPreferences::SetString(std::string key, std::string value)
{
    Write(std::move(key), std::move(value));
}

bool PlayerPreferences::HasKey(std::string_view key) const
{
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

void PlayerPreferences::DeleteKey(const std::string& key)
{
    const std::scoped_lock lock(_mutex);
    // Or-ed in, so that deleting a missing key does not wipe out the mark of an earlier unsaved
    // change.
    _changed |= _values.erase(key) > 0;
}

void PlayerPreferences::DeleteAll()
{
    const std::scoped_lock lock(_mutex);
    _values.clear();
    _changed = true;
}

void PlayerPreferences::Save()
{
    // Held through the disk write too, so other callers wait until the file is written.
    const std::scoped_lock lock(_mutex);
    if (!_changed) {
        return;
    }
    JsonValue::Members entries;
    for (const auto& [key, value] : _values) {
        // visit picks the Encode overload for the held kind, giving a one-member object such as
        // {"int": 5}.
        entries.push_back({key, JsonValue::Members{std::visit([](const auto& held) { return Encode(held); }, value)}});
    }
    WriteFileAtomically(_file, JsonValue(std::move(entries)).ToString());
    // Reached only when the write did not throw; after a failure the flag stays set and the next
    // Save tries again.
    _changed = false;
}

} // namespace Platform
