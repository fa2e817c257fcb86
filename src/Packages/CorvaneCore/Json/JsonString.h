#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// The kinds of token a `JsonReader` tells apart. Expected-token sets are unions of them.
enum class JsonToken : std::uint16_t {
    Undefined = 0,
    Whitespace = 1,
    Null = 2,
    True = 4,
    False = 8,
    Text = 16,
    Number = 32,
    ObjectBegin = 64,
    ObjectEnd = 128,
    ArrayBegin = 256,
    ArrayEnd = 512,
    Colon = 1024,
    Comma = 2048,
};

constexpr JsonToken operator|(JsonToken left, JsonToken right)
{
    return static_cast<JsonToken>(static_cast<std::uint16_t>(left) | static_cast<std::uint16_t>(right));
}

constexpr bool Includes(JsonToken set, JsonToken token)
{
    return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(token)) != 0;
}

/// The names of the kinds in a set, joined by "|".
std::string ToString(JsonToken set);

/// A string value as it stands in the source text, between its quotes; escapes are decoded only when the text is
/// asked for. It refers to the source and must not outlive it. Lengths and positions count UTF-8 bytes.
class JsonString
{
public:
    JsonString() = default;
    /// Reads the whole of `text` as the inside of a JSON string.
    explicit JsonString(std::string_view text) : _base(text), _offset(0), _escapedLength(text.size()) {}
    JsonString(std::string_view base, std::size_t offset, std::size_t escapedLength) :
        _base(base), _offset(offset), _escapedLength(escapedLength)
    {}

    std::string_view BaseString() const { return _base; }
    std::size_t Offset() const { return _offset; }
    std::size_t EscapedLength() const { return _escapedLength; }
    std::string_view Escaped() const { return _base.substr(_offset, _escapedLength); }
    bool IsEmpty() const { return _escapedLength == 0; }

    /// The decoded text. Throws `ArgumentException` for an invalid escape.
    std::string ToString() const;
    std::size_t Length() const;
    std::size_t GetHashCode() const;

    bool operator==(const JsonString& other) const;
    bool operator==(std::string_view text) const;

private:
    bool HasEscapes() const;

    std::string_view _base;
    std::size_t _offset = 0;
    std::size_t _escapedLength = 0;
    mutable std::optional<std::size_t> _length;
    mutable std::size_t _hash = 0;
};

} // namespace Corvane::Core
