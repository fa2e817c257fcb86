#include "Platform/Host/Settings.h"

#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Format.h"

#include <cmath>

namespace Platform {

namespace {

Settings::Value ToSetting(const JsonMember& member)
{
    const JsonValue& json = member.Value;
    if (json.IsNull() || json.IsObject()) {
        throw JsonException("\"" + member.Name + "\" must be a text, a number, a flag or a list of texts.");
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsArray()) {
        std::vector<std::string> texts;
        for (const JsonValue& element : json.AsArray()) {
            texts.push_back(element.AsString());
        }
        return texts;
    }
    if (!json.IsNumber()) {
        return json.AsBool();
    }
    const double number = json.AsDouble();
    return std::trunc(number) == number ? Settings::Value(json.AsInt64()) : Settings::Value(number);
}

} // namespace

void Settings::MergeFile(const std::filesystem::path& file)
{
    Table loaded;
    try {
        const JsonValue json = JsonValue::Parse(ReadFile(file));
        if (!json.IsObject()) {
            throw JsonException("It must hold one JSON object.");
        }
        for (const JsonMember& member : json.AsObject()) {
            loaded[member.Name] = ToSetting(member);
        }
    } catch (const JsonException& error) {
        throw SettingsException(Format("The file {0} is damaged: {1}", file.string(), error.what()));
    } catch (const FileException& error) {
        throw SettingsException(error.what());
    }
    loaded.merge(_values); // takes over only the keys that the file lacks
    _values = std::move(loaded);
}

void Settings::MergeFolder(const std::filesystem::path& folder)
{
    for (const auto& file : ListFiles(folder, ".json")) {
        MergeFile(file);
    }
}

void Settings::Set(std::string key, Value value)
{
    _values.insert_or_assign(std::move(key), std::move(value));
}

bool Settings::Has(std::string_view key) const
{
    return _values.contains(key);
}

template <typename T> const T& Settings::Require(std::string_view key, std::string_view kind) const
{
    const auto found = _values.find(key);
    if (found == _values.end()) {
        throw SettingsException(Format("The setting \"{0}\" is missing.", key));
    }
    const T* value = std::get_if<T>(&found->second);
    if (!value) {
        throw SettingsException(Format("The setting \"{0}\" must be {1}.", key, kind));
    }
    return *value;
}

std::string Settings::GetString(std::string_view key) const
{
    return Require<std::string>(key, "a text");
}

std::string Settings::GetString(std::string_view key, std::string fallback) const
{
    return Has(key) ? GetString(key) : std::move(fallback);
}

std::int64_t Settings::GetInt(std::string_view key) const
{
    return Require<std::int64_t>(key, "a whole number");
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) const
{
    return Has(key) ? GetInt(key) : fallback;
}

double Settings::GetDouble(std::string_view key) const
{
    const auto found = _values.find(key);
    if (found != _values.end() && std::holds_alternative<std::int64_t>(found->second)) {
        return static_cast<double>(GetInt(key));
    }
    return Require<double>(key, "a number");
}

double Settings::GetDouble(std::string_view key, double fallback) const
{
    return Has(key) ? GetDouble(key) : fallback;
}

bool Settings::GetBool(std::string_view key) const
{
    return Require<bool>(key, "true or false");
}

bool Settings::GetBool(std::string_view key, bool fallback) const
{
    return Has(key) ? GetBool(key) : fallback;
}

std::vector<std::string> Settings::GetStrings(std::string_view key) const
{
    return Require<std::vector<std::string>>(key, "a list of texts");
}

} // namespace Platform
