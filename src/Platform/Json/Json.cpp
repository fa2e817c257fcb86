#include "Platform/Json/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Platform {

void JsonFields::Add(const Field& field)
{
    constexpr std::size_t TypicalFieldCount = 16;
    if (_fields.empty())
        _fields.reserve(TypicalFieldCount);
    _fields.push_back(field);
}

void JsonFields::Read(const JsonValue& json) const
{
    for (const auto& [name, value] : json.AsObject()) {
        auto field = std::ranges::find(_fields, name, &Field::Name);
        if (field == _fields.end())
            field = std::ranges::find_if(_fields, [&](const Field& f) { return JsonDetail::SameName(f.Name, name); });
        if (field == _fields.end())
            continue;
        try {
            field->Read(value, field->Member);
        } catch (const JsonException& error) {
            throw JsonException(std::string(field->Name) + ": " + error.what());
        }
    }
}

JsonValue JsonFields::Write() const
{
    JsonValue::Members members;
    for (const Field& field : _fields)
        members.push_back({std::string(field.Name), field.Write(field.Member)});
    return members;
}

bool JsonDetail::SameName(std::string_view left, std::string_view right)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::int64_t JsonDetail::ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest)
{
    const std::int64_t value = json.AsInt64();
    if (value < lowest || value > highest)
        throw JsonException("The number is out of range.");
    return value;
}

JsonValue StringKeyValuePairJsonConverter::Write(const std::pair<std::string, std::string>& pair)
{
    return JsonValue::Members{{pair.first, pair.second}};
}

void JsonConverter<float>::Read(const JsonValue& json, float& value)
{
    const double wide = json.AsDouble();
    if (std::abs(wide) > std::numeric_limits<float>::max())
        throw JsonException("The number is out of range.");
    value = static_cast<float>(wide);
}

JsonValue JsonConverter<float>::Write(float value)
{
    // Widened through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double wide = 0;
    std::from_chars(text.data(), written.ptr, wide);
    return wide;
}

} // namespace Platform
