#include "Packages/CorvaneCore/Json/JsonString.h"

#include "Packages/CorvaneCore/Json/JsonText.h"

#include "Runtime/Format.h"

namespace Corvane::Core {

namespace {

constexpr std::pair<JsonToken, std::string_view> TokenNames[]{
    {JsonToken::Whitespace, "Whitespace"},
    {JsonToken::Null, "Null"},
    {JsonToken::True, "True"},
    {JsonToken::False, "False"},
    {JsonToken::Text, "Text"},
    {JsonToken::Number, "Number"},
    {JsonToken::ObjectBegin, "ObjectBegin"},
    {JsonToken::ObjectEnd, "ObjectEnd"},
    {JsonToken::ArrayBegin, "ArrayBegin"},
    {JsonToken::ArrayEnd, "ArrayEnd"},
    {JsonToken::Colon, "Colon"},
    {JsonToken::Comma, "Comma"},
};

/// Walks the decoded text of a string and calls `visit` for every byte of it.
template <class Visit> void Decode(std::string_view base, std::size_t offset, std::size_t length, Visit visit)
{
    const std::string_view escaped = base.substr(offset, length);
    std::string buffer;
    for (std::size_t index = 0; index < escaped.size(); ++index) {
        const char c = escaped[index];
        if (c != '\\') {
            visit(c);
            continue;
        }
        if (index + 1 >= escaped.size())
            break;
        const char kind = escaped[++index];
        switch (kind) {
        case '"':
        case '/':
        case '\\': visit(kind); break;
        case 'b': visit('\b'); break;
        case 'f': visit('\f'); break;
        case 'n': visit('\n'); break;
        case 'r': visit('\r'); break;
        case 't': visit('\t'); break;
        case 'u': {
            const std::string_view digits = escaped.substr(index + 1, 4);
            const auto unit = JsonText::ParseHex4(digits);
            if (!unit) {
                std::size_t bad = index + 1;
                while (bad < index + 1 + digits.size() && JsonText::HexValue(escaped[bad]) >= 0)
                    ++bad;
                throw Runtime::ArgumentException(
                    Runtime::Format("Invalid hex character at position {0}.  String: {1}", offset + bad, base));
            }
            index += 4;
            char32_t codePoint = *unit;
            if (JsonText::IsHighSurrogate(codePoint) && escaped.substr(index + 1, 2) == "\\u") {
                const auto low = JsonText::ParseHex4(escaped.substr(index + 3, 4));
                if (low && JsonText::IsLowSurrogate(*low)) {
                    codePoint = JsonText::CombineSurrogates(codePoint, *low);
                    index += 6;
                }
            }
            buffer.clear();
            JsonText::AppendUtf8(buffer, codePoint);
            for (const char byte : buffer)
                visit(byte);
            break;
        }
        default:
            throw Runtime::ArgumentException(
                Runtime::Format("Invalid escape sequence '{0}' at pos {1}.  String: {2}", kind, offset + index, base));
        }
    }
}

} // namespace

std::string ToString(JsonToken set)
{
    std::string names;
    for (const auto& [token, name] : TokenNames) {
        if (!Includes(set, token))
            continue;
        if (!names.empty())
            names += '|';
        names += name;
    }
    return names.empty() ? "Undefined" : names;
}

bool JsonString::HasEscapes() const
{
    return Escaped().find('\\') != std::string_view::npos;
}

std::string JsonString::ToString() const
{
    if (!HasEscapes())
        return std::string(Escaped());
    std::string text;
    text.reserve(_escapedLength);
    Decode(_base, _offset, _escapedLength, [&](char c) { text += c; });
    return text;
}

std::size_t JsonString::Length() const
{
    if (!_length) {
        std::size_t length = 0;
        Decode(_base, _offset, _escapedLength, [&](char) { ++length; });
        _length = length;
    }
    return *_length;
}

std::size_t JsonString::GetHashCode() const
{
    if (_hash == 0) {
        std::size_t hash = 1;
        Decode(_base, _offset, _escapedLength, [&](char c) { hash = hash * 33 + static_cast<unsigned char>(c); });
        _hash = hash == 0 ? 1 : hash;
    }
    return _hash;
}

bool JsonString::operator==(const JsonString& other) const
{
    if (!HasEscapes() && !other.HasEscapes())
        return Escaped() == other.Escaped();
    return ToString() == other.ToString();
}

bool JsonString::operator==(std::string_view text) const
{
    if (!HasEscapes())
        return Escaped() == text;
    return ToString() == text;
}

} // namespace Corvane::Core
