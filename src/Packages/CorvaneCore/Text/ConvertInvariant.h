#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Core {

QUADREL_EXCEPTION(OverflowException, Exception);
QUADREL_EXCEPTION(InvalidCastException, Exception);

/// Conversions of untyped values and texts that no device language can change: "." is the decimal point, "," a
/// group separator. What cannot be converted throws `FormatException`, `OverflowException` or
/// `InvalidCastException`.
///
/// Null gives 0 or false; a double becomes an integer by rounding half to even; a boolean is 1 or 0; a text reads
/// with optional surrounding white space and sign (integers take digits only; doubles take groups, a fraction, an
/// exponent, "Infinity" and "NaN"; booleans take "True" or "False" in any case). Containers convert to nothing.
struct ConvertInvariant
{
    static bool ToBoolean(const Variant& value);
    static bool ToBoolean(std::string_view text);
    static bool ToBoolean(const char* text) { return ToBoolean(std::string_view(text)); }
    static int ToInt32(const Variant& value);
    static int ToInt32(std::string_view text);
    static int ToInt32(const char* text) { return ToInt32(std::string_view(text)); }
    static std::int64_t ToInt64(const Variant& value);
    static std::int64_t ToInt64(std::string_view text);
    static std::int64_t ToInt64(const char* text) { return ToInt64(std::string_view(text)); }
    static std::uint8_t ToByte(const Variant& value);
    static std::uint8_t ToByte(std::string_view text);
    static std::uint8_t ToByte(const char* text) { return ToByte(std::string_view(text)); }
    static std::int8_t ToSByte(const Variant& value);
    static std::int8_t ToSByte(std::string_view text);
    static std::int8_t ToSByte(const char* text) { return ToSByte(std::string_view(text)); }
    static std::int16_t ToInt16(const Variant& value);
    static std::int16_t ToInt16(std::string_view text);
    static std::int16_t ToInt16(const char* text) { return ToInt16(std::string_view(text)); }
    static std::uint16_t ToUInt16(const Variant& value);
    static std::uint16_t ToUInt16(std::string_view text);
    static std::uint16_t ToUInt16(const char* text) { return ToUInt16(std::string_view(text)); }
    static std::uint32_t ToUInt32(const Variant& value);
    static std::uint32_t ToUInt32(std::string_view text);
    static std::uint32_t ToUInt32(const char* text) { return ToUInt32(std::string_view(text)); }
    static std::uint64_t ToUInt64(const Variant& value);
    static std::uint64_t ToUInt64(std::string_view text);
    static std::uint64_t ToUInt64(const char* text) { return ToUInt64(std::string_view(text)); }
    /// A UTF-16 code unit: from an integer in its range, or from a text of exactly one unit. A double or a boolean
    /// does not convert to a character.
    static char16_t ToChar(const Variant& value);
    static char16_t ToChar(std::string_view text);
    static char16_t ToChar(const char* text) { return ToChar(std::string_view(text)); }
    static double ToDouble(const Variant& value);
    static double ToDouble(std::string_view text);
    static double ToDouble(const char* text) { return ToDouble(std::string_view(text)); }
    static float ToSingle(const Variant& value);
    static float ToSingle(std::string_view text);
    static float ToSingle(const char* text) { return ToSingle(std::string_view(text)); }

    /// Empty for null; "True" or "False"; numbers without group separators; containers as compact JSON.
    static std::string ToString(const Variant& value);
    static std::string ToString(double value);
    static std::string ToString(std::int64_t value);
    static std::string ToString(std::uint64_t value);
};

} // namespace Corvane::Core
