#pragma once

#include "Runtime/Exception.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// A text is not JSON, or one of its values does not fit the member it is read into.
class JsonException : public Runtime::Exception
{
public:
    using Exception::Exception;
};

struct JsonMember;

/// Any JSON value. Objects keep the order of their members, and whole numbers stay exact up to 64 bits.
/// As a member of a record it holds a part of the text that is converted later with `FromJsonValue`.
class JsonValue
{
public:
    using Array = std::vector<JsonValue>;
    using Members = std::vector<JsonMember>;

    /// Texts that nest deeper are refused, so that no input can exhaust the stack.
    static constexpr std::size_t MaxDepth = 64;

    JsonValue();
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    JsonValue(Array value);
    JsonValue(Members value);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    /// Throws `JsonException`, whose message never quotes the text. A blank text reads as null.
    static JsonValue Parse(std::string_view text);
    /// The compact text, with non-ASCII characters left as they are.
    std::string ToString() const;

    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    // Scalars convert where nothing is misread ("12" and 12.0 are 12, 1 is true, 12 is "12", null is "");
    // anything else throws `JsonException`.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsString() const;
    /// Null reads as empty.
    const Array& AsArray() const;
    /// Null reads as empty.
    const Members& AsObject() const;

    /// The member of exactly that name, the last of equal names; null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;
    /// Replaces the member or adds it at the end. A null value becomes an object first.
    JsonValue& Set(std::string_view name, JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    void AppendTo(std::string& text) const;
    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

/// One name and value of a JSON object.
struct JsonMember
{
    std::string Name;
    JsonValue Value;

    bool operator==(const JsonMember&) const = default;
};

} // namespace Platform
