/*
 * Converts whole JSON documents to and from the Variant tree. On input, one cursor moves forward
 * over the text: a token step classifies what comes next, and the value readers call each other
 * for nested containers, sharing the cursor and a depth count. A spoiled value comes back as a
 * null Variant, while damage that leaves no way to go on is thrown as a private exception, which
 * the entry point turns into a null document. On output, a second class walks the tree recursively
 * and appends to one string.
 */
#include "Packages/CorvaneCore/Json/Json.h"

#include "Packages/CorvaneCore/Json/JsonText.h"

#include <charconv>
#include <istream>
#include <iterator>

namespace Corvane::Core {

namespace {

/// Ends the whole document: what follows cannot be read in any useful way.
struct Unreadable
{};

/// The lenient reader behind `Json::Deserialize`. Words (literals and numbers) run to white space or to one of the
/// structural characters; a malformed container reads as null and reading goes on after it.
class LenientReader
{
public:
    explicit LenientReader(std::string_view text) : _text(text) {}

    Variant ReadDocument() { return ReadValue(NextToken()); }

private:
    enum class Token {
        None,
        ObjectBegin,
        ObjectEnd,
        ArrayBegin,
        ArrayEnd,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    static bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsWordBreak(char c)
    {
        return IsWhiteSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
    }

    bool AtEnd() const { return _position >= _text.size(); }

    void SkipWhiteSpace()
    {
        while (!AtEnd() && IsWhiteSpace(_text[_position]))
            ++_position;
    }

    std::string_view TakeWord()
    {
        const std::size_t start = _position;
        while (!AtEnd() && !IsWordBreak(_text[_position]))
            ++_position;
        return _text.substr(start, _position - start);
    }

    /// Structural tokens, strings and numbers are left in place for the caller; a literal word is consumed.
    Token NextToken()
    {
        SkipWhiteSpace();
        if (AtEnd())
            return Token::None;
        switch (_text[_position]) {
        case '{': return Token::ObjectBegin;
        case '}': return Token::ObjectEnd;
        case '[': return Token::ArrayBegin;
        case ']': return Token::ArrayEnd;
        case ',': return Token::Comma;
        case ':': return Token::Colon;
        case '"': return Token::String;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': return Token::Number;
        default: break;
        }
        // An unknown word is consumed too and reported like the end of the text, so in `[1, foo,
        // 2]` the array gives up at foo and reads as null.
        const std::string_view word = TakeWord();
        if (word == "true")
            return Token::True;
        if (word == "false")
            return Token::False;
        if (word == "null")
            return Token::Null;
        return Token::None;
    }

    // Needs the token NextToken has just returned: the cursor still stands on a string, number or
    // container, but is already past a literal. Tokens that start no value give null and stay
    // unread.
    Variant ReadValue(Token token)
    {
        switch (token) {
        case Token::String: return ReadString();
        case Token::Number: return ReadNumber();
        case Token::ObjectBegin: return ReadObject();
        case Token::ArrayBegin: return ReadArray();
        case Token::True: return true;
        case Token::False: return false;
        default: return {};
        }
    }

    // Counts one open container while its reader runs, whichever way that ends. A copy would lower
    // the count twice, so copying is barred.
    class Nesting
    {
    public:
        explicit Nesting(int& depth) : _depth(depth)
        {
            // With MaxDepth at 256, the 257th open container throws and the whole document becomes
            // null. No destructor runs after that throw, so _depth stays raised, but the reader is
            // discarded then.
            if (++_depth > Json::MaxDepth)
                throw Unreadable();
        }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --_depth; }

    private:
        int& _depth;
    };

    Variant ReadObject()
    {
        const Nesting nesting(_depth);
        ++_position;
        VariantMap object;
        for (;;) {
            switch (NextToken()) {
            case Token::None: return {};
            // Commas between members are skipped, not demanded: `{"a":1,,"b":2,}` has two members.
            case Token::Comma: ++_position; continue;
            case Token::ObjectEnd: ++_position; return object;
            default: break;
            }
            // Whatever the token was, this moves the cursor on or finds the end of the text, so
            // the loop cannot stall on a character that begins no key.
            std::string key = ReadString();
            if (NextToken() != Token::Colon)
                return {};
            ++_position;
            // In `{"a":}` the brace starts no value, so "a" gets null; the brace stays unread and
            // closes the object on the next round.
            object.Set(std::move(key), ReadValue(NextToken()));
        }
    }

    Variant ReadArray()
    {
        const Nesting nesting(_depth);
        ++_position;
        VariantList array;
        for (;;) {
            // Kept rather than asked for again, because a literal such as `true` is already
            // consumed by now.
            const Token token = NextToken();
            switch (token) {
            case Token::None: return {};
            case Token::Comma: ++_position; continue;
            case Token::ArrayEnd: ++_position; return array;
            case Token::Colon:
            case Token::ObjectEnd:
                // Nothing would consume it, and reading on would add nulls for ever.
                throw Unreadable();
            default: array.push_back(ReadValue(token));
            }
        }
    }

    /// From the character after the one at the current position (the opening quote) to the next unescaped quote or
    /// the end of the text.
    std::string ReadString()
    {
        if (!AtEnd())
            ++_position;
        std::string text;
        for (;;) {
            const std::size_t start = _position;
            while (!AtEnd() && _text[_position] != '"' && _text[_position] != '\\')
                ++_position;
            text.append(_text.substr(start, _position - start));
            if (AtEnd())
                return text;
            // The increment passes the quote or the backslash alike, so afterwards the cursor is
            // on the escaped character.
            if (_text[_position++] == '"')
                return text;
            if (AtEnd())
                return text;
            const char escaped = _text[_position++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/': text.push_back(escaped); break;
            case 'b': text.push_back('\b'); break;
            case 'f': text.push_back('\f'); break;
            case 'n': text.push_back('\n'); break;
            case 'r': text.push_back('\r'); break;
            case 't': text.push_back('\t'); break;
            case 'u': ReadUnicodeEscape(text); break;
            // An unknown escape vanishes with its backslash: `a\qb` reads as ab.
            default: break;
            }
        }
    }

    void ReadUnicodeEscape(std::string& text)
    {
        const auto unit = JsonText::ParseHex4(_text.substr(_position));
        if (!unit)
            throw Unreadable();
        _position += 4;
        char32_t codePoint = *unit;
        if (JsonText::IsHighSurrogate(codePoint) && _text.substr(_position, 2) == "\\u") {
            const auto low = JsonText::ParseHex4(_text.substr(_position + 2));
            if (low && JsonText::IsLowSurrogate(*low)) {
                codePoint = JsonText::CombineSurrogates(codePoint, *low);
                // Six covers the backslash, the u and four digits. Without a matching low
                // surrogate the cursor stays before the second escape, which is then read on its
                // own.
                _position += 6;
            }
        }
        JsonText::AppendUtf8(text, codePoint);
    }

    // Takes the whole word before judging it, so `12abc` gives one null and leaves no abc behind
    // as a further token.
    Variant ReadNumber()
    {
        const std::string_view word = TakeWord();
        if (word.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
            return {};
        if (word.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            // The end check refuses words that are numeric only at the start, such as `1-2`. A
            // value beyond 64 bits, such as 9223372036854775808, gives null and is not retried as
            // a double.
            if (error == std::errc() && end == word.data() + word.size())
                return value;
            return {};
        }
        if (const auto value = JsonText::ParseDouble(word))
            return *value;
        return {};
    }

    std::string_view _text;
    std::size_t _position = 0;
    int _depth = 0;
};

// Write dispatches on the kind, and the container methods call it back for each child. One
// instance serves one document, as Take moves the text out.
class Writer
{
public:
    explicit Writer(bool humanReadable) : _humanReadable(humanReadable) {}

    void Write(const Variant& value, int depth)
    {
        switch (value.GetKind()) {
        case Variant::Kind::Null: _out += "null"; break;
        case Variant::Kind::Bool: _out += *value.AsBool() ? "true" : "false"; break;
        case Variant::Kind::Integer: JsonText::AppendInteger(_out, *value.AsInteger()); break;
        case Variant::Kind::Double: JsonText::AppendDouble(_out, *value.AsDouble()); break;
        case Variant::Kind::String: JsonText::AppendAsciiString(_out, *value.AsString()); break;
        case Variant::Kind::Dictionary: WriteObject(*value.AsDictionary(), depth); break;
        case Variant::Kind::List: WriteArray(*value.AsList(), depth); break;
        }
    }

    std::string Take() { return std::move(_out); }

private:
    // In the readable layout, depth is the tab count of the closing brace, and members get one tab
    // more.
    void WriteObject(const VariantMap& object, int depth)
    {
        _out += '{';
        if (_humanReadable)
            _out += '\n';
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first)
                _out += _humanReadable ? ",\n" : ",";
            first = false;
            if (_humanReadable)
                _out.append(static_cast<std::size_t>(depth) + 1, '\t');
            JsonText::AppendAsciiString(_out, key);
            _out += _humanReadable ? " : " : ":";
            Write(value, depth + 1);
        }
        if (_humanReadable) {
            // The line break after the opening brace is already there, so an empty object at depth
            // 1 comes out as a brace, a newline, one tab and a brace.
            if (!object.empty())
                _out += '\n';
            _out.append(static_cast<std::size_t>(depth), '\t');
        }
        _out += '}';
    }

    void WriteArray(const VariantList& array, int depth)
    {
        _out += '[';
        bool first = true;
        for (const Variant& element : array) {
            if (!first)
                _out += ',';
            first = false;
            // Arrays add no level, so an object inside one is indented as if it stood in the
            // array's place.
            Write(element, depth);
        }
        _out += ']';
    }

    bool _humanReadable;
    std::string _out;
};

} // namespace

Variant Json::Deserialize(std::string_view text)
{
    try {
        return LenientReader(text).ReadDocument();
    } catch (const Unreadable&) {
        return {};
    }
}

// Reads the stream to its end, even past the first value, before any parsing starts.
Variant Json::Deserialize(std::istream& input)
{
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    return Deserialize(text);
}

std::string Json::Serialize(const Variant& value)
{
    Writer writer(false);
    writer.Write(value, 0);
    return writer.Take();
}

std::string Json::SerializeHumanReadable(const Variant& value)
{
    Writer writer(true);
    writer.Write(value, 0);
    return writer.Take();
}

} // namespace Corvane::Core
