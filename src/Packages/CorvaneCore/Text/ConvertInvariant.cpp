#include "Packages/CorvaneCore/Text/ConvertInvariant.h"

#include "Packages/CorvaneCore/Text/StringUtil.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <cmath>
#include <limits>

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
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded >= -static_cast<double>(std::numeric_limits<Integer>::min()))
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
        if (integer < std::numeric_limits<Integer>::min() || integer > std::numeric_limits<Integer>::max())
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

} // namespace Corvane::Core
