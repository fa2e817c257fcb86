/*
 * Pulls typed values out of JSON text on request, throwing ParseException with a location when the
 * text does not fit. Next is the central step: it skips white space, records where the token
 * starts and moves one character on, after which a scanner finishes the string, number or literal.
 * The typed readers accept null as an empty result, and the array and object methods let a caller
 * walk containers itself. The generic readers and the skipping code are built on the same steps
 * and bound their recursion by depth.
 */
#include "Packages/CorvaneCore/Json/JsonReader.h"

#include "Packages/CorvaneCore/Json/JsonText.h"
#include "Packages/CorvaneCore/Json/TextLocation.h"

#include "Runtime/Format.h"

#include <array>
#include <limits>

namespace Corvane::Core {

namespace {

// Tables indexed by byte value: the token a character starts, and whether it may directly follow a
// word or a number.
struct Lookups
{
    std::array<JsonToken, 256> Token{};
    std::array<bool, 256> WordBreak{};
    std::array<bool, 256> NumberBreak{};
};

constexpr Lookups MakeLookups()
{
    Lookups lookups;
    for (const unsigned char c : std::string_view(" \t\n\v\f\r")) {
        lookups.Token[c] = JsonToken::Whitespace;
        lookups.WordBreak[c] = true;
        lookups.NumberBreak[c] = true;
    }
    lookups.Token['{'] = JsonToken::ObjectBegin;
    lookups.Token['}'] = JsonToken::ObjectEnd;
    lookups.Token['['] = JsonToken::ArrayBegin;
    lookups.Token[']'] = JsonToken::ArrayEnd;
    lookups.Token[':'] = JsonToken::Colon;
    lookups.Token[','] = JsonToken::Comma;
    lookups.Token['"'] = JsonToken::Text;
    lookups.Token['-'] = JsonToken::Number;
    for (unsigned char digit = '0'; digit <= '9'; ++digit)
        lookups.Token[digit] = JsonToken::Number;
    // Just the first letter decides here; ExpectLiteral later checks the whole word.
    lookups.Token['t'] = JsonToken::True;
    lookups.Token['f'] = JsonToken::False;
    lookups.Token['n'] = JsonToken::Null;
    for (const unsigned char c : std::string_view("{}[],:\""))
        lookups.WordBreak[c] = true;
    // Narrower than the word breaks: a colon, a quote or an opening bracket right after an integer
    // is an error.
    for (const unsigned char c : std::string_view("}],"))
        lookups.NumberBreak[c] = true;
    return lookups;
}

constexpr Lookups Tables = MakeLookups();

JsonToken TokenOf(char c)
{
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    return Tables.Token[static_cast<unsigned char>(c)];
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Type names for the messages of ParseInteger. The general template has no body, so any other
// integer type fails to compile.
template <class Integer> struct IntegerNames;
template <> struct IntegerNames<int>
{
    static constexpr std::string_view Title = "Int";
    static constexpr std::string_view Lower = "int";
};
template <> struct IntegerNames<std::int64_t>
{
    static constexpr std::string_view Title = "Long";
    static constexpr std::string_view Lower = "long";
};

} // namespace

// Always throws. The reported excerpt runs from the start of the last token to the cursor, so
// callers move _position to the offending character first. Both ends are clamped, since the cursor
// may lie past the text.
void JsonReader::ThrowError(std::string message) const
{
    const std::size_t end = std::min(_position, _text.size());
    const std::size_t start = std::min(_tokenPosition, end);
    throw ParseException(std::move(message), TextLocation::Create(_text, 0, end, 32),
                         std::string(_text.substr(start, end - start)));
}

// expected may combine several tokens; one match is enough.
void JsonReader::Expect(JsonToken actual, JsonToken expected) const
{
    if (!Includes(expected, actual))
        ThrowError(Format("Unexpected token '{0}' expected '{1}'", ToString(actual), ToString(expected)));
}

JsonToken JsonReader::Next()
{
    while (_position < _text.size() && TokenOf(_text[_position]) == JsonToken::Whitespace)
        ++_position;
    if (_position >= _text.size())
        ThrowError("Cannot get token");
    _tokenPosition = _position;
    // Moves exactly one character: past the opening quote of a string, but also past the first
    // character of a number or literal, which is why their scanners start again from
    // _tokenPosition.
    return TokenOf(_text[_position++]);
}

// Changes neither the cursor nor _tokenPosition, so Next must still be called before ParseNumber
// or ScanString.
JsonToken JsonReader::Peek()
{
    std::size_t position = _position;
    while (position < _text.size() && TokenOf(_text[position]) == JsonToken::Whitespace)
        ++position;
    if (position >= _text.size())
        ThrowError("Cannot peek token");
    return TokenOf(_text[position]);
}

void JsonReader::ExpectLiteral(std::string_view literal, std::string_view kind)
{
    // At the end of the text substr gives a shorter piece, so a cut-off `tru` fails the comparison
    // as well.
    if (_text.substr(_tokenPosition, literal.size()) != literal)
        ThrowError(Format("Unexpected string when {0} expected at '{1}'", kind, _tokenPosition));
    _position = _tokenPosition + literal.size();
}

void JsonReader::Enter(int depth) const
{
    if (depth > MaxDepth)
        ThrowError("JSON nested too deeply");
}

// Shared start of the typed readers: null is consumed whole and gives no token, while an expected
// token is returned with just its first character consumed.
std::optional<JsonToken> JsonReader::NextUnlessNull(JsonToken expected)
{
    const JsonToken token = Next();
    Expect(token, expected | JsonToken::Null);
    if (token != JsonToken::Null)
        return token;
    ExpectLiteral("null", "null");
    return std::nullopt;
}

bool JsonReader::ReadObjectStart()
{
    if (!NextUnlessNull(JsonToken::ObjectBegin))
        return false;
    return true;
}

// Reads up to and including the colon, leaving the cursor before the value, which the caller must
// consume before asking again. At the closing brace it consumes that and returns nothing.
std::optional<JsonString> JsonReader::ReadKey()
{
    JsonToken token = Next();
    // The comma is skipped if present, not demanded, so `{"a":1,}` ends normally.
    if (token == JsonToken::Comma)
        token = Next();
    if (token == JsonToken::ObjectEnd)
        return std::nullopt;
    Expect(token, JsonToken::Text);
    JsonString key = ScanString();
    Expect(Next(), JsonToken::Colon);
    return key;
}

bool JsonReader::ReadArrayStart()
{
    if (!NextUnlessNull(JsonToken::ArrayBegin))
        return false;
    return true;
}

// To be called once after ReadArrayStart. It consumes the bracket of an empty array, but leaves a
// first element untouched.
bool JsonReader::ReadArrayInitial()
{
    if (Peek() == JsonToken::ArrayEnd) {
        Next();
        return false;
    }
    return true;
}

// Stricter than ReadKey: a comma or the closing bracket must follow. After the comma in `[1,]` the
// caller's next element read meets the bracket and fails.
bool JsonReader::ReadArrayNext()
{
    const JsonToken token = Next();
    Expect(token, JsonToken::Comma | JsonToken::ArrayEnd);
    return token == JsonToken::Comma;
}

// Needs the cursor just after the opening quote. The range handed to JsonString still contains the
// escapes: for `"a\"b"` it is four characters long.
JsonString JsonReader::ScanString()
{
    const std::size_t start = _position;
    if (start >= _text.size())
        ThrowError("Dummy input string");
    for (;;) {
        _position = _text.find_first_of("\"\\", _position);
        if (_position == std::string_view::npos || _position >= _text.size()) {
            _position = _text.size();
            ThrowError("Unbalanced input string");
        }
        if (_text[_position] == '"')
            break;
        // Skips the backslash together with the character after it, so an escaped quote does not
        // end the string. This may step past the end of the text, which the next search reports as
        // unbalanced.
        _position += 2;
    }
    const JsonString string(_text, start, _position - start);
    ++_position;
    return string;
}

std::optional<JsonString> JsonReader::ReadString()
{
    if (!NextUnlessNull(JsonToken::Text))
        return std::nullopt;
    return ScanString();
}

// Works from _tokenPosition, so Next must have returned a number token. Fractions and exponents
// are refused: `1.5` fails at the point.
template <class Integer> Integer JsonReader::ParseInteger()
{
    using Names = IntegerNames<Integer>;
    std::size_t at = _tokenPosition;
    const auto fail = [&](std::string message) {
        _position = at;
        ThrowError(std::move(message));
    };
    const bool negative = _text[at] == '-';
    if (negative) {
        ++at;
        if (at >= _text.size())
            fail("Unexpected end of json after the '-' sign");
        if (!IsDigit(_text[at]))
            fail(Format("Parse{0} failed. Invalid char '{1}' immediately after a sign char", Names::Title, _text[at]));
    } else if (!IsDigit(_text[at])) {
        fail(Format("Parse{0} failed. Invalid first char '{1}'", Names::Title, _text[at]));
    }
    // A zero must stand alone, so `0` and `-0` give 0 while `01` fails.
    if (_text[at] == '0') {
        ++at;
        if (at < _text.size() && !Tables.NumberBreak[static_cast<unsigned char>(_text[at])])
            fail(Format("Leading 0 is detected while parsing an {0} value", Names::Lower));
        _position = at;
        return 0;
    }
    // Accumulated as a negative value, so that the most negative one fits.
    Integer value = 0;
    for (; at < _text.size() && IsDigit(_text[at]); ++at) {
        // For `12` the value goes 0, -1, -12 and is negated at the end. As an int, -2147483648
        // fits this way, though its positive counterpart does not.
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, _text[at] - '0', &value))
            fail(Format("The number exceeds the range of {0} type", Names::Lower));
    }
    if (at < _text.size() && !Tables.NumberBreak[static_cast<unsigned char>(_text[at])])
        fail(Format("Unexpected character after {0} number", Names::Lower));
    if (!negative) {
        // The minimum has no positive counterpart, so 2147483648 read as an int is refused here,
        // before the negation could overflow.
        if (value == std::numeric_limits<Integer>::min())
            fail(Format("The number exceeds the range of {0} type", Names::Lower));
        value = -value;
    }
    _position = at;
    return value;
}

std::optional<int> JsonReader::ReadInt()
{
    if (!NextUnlessNull(JsonToken::Number))
        return std::nullopt;
    return ParseInteger<int>();
}

std::optional<std::int64_t> JsonReader::ReadLong()
{
    if (!NextUnlessNull(JsonToken::Number))
        return std::nullopt;
    return ParseInteger<std::int64_t>();
}

// Checks the number's shape by hand and then leaves the conversion to ParseDouble. Like
// ParseInteger, it starts from _tokenPosition.
double JsonReader::ParseNumber()
{
    std::size_t at = _tokenPosition;
    const auto fail = [&](std::string message) {
        _position = at;
        ThrowError(std::move(message));
    };
    const auto isWordBreak = [&](std::size_t index) {
        return index >= _text.size() || Tables.WordBreak[static_cast<unsigned char>(_text[index])];
    };
    const auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < _text.size() && IsDigit(_text[at]))
            ++at;
        return _text.substr(from, at - from);
    };

    const bool negative = _text[at] == '-';
    if (negative) {
        ++at;
        if (at >= _text.size())
            fail("Unexpected end of json after the '-' sign");
        if (!IsDigit(_text[at]))
            fail(Format("Invalid char '{0}' immediately after a sign char", _text[at]));
    } else if (!IsDigit(_text[at])) {
        fail(Format("Invalid first char '{0}' in a number", _text[at]));
    }

    std::string_view whole;
    if (_text[at] == '0') {
        ++at;
        if (at >= _text.size() || Tables.NumberBreak[static_cast<unsigned char>(_text[at])]) {
            _position = at;
            return 0;
        }
        // After a leading zero only a point may go on, so `0.5` is read but `0e5` and `05` fail.
        if (_text[at] != '.')
            fail("Leading 0 is detected while parsing a number");
        whole = "0";
    } else {
        whole = skipDigits();
        if (isWordBreak(at)) {
            _position = at;
            // Plain whole numbers need no rebuilding; the source text, sign included, is converted
            // directly.
            return *JsonText::ParseDouble(_text.substr(_tokenPosition, at - _tokenPosition));
        }
    }

    std::string_view fraction;
    if (at < _text.size() && _text[at] == '.') {
        ++at;
        fraction = skipDigits();
    }
    bool negativeExponent = false;
    std::string_view exponent;
    if (at < _text.size() && (_text[at] == 'e' || _text[at] == 'E')) {
        ++at;
        if (at < _text.size() && _text[at] == '-') {
            negativeExponent = true;
            ++at;
        }
        if (at < _text.size() && _text[at] == '+')
            ++at;
        exponent = skipDigits();
    }
    if (!isWordBreak(at))
        fail("Unexpected character after number");
    _position = at;

    // Rebuilt without a plus sign or empty parts: `-1.50E+3` becomes `-1.50e3`, and `1.` becomes
    // `1`. The 4 extra characters are room for the minus, the point and `e-`.
    std::string normalised;
    normalised.reserve(whole.size() + fraction.size() + exponent.size() + 4);
    if (negative)
        normalised += '-';
    normalised.append(whole);
    if (!fraction.empty())
        normalised.append(".").append(fraction);
    if (!exponent.empty())
        normalised.append(negativeExponent ? "e-" : "e").append(exponent);
    return *JsonText::ParseDouble(normalised);
}

std::optional<double> JsonReader::ReadDouble()
{
    if (!NextUnlessNull(JsonToken::Number))
        return std::nullopt;
    return ParseNumber();
}

// Reads a double first and then narrows it, so the value is rounded to float precision.
std::optional<float> JsonReader::ReadFloat()
{
    const auto value = ReadDouble();
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<bool> JsonReader::ReadBool()
{
    const auto token = NextUnlessNull(JsonToken::True | JsonToken::False);
    if (!token)
        return std::nullopt;
    const bool value = *token == JsonToken::True;
    ExpectLiteral(value ? "true" : "false", "bool");
    return value;
}

void JsonReader::ReadNull()
{
    Expect(Next(), JsonToken::Null);
    ExpectLiteral("null", "null");
}

// Reads one value of any kind, not just an object.
Variant JsonReader::ReadObject()
{
    return ReadValue(0);
}

Variant JsonReader::ReadValue(int depth)
{
    switch (Peek()) {
    case JsonToken::Null: ReadNull(); return {};
    case JsonToken::True:
    // The dereference holds because Peek has already ruled out null.
    case JsonToken::False: return *ReadBool();
    // Each number becomes a double here, also a whole one, unlike in Json::Deserialize, which
    // makes integers.
    case JsonToken::Number: Next(); return ParseNumber();
    case JsonToken::Text: Next(); return ScanString().ToString();
    case JsonToken::ObjectBegin:
        // Checked before descending, so nesting stops at MaxDepth with an error rather than using
        // up the stack.
        Enter(depth + 1);
        Next();
        return ReadMembers(depth + 1);
    case JsonToken::ArrayBegin:
        Enter(depth + 1);
        Next();
        return ReadElements(depth + 1);
    // Next is called so that the unexpected token is recorded and appears in the error excerpt.
    default: ThrowError("Unexpected token: " + ToString(Next()));
    }
}

// Expects the opening brace to be consumed already; depth is this object's own level.
VariantMap JsonReader::ReadMembers(int depth)
{
    VariantMap members;
    while (const auto key = ReadKey())
        members.Set(key->ToString(), ReadValue(depth));
    return members;
}

VariantList JsonReader::ReadElements(int depth)
{
    VariantList elements;
    if (ReadArrayInitial()) {
        do
            elements.push_back(ReadValue(depth));
        while (ReadArrayNext());
    }
    return elements;
}

Variant JsonReader::ReadDictionary()
{
    if (!ReadObjectStart())
        return {};
    // Starts at 1 because the outer brace is already open, which gives the same nesting limit as
    // ReadObject.
    return ReadMembers(1);
}

Variant JsonReader::ReadList()
{
    if (!ReadArrayStart())
        return {};
    return ReadElements(1);
}

void JsonReader::IgnoreObject()
{
    Skip(0);
}

// Follows the same path as ReadValue but builds nothing. Structure and numbers are still checked,
// so malformed JSON throws even in an ignored value.
void JsonReader::Skip(int depth)
{
    switch (Peek()) {
    case JsonToken::Null: ReadNull(); return;
    case JsonToken::True:
    case JsonToken::False: ReadBool(); return;
    case JsonToken::Number:
        Next();
        ParseNumber();
        return;
    case JsonToken::Text:
        Next();
        // Finds the end of the string only; its escapes are not converted.
        ScanString();
        return;
    case JsonToken::ObjectBegin:
        Enter(depth + 1);
        Next();
        // ReadKey consumes the key and the colon, so what remains to skip is the member's value.
        while (ReadKey())
            Skip(depth + 1);
        return;
    case JsonToken::ArrayBegin:
        Enter(depth + 1);
        Next();
        if (ReadArrayInitial()) {
            do
                Skip(depth + 1);
            while (ReadArrayNext());
        }
        return;
    default: ThrowError("Unexpected token: " + ToString(Next()));
    }
}

} // namespace Corvane::Core
