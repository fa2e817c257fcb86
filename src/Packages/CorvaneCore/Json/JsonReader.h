#pragma once

#include "Packages/CorvaneCore/Json/JsonString.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Core {

/// A strict pull reader over one JSON text, with typed reads that keep their place. Malformed input throws
/// `ParseException` with the location. The reader refers to the text, which must outlive it and every
/// `JsonString` it hands out; a copy reads on independently from the same place.
class JsonReader
{
public:
    /// Containers nested deeper than this are refused, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 256;

    explicit JsonReader(std::string_view text, std::size_t start = 0) : _text(text), _position(start) {}

    /// True after "{", false after null.
    bool ReadObjectStart();
    /// The next key, or none at "}". A "," before the key is optional; the ":" after it is consumed.
    std::optional<JsonString> ReadKey();
    /// True after "[", false after null.
    bool ReadArrayStart();
    /// False, consuming the "]", for an empty array.
    bool ReadArrayInitial();
    /// True after ",", false after "]".
    bool ReadArrayNext();

    /// None for null.
    std::optional<JsonString> ReadString();
    std::optional<int> ReadInt();
    std::optional<std::int64_t> ReadLong();
    std::optional<float> ReadFloat();
    std::optional<double> ReadDouble();
    std::optional<bool> ReadBool();
    void ReadNull();

    /// Any value, as the generic object model with every number a double.
    Variant ReadObject();
    /// An object or an array; null for null.
    Variant ReadDictionary();
    Variant ReadList();
    /// Skips one value of any kind.
    void IgnoreObject();

    JsonToken Peek();
    JsonToken Next();

    std::size_t Position() const { return _position; }

private:
    [[noreturn]] void ThrowError(std::string message) const;
    void Expect(JsonToken actual, JsonToken expected) const;
    void ExpectLiteral(std::string_view literal, std::string_view kind);
    /// The next token, one of `expected` or null; none for null, which is consumed.
    std::optional<JsonToken> NextUnlessNull(JsonToken expected);
    JsonString ScanString();
    template <class Integer> Integer ParseInteger();
    double ParseNumber();
    Variant ReadValue(int depth);
    VariantMap ReadMembers(int depth);
    VariantList ReadElements(int depth);
    void Skip(int depth);
    void Enter(int depth) const;

    std::string_view _text;
    std::size_t _position;
    std::size_t _tokenPosition = 0;
};

/// Typed lists and dictionaries over a reader; `parse` reads one element.
struct JsonReaderUtils
{
    template <class T>
    static std::optional<std::vector<T>> ParseList(JsonReader& reader, const std::function<T(JsonReader&)>& parse)
    {
        if (!reader.ReadArrayStart())
            return std::nullopt;
        std::vector<T> list;
        if (reader.ReadArrayInitial()) {
            do
                list.push_back(parse(reader));
            while (reader.ReadArrayNext());
        }
        return list;
    }

    /// A repeated key keeps its first place and its last value.
    template <class T>
    static std::optional<std::vector<std::pair<std::string, T>>>
    ParseDictionary(JsonReader& reader, const std::function<T(JsonReader&)>& parse)
    {
        if (!reader.ReadObjectStart())
            return std::nullopt;
        std::vector<std::pair<std::string, T>> dictionary;
        std::unordered_map<std::string, std::size_t> places;
        while (const auto key = reader.ReadKey()) {
            std::string name = key->ToString();
            T value = parse(reader);
            const auto [place, added] = places.try_emplace(name, dictionary.size());
            if (added)
                dictionary.emplace_back(std::move(name), std::move(value));
            else
                dictionary[place->second].second = std::move(value);
        }
        return dictionary;
    }
};

} // namespace Corvane::Core
