#include "Packages/CorvaneCore/Text/ConvertInvariant.h"

#include "Packages/CorvaneCore/Text/StringUtil.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Corvane::Core {

namespace {

template <class Integer> Integer IntegerFrom(std::string_view text)
{
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw FormatException(Format("Input string was not in a correct format: '{0}'", text));
    Integer value = 0;
    if (!StringUtil::TryParseInvariant(text, value))
        throw OverflowException(Format("Value was either too large or too small: '{0}'", text));
    return value;
}

template <class Integer> Integer IntegerFrom(double value)
{
    const double rounded = std::nearbyint(value);
    // One past the largest value is a power of two, exact as a double for every integer type.
    const double end = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<Integer>::min()) || rounded >= end)
        throw OverflowException(Format("Value was either too large or too small: {0}", value));
    return static_cast<Integer>(rounded);
}

template <class Integer> Integer IntegerFrom(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Null: return 0;
    case Variant::Kind::Bool: return *value.AsBool() ? 1 : 0;
    case Variant::Kind::Integer: {
        const std::int64_t integer = *value.AsInteger();
        if (!std::in_range<Integer>(integer))
            throw OverflowException(Format("Value was either too large or too small: {0}", integer));
        return static_cast<Integer>(integer);
    }
    case Variant::Kind::Double: return IntegerFrom<Integer>(*value.AsDouble());
    case Variant::Kind::String: return IntegerFrom<Integer>(std::string_view(*value.AsString()));
    default: throw InvalidCastException("A container does not convert to a number");
    }
}

} // namespace

bool ConvertInvariant::ToBoolean(std::string_view text)
{
    const std::string trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "True"))
        return true;
    if (EqualsIgnoreCase(trimmed, "False"))
        return false;
    throw FormatException(Format("String '{0}' was not recognized as a valid Boolean", text));
}

bool ConvertInvariant::ToBoolean(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Null: return false;
    case Variant::Kind::Bool: return *value.AsBool();
    case Variant::Kind::Integer: return *value.AsInteger() != 0;
    case Variant::Kind::Double: return *value.AsDouble() != 0;
    case Variant::Kind::String: return ToBoolean(std::string_view(*value.AsString()));
    default: throw InvalidCastException("A container does not convert to a boolean");
    }
}

int ConvertInvariant::ToInt32(const Variant& value)
{
    return IntegerFrom<int>(value);
}

int ConvertInvariant::ToInt32(std::string_view text)
{
    return IntegerFrom<int>(text);
}

std::uint8_t ConvertInvariant::ToByte(const Variant& value)
{
    return IntegerFrom<std::uint8_t>(value);
}

std::uint8_t ConvertInvariant::ToByte(std::string_view text)
{
    return IntegerFrom<std::uint8_t>(text);
}

std::int8_t ConvertInvariant::ToSByte(const Variant& value)
{
    return IntegerFrom<std::int8_t>(value);
}

std::int8_t ConvertInvariant::ToSByte(std::string_view text)
{
    return IntegerFrom<std::int8_t>(text);
}

std::int16_t ConvertInvariant::ToInt16(const Variant& value)
{
    return IntegerFrom<std::int16_t>(value);
}

std::int16_t ConvertInvariant::ToInt16(std::string_view text)
{
    return IntegerFrom<std::int16_t>(text);
}

std::uint16_t ConvertInvariant::ToUInt16(const Variant& value)
{
    return IntegerFrom<std::uint16_t>(value);
}

std::uint16_t ConvertInvariant::ToUInt16(std::string_view text)
{
    return IntegerFrom<std::uint16_t>(text);
}

std::uint32_t ConvertInvariant::ToUInt32(const Variant& value)
{
    return IntegerFrom<std::uint32_t>(value);
}

std::uint32_t ConvertInvariant::ToUInt32(std::string_view text)
{
    return IntegerFrom<std::uint32_t>(text);
}

std::uint64_t ConvertInvariant::ToUInt64(const Variant& value)
{
    return IntegerFrom<std::uint64_t>(value);
}

std::uint64_t ConvertInvariant::ToUInt64(std::string_view text)
{
    return IntegerFrom<std::uint64_t>(text);
}

char16_t ConvertInvariant::ToChar(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Null: return 0;
    case Variant::Kind::Integer: {
        const std::int64_t integer = *value.AsInteger();
        if (!std::in_range<std::uint16_t>(integer))
            throw OverflowException(Format("Value was either too large or too small for a character: {0}", integer));
        return static_cast<char16_t>(integer);
    }
    case Variant::Kind::String: return ToChar(std::string_view(*value.AsString()));
    default: throw InvalidCastException("Only an integer or a text of one character converts to a character");
    }
}

char16_t ConvertInvariant::ToChar(std::string_view text)
{
    // One UTF-8 sequence of at most three bytes is one UTF-16 code unit.
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const auto continuation = [&](std::size_t index) { return (byte(index) & 0xC0U) == 0x80U; };
    if (text.size() == 1 && byte(0) < 0x80U)
        return byte(0);
    if (text.size() == 2 && (byte(0) & 0xE0U) == 0xC0U && byte(0) >= 0xC2U && continuation(1))
        return static_cast<char16_t>(((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU));
    if (text.size() == 3 && (byte(0) & 0xF0U) == 0xE0U && continuation(1) && continuation(2)) {
        const unsigned unit = ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
        if (unit >= 0x800U)
            return static_cast<char16_t>(unit);
    }
    throw FormatException(Format("String must be exactly one character long: '{0}'", text));
}

std::int64_t ConvertInvariant::ToInt64(const Variant& value)
{
    return IntegerFrom<std::int64_t>(value);
}

std::int64_t ConvertInvariant::ToInt64(std::string_view text)
{
    return IntegerFrom<std::int64_t>(text);
}

double ConvertInvariant::ToDouble(std::string_view text)
{
    double value = 0;
    if (!StringUtil::TryParseInvariant(text, value))
        throw FormatException(Format("Input string was not in a correct format: '{0}'", text));
    return value;
}

double ConvertInvariant::ToDouble(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Null: return 0;
    case Variant::Kind::Bool: return *value.AsBool() ? 1 : 0;
    case Variant::Kind::Integer: return static_cast<double>(*value.AsInteger());
    case Variant::Kind::Double: return *value.AsDouble();
    case Variant::Kind::String: return ToDouble(std::string_view(*value.AsString()));
    default: throw InvalidCastException("A container does not convert to a number");
    }
}

float ConvertInvariant::ToSingle(const Variant& value)
{
    return static_cast<float>(ToDouble(value));
}

float ConvertInvariant::ToSingle(std::string_view text)
{
    return static_cast<float>(ToDouble(text));
}

std::string ConvertInvariant::ToString(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Null: return {};
    case Variant::Kind::Bool: return *value.AsBool() ? "True" : "False";
    case Variant::Kind::Integer: return ToString(*value.AsInteger());
    case Variant::Kind::Double: return ToString(*value.AsDouble());
    case Variant::Kind::String: return *value.AsString();
    default: return value.ToString();
    }
}

std::string ConvertInvariant::ToString(double value)
{
    return ToText(value);
}

std::string ConvertInvariant::ToString(std::int64_t value)
{
    return ToText(value);
}

std::string ConvertInvariant::ToString(std::uint64_t value)
{
    return std::to_string(value);
}

} // namespace Corvane::Core
