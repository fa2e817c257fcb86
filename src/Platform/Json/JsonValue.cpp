#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ranges>

namespace Platform {
namespace {

template <class Number> std::optional<Number> ParseNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShortestText(double number)
{
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

void AppendQuoted(std::string& text, std::string_view value)
{
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    constexpr std::string_view Hex = "0123456789abcdef";
    text += '"';
    for (const char c : value) {
        const auto code = static_cast<unsigned char>(c);
        if (const auto index = Escaped.find(c); index != std::string_view::npos)
            text += {'\\', Letters[index]};
        else if (code < ' ')
            text += {'\\', 'u', '0', '0', Hex[code / 16], Hex[code % 16]};
        else
            text += c;
    }
    text += '"';
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : _value(value) {}
JsonValue::JsonValue(int value) : _value(std::int64_t{value}) {}
JsonValue::JsonValue(std::int64_t value) : _value(value) {}
JsonValue::JsonValue(double value) : _value(value) {}
JsonValue::JsonValue(const char* value) : _value(std::string(value)) {}
JsonValue::JsonValue(std::string value) : _value(std::move(value)) {}
JsonValue::JsonValue(Array value) : _value(std::move(value)) {}
JsonValue::JsonValue(Members value) : _value(std::move(value)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

bool JsonValue::operator==(const JsonValue& other) const
{
    return _value == other._value;
}

bool JsonValue::IsNull() const
{
    return std::holds_alternative<std::monostate>(_value);
}

bool JsonValue::IsString() const
{
    return std::holds_alternative<std::string>(_value);
}

bool JsonValue::IsNumber() const
{
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
}

bool JsonValue::IsArray() const
{
    return std::holds_alternative<Array>(_value);
}

bool JsonValue::IsObject() const
{
    return std::holds_alternative<Members>(_value);
}

bool JsonValue::AsBool() const
{
    if (const auto* flag = std::get_if<bool>(&_value))
        return *flag;
    if (IsNumber())
        return AsDouble() != 0;
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (*text == "true" || *text == "True" || *text == "TRUE")
            return true;
        if (*text == "false" || *text == "False" || *text == "FALSE")
            return false;
    }
    ThrowMismatch("a boolean");
}

std::int64_t JsonValue::AsInt64() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&_value))
        return *whole;
    if (const auto* real = std::get_if<double>(&_value); real && std::abs(*real) < 0x1p63 && std::trunc(*real) == *real)
        return static_cast<std::int64_t>(*real);
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (const auto number = ParseNumber<std::int64_t>(*text))
            return *number;
    }
    ThrowMismatch("a whole number");
}

double JsonValue::AsDouble() const
{
    if (const auto* real = std::get_if<double>(&_value))
        return *real;
    if (const auto* whole = std::get_if<std::int64_t>(&_value))
        return static_cast<double>(*whole);
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (const auto number = ParseNumber<double>(*text); number && std::isfinite(*number))
            return *number;
    }
    ThrowMismatch("a number");
}

std::string JsonValue::AsString() const
{
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (IsArray() || IsObject())
        ThrowMismatch("a text");
    return IsNull() ? std::string() : ToString();
}

const JsonValue::Array& JsonValue::AsArray() const
{
    static const Array Empty;
    if (!IsArray() && !IsNull())
        ThrowMismatch("an array");
    return IsNull() ? Empty : std::get<Array>(_value);
}

const JsonValue::Members& JsonValue::AsObject() const
{
    static const Members Empty;
    if (!IsObject() && !IsNull())
        ThrowMismatch("an object");
    return IsNull() ? Empty : std::get<Members>(_value);
}

const JsonValue* JsonValue::Find(std::string_view name) const
{
    if (!IsObject())
        return nullptr;
    // Of two equal keys the later one counts, as it does for the field tables, which read the members in order.
    const Members& members = AsObject();
    const auto member = std::ranges::find(members | std::views::reverse, name, &JsonMember::Name);
    return member == std::ranges::rend(members) ? nullptr : &member->Value;
}

JsonValue& JsonValue::Set(std::string_view name, JsonValue value)
{
    if (IsNull())
        _value = Members();
    if (!IsObject())
        ThrowMismatch("an object");
    auto& members = std::get<Members>(_value);
    if (const auto member = std::ranges::find(members, name, &JsonMember::Name); member != members.end())
        member->Value = std::move(value);
    else
        members.push_back({std::string(name), std::move(value)});
    return *this;
}

std::string JsonValue::ToString() const
{
    std::string text;
    AppendTo(text);
    return text;
}

void JsonValue::AppendTo(std::string& text) const
{
    if (const auto* flag = std::get_if<bool>(&_value)) {
        text += *flag ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        text += std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&_value); real && std::isfinite(*real)) {
        const std::string digits = ShortestText(*real);
        text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    } else if (const auto* string = std::get_if<std::string>(&_value)) {
        AppendQuoted(text, *string);
    } else if (const auto* array = std::get_if<Array>(&_value)) {
        text += '[';
        for (const JsonValue& element : *array) {
            if (&element != &array->front())
                text += ',';
            element.AppendTo(text);
        }
        text += ']';
    } else if (const auto* members = std::get_if<Members>(&_value)) {
        text += '{';
        for (const JsonMember& member : *members) {
            if (&member != &members->front())
                text += ',';
            AppendQuoted(text, member.Name);
            text += ':';
            member.Value.AppendTo(text);
        }
        text += '}';
    } else {
        text += "null";
    }
}

void JsonValue::ThrowMismatch(std::string_view wanted) const
{
    constexpr std::array Kinds{"null", "a boolean", "a whole number", "a number", "a text", "an array", "an object"};
    throw JsonException("Expected " + std::string(wanted) + " but found " + Kinds.at(_value.index()) + ".");
}

} // namespace Platform
