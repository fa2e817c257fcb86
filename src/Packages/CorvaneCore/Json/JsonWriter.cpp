/*
 * Appends JSON to a string that the caller owns and throws when calls come in an order that breaks
 * the nesting. BeforeValue writes a comma still owed and AfterValue notes that one is owed;
 * _groups holds the open containers, outermost first, and its size is the indent depth. In an
 * object, ObjectKey has to precede each value written by a direct call. Checked serialised text
 * shares this state: CopyValidated opens and closes containers in _groups and leaves the flags
 * ready for the next call.
 */
#include "Packages/CorvaneCore/Json/JsonWriter.h"

#include "Packages/CorvaneCore/Json/JsonText.h"

#include "Runtime/Format.h"

#include <cmath>

namespace Corvane::Core {

void JsonWriter::NewLine(std::size_t depth)
{
    // Without pretty printing no layout is written, so callers can ask for a line break wherever
    // one would belong.
    if (!PrettyPrint)
        return;
    *_out += '\n';
    for (std::size_t level = 0; level < depth; ++level)
        *_out += TabString;
}

void JsonWriter::BeforeValue()
{
    // An object takes a value only once ObjectKey has raised the flag; arrays and the top level
    // take one at any time.
    if (!_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten)
        throw InvalidOperationException("Attempted to write a value when an object key was expected.");
    // The comma is written late, when a further value is known to follow, so a closing bracket
    // never has one before it. Writing 1 and then 2 at the top level gives 1,2: the first call
    // sets _comma and the second turns it into text.
    if (_comma) {
        *_out += ',';
        NewLine(_groups.size());
        _comma = false;
    }
}

void JsonWriter::AfterValue()
{
    _comma = true;
    _objectKeyWritten = false;
}

void JsonWriter::WriteNull()
{
    BeforeValue();
    *_out += "null";
    AfterValue();
}

void JsonWriter::Write(bool value)
{
    BeforeValue();
    *_out += value ? "true" : "false";
    AfterValue();
}

void JsonWriter::Write(int value)
{
    // The cast selects the 64-bit overload; passing the int itself would call this method again
    // without end.
    Write(static_cast<std::int64_t>(value));
}

void JsonWriter::Write(std::int64_t value)
{
    BeforeValue();
    JsonText::AppendInteger(*_out, value);
    AfterValue();
}

void JsonWriter::Write(float value)
{
    BeforeValue();
    // JSON has no spelling for NaN or infinity, so such a float becomes null.
    if (std::isfinite(value))
        *_out += ToText(value);
    else
        *_out += "null";
    AfterValue();
}

void JsonWriter::Write(double value)
{
    BeforeValue();
    JsonText::AppendDouble(*_out, value);
    AfterValue();
}

void JsonWriter::Write(std::string_view value)
{
    BeforeValue();
    JsonText::AppendRawString(*_out, value);
    AfterValue();
}

void JsonWriter::ObjectKey(std::string_view key)
{
    // Raised first so that the check in BeforeValue lets the key itself through. BeforeValue also
    // clears the owed comma, so none comes between the colon and the value.
    _objectKeyWritten = true;
    BeforeValue();
    JsonText::AppendRawString(*_out, key);
    *_out += ':';
}

void JsonWriter::Push(GroupType type)
{
    BeforeValue();
    *_out += type == GroupType::Array ? '[' : '{';
    _groups.push_back(type);
    // A new object waits for a key of its own; the one that led to it in the parent is used up.
    _objectKeyWritten = false;
    NewLine(_groups.size());
}

void JsonWriter::Pop(GroupType type)
{
    const bool array = type == GroupType::Array;
    if (_groups.empty())
        throw InvalidOperationException(array ? "Attempted to end an array while not in an array."
                                              : "Attempted to end an object while not in an object.");
    if (_groups.back() != type)
        throw InvalidOperationException(array ? "Attempted to end an array while inside an object."
                                              : "Attempted to end an object while inside an array.");
    // Removed before the line break so that the closing bracket gets the parent's indent. An empty
    // array therefore takes three lines in pretty printing, the middle one holding only an indent.
    _groups.pop_back();
    NewLine(_groups.size());
    *_out += array ? ']' : '}';
    AfterValue();
}

void JsonWriter::ArrayBegin()
{
    Push(GroupType::Array);
}

void JsonWriter::ArrayEnd()
{
    Pop(GroupType::Array);
}

void JsonWriter::ObjectBegin()
{
    Push(GroupType::Object);
}

void JsonWriter::ObjectEnd()
{
    Pop(GroupType::Object);
}

void JsonWriter::WriteSerialized(std::string_view text, bool validate)
{
    // Empty text leaves the flags as they are, so a key just written still waits for its value.
    if (text.empty())
        return;
    const bool keyWasWritten = _objectKeyWritten;
    // In an object the text may bring its own keys, as in "a":1. The raised flag passes the check
    // in BeforeValue, which is needed here only for its comma and line break.
    _objectKeyWritten = true;
    BeforeValue();
    // Unchecked text counts as complete: a container that it leaves open is not entered in
    // _groups.
    if (!validate) {
        *_out += text;
        AfterValue();
        return;
    }
    // CopyValidated reads this flag to tell whether a key or a value comes first, so the real
    // state has to be back before the call.
    _objectKeyWritten = keyWasWritten;
    CopyValidated(text);
}
namespace {

bool IsLayout(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the text ends a word too. So do opening brackets and quotes: in 1[ the number is
// copied and the main loop then rejects the bracket, because no value may begin there.
bool EndsWord(std::string_view text, std::size_t index)
{
    if (index >= text.size())
        return true;
    const char c = text[index];
    return IsLayout(c) || c == ',' || c == ':' || c == ']' || c == '}' || c == '[' || c == '{' || c == '"';
}

} // namespace

// One pass over the text. The containers it opens and closes are the writer's own, so that serialised text can close
// what the writer opened and takes the writer's layout.
void JsonWriter::CopyValidated(std::string_view text)
{
    // What may come next. The two states that allow an end hold only straight after an opening
    // bracket; after a comma a plain Value or Key is due, so [1,] is rejected at its bracket.
    enum class Due { Value, ValueOrEnd, Key, KeyOrEnd, Colon, AfterValue };
    // The text goes in as the last argument, so it has the highest placeholder of each message,
    // {0} where there are no others. Output and containers added before a failure stay.
    const auto fail = [&](std::string_view message, const auto&... args) {
        throw ArgumentException(Format(message, args..., text));
    };

    // In an object that waits for a key the text holds members; at the top level it may hold either.
    Due due = !_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten ? Due::Key : Due::Value;
    _objectKeyWritten = false;
    // Set after a string outside any container, where a colon can still turn it into a key. This
    // lets "a":1,"b":2 pass at the top level.
    bool stringMayBeKey = false;
    bool lastWasComma = false;

    // The loop header has no step; each case moves index past what it has read.
    for (std::size_t index = 0; index < text.size();) {
        const char c = text[index];
        const bool valueMayBegin = due == Due::Value || due == Due::ValueOrEnd;
        // Layout is dropped because NewLine supplies the writer's own. It is skipped before
        // lastWasComma is cleared, so a comma followed only by blanks still counts as the last
        // thing read.
        if (IsLayout(c)) {
            ++index;
            continue;
        }
        lastWasComma = false;
        switch (c) {
        case '{':
        case '[': {
            if (!valueMayBegin)
                fail(c == '[' ? "Unexpected array start in serialized JSON string at index {0}.  String: {1}"
                              : "Unexpected object start in serialized JSON string at index {0}.  String: {1}",
                     index);
            const GroupType type = c == '[' ? GroupType::Array : GroupType::Object;
            *_out += c;
            _groups.push_back(type);
            NewLine(_groups.size());
            due = type == GroupType::Array ? Due::ValueOrEnd : Due::KeyOrEnd;
            ++index;
            break;
        }
        case ']':
        case '}': {
            const bool array = c == ']';
            const GroupType type = array ? GroupType::Array : GroupType::Object;
            // If the writer has opened an array, the text 1] closes it, but ] alone is rejected,
            // since the text starts with a value due.
            const bool mayEnd = due == Due::AfterValue || due == (array ? Due::ValueOrEnd : Due::KeyOrEnd);
            if (!mayEnd || _groups.empty() || _groups.back() != type)
                fail(array ? "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}"
                           : "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: {1}",
                     index);
            _groups.pop_back();
            NewLine(_groups.size());
            *_out += c;
            due = Due::AfterValue;
            stringMayBeKey = false;
            ++index;
            break;
        }
        case ',':
            if (due != Due::AfterValue)
                fail("Unexpected comma in serialized JSON string at index {0}.  String: {1}", index);
            *_out += ',';
            NewLine(_groups.size());
            due = !_groups.empty() && _groups.back() == GroupType::Object ? Due::Key : Due::Value;
            lastWasComma = true;
            ++index;
            break;
        case ':':
            if (due != Due::Colon && !(due == Due::AfterValue && stringMayBeKey))
                fail("Unexpected colon not after a string terminator for an object key at index {0}.  String: {1}",
                     index);
            *_out += ':';
            due = Due::Value;
            stringMayBeKey = false;
            ++index;
            break;
        case '"': {
            const bool isKey = due == Due::Key || due == Due::KeyOrEnd;
            if (!valueMayBegin && !isKey)
                fail("Unexpected string start in serialized json string at index {0}.  String: {1}", index);
            const std::size_t start = index++;
            for (;;) {
                if (index >= text.size())
                    fail("String unterminated in serialized JSON string.  String: {0}");
                const char inner = text[index];
                if (inner == '"')
                    break;
                // Where char is signed, bytes above 127 are negative; without the cast, UTF-8 text
                // would count as control characters.
                if (static_cast<unsigned char>(inner) < 32)
                    fail("Unescaped control character {0} found in JSON string at index {1}.  String: {2}",
                         static_cast<int>(inner), index);
                if (inner != '\\') {
                    ++index;
                    continue;
                }
                // A backslash is skipped together with the character after it, so an escaped quote
                // does not end the string.
                if (index + 1 >= text.size())
                    fail("String unterminated in serialized JSON string.  String: {0}");
                const char kind = text[index + 1];
                if (kind == 'u') {
                    for (std::size_t digit = index + 2; digit < index + 6; ++digit) {
                        if (digit >= text.size())
                            fail("Unexpected end of string where hex digit is expected in serialized JSON string at "
                                 "index {0}.  String: {1}",
                                 digit);
                        if (JsonText::HexValue(text[digit]) < 0)
                            fail("Unexpected character {0} where hex digit expected in serialized JSON string at "
                                 "index {1}.  String: {2}",
                                 text[digit], digit);
                    }
                    index += 6;
                } else if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) {
                    index += 2;
                } else {
                    fail("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}", kind, index);
                }
            }
            ++index;
            // Copied as it stands, with its quotes and escapes, and not decoded.
            _out->append(text.substr(start, index - start));
            due = isKey ? Due::Colon : Due::AfterValue;
            stringMayBeKey = !isKey && _groups.empty();
            break;
        }
        case 't':
        case 'f':
        case 'n': {
            if (!valueMayBegin)
                fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", index);
            const std::string_view literal = c == 't' ? "true" : c == 'f' ? "false" : "null";
            // Compared one by one so that the message can name the first wrong character; in nulx
            // that is the x.
            for (std::size_t offset = 0; offset < literal.size(); ++offset) {
                if (index + offset >= text.size())
                    fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", index);
                if (text[index + offset] != literal[offset])
                    fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}",
                         text[index + offset], index + offset);
            }
            index += literal.size();
            // Catches a literal that runs on, such as trues.
            if (!EndsWord(text, index))
                fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}", text[index],
                     index);
            *_out += literal;
            due = Due::AfterValue;
            stringMayBeKey = false;
            break;
        }
        default: {
            if (c != '-' && (c < '0' || c > '9'))
                fail("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}", c, index);
            if (!valueMayBegin)
                fail("Unexpected number start {0} in serialized json string at index {1}.  String: {2}", c, index);
            const std::size_t start = index;
            bool point = false;
            bool exponent = false;
            for (; !EndsWord(text, index); ++index) {
                const char digit = text[index];
                if (digit >= '0' && digit <= '9')
                    continue;
                if (digit == '-' || digit == '+') {
                    // The test against start keeps the look back inside the number. 1e-5 passes
                    // because the minus follows the e, while 1-5 fails at index 1.
                    const bool afterExponent = index > start && (text[index - 1] == 'e' || text[index - 1] == 'E');
                    if (index != start && !afterExponent)
                        fail("Serialized json string has {0} not at beginning or immediately after exponent at index "
                             "{1}.  String: {2}",
                             digit, index);
                } else if (digit == '.') {
                    // Both 1.2.3 and 1e2.5 fail here, at index 3.
                    if (point || exponent)
                        fail("Serialized json string has an unexpected decimal at index {0}.  String: {1}", index);
                    point = true;
                } else if (digit == 'e' || digit == 'E') {
                    if (exponent)
                        fail("Serialized JSON string has a number with multiple exponents at index {0}.  String: {1}",
                             index);
                    exponent = true;
                } else {
                    fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}", digit, index);
                }
            }
            _out->append(text.substr(start, index - start));
            due = Due::AfterValue;
            stringMayBeKey = false;
            break;
        }
        }
    }
    if (lastWasComma)
        fail("Ending comma in serialized JSON string.  String: {0}");

    // Text may stop inside an open container, and the next call carries on from there: after [1 a
    // comma is owed, after [ none is.
    _comma = due == Due::AfterValue;
    // In an object a value is due only once a key has its colon, so after the text "a": the next
    // Write supplies the value.
    _objectKeyWritten = due == Due::Value && !_groups.empty() && _groups.back() == GroupType::Object;
}

} // namespace Corvane::Core
