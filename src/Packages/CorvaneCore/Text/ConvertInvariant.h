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
};

} // namespace Corvane::Core
