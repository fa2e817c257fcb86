// The text forms of DateTime and TimeSpan, which share one pattern language.

#include "Runtime/DateTime.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Runtime {
namespace {

// A tick is 100 ns, so a second has 10^7 of them, and a fraction written with seven digits is also
// its number of ticks.
constexpr std::size_t FractionDigits = 7;

/// A run of one field letter, or (with no letter) literal text.
struct Token
{
    char Letter = 0;
    std::string_view Text;
};

// Splits a pattern from left to right. A backslash makes the next character literal, quotes do so
// for all they enclose, and otherwise equal neighbours form one run. With the letters "dhmsf",
// hh\:mm becomes the field "hh", the literal ":" and the field "mm".
std::vector<Token> Tokenize(std::string_view pattern, std::string_view letters)
{
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < pattern.size();) {
        const char first = pattern[at];
        if (first == '\\') {
            tokens.push_back({.Text = pattern.substr(at + 1, 1)});
            at += 2;
        } else if (first == '\'' || first == '"') {
            // A quote that is never closed runs to the end of the pattern, because min turns npos
            // into the size.
            const std::size_t end = std::min(pattern.find(first, at + 1), pattern.size());
            tokens.push_back({.Text = pattern.substr(at + 1, end - at - 1)});
            at = end + 1;
        } else {
            const std::size_t end = std::min(pattern.find_first_not_of(first, at), pattern.size());
            // A run of a character outside `letters` is kept as literal text with Letter 0, such
            // as the "T" in a date pattern.
            tokens.push_back({Contains(letters, first) ? first : '\0', pattern.substr(at, end - at)});
            at = end;
        }
    }
    return tokens;
}

std::vector<Token> TokenizeDate(std::string_view pattern)
{
    if (pattern == "o" || pattern == "O")
        pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    return Tokenize(pattern, "yMdHmsfzK");
}

// The sign is dropped here, so whoever wants one has to write it, as OffsetText and
// TimeSpan::ToString() do.
std::string Digits(std::int64_t value, std::size_t width)
{
    return PadLeft(std::to_string(std::abs(value)), width, '0');
}

std::string SpanField(TimeSpan span, const Token& token)
{
    const std::size_t width = token.Text.size();
    switch (token.Letter) {
    case 'd': return Digits(span.Days(), width);
    case 'H':
    case 'h': return Digits(span.Hours(), width);
    case 'm': return Digits(span.Minutes(), width);
    case 's': return Digits(span.Seconds(), width);
    // The fraction is padded to seven digits and then cut from the right, not rounded: 1,500,000
    // ticks give "1500000", of which "ff" shows "15".
    case 'f': return Digits(span.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
    default: return std::string(token.Text);
    }
}

std::string OffsetText(TimeSpan offset)
{
    // The pattern shows no sign, so it is chosen here: -330 minutes become "-05:30", and zero
    // becomes "+00:00".
    return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString("hh:mm");
}

std::string DateField(DateTime time, const Token& token)
{
    const std::size_t width = token.Text.size();
    switch (token.Letter) {
    // One or two letters show the year within its century, so 2026 is "26" for "yy" and "2026" for
    // "yyyy".
    case 'y': return Digits(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M': return Digits(time.Month(), width);
    case 'd': return Digits(time.Day(), width);
    case 'z': return OffsetText(time.UtcOffset());
    case 'K':
        return time.Kind() == DateTimeKind::Local ? OffsetText(time.UtcOffset())
               : time.Kind() == DateTimeKind::Utc ? "Z"
                                                  : "";
    // Time fields and literal text both end up in SpanField, whose default case copies the token's
    // text.
    default: return SpanField(time.TimeOfDay(), token);
    }
}

/// Collects the fields of a date from the front of a text.
class DateReader
{
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    bool Skip(std::string_view literal)
    {
        if (!_rest.starts_with(literal))
            return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    /// Reads all of the pattern or nothing.
    bool Read(std::string_view pattern)
    {
        // The tokens consume a copy, which replaces this reader only when all of them match. A
        // failed attempt therefore leaves text and fields untouched, and TryParse can go on with
        // another pattern.
        DateReader attempt = *this;
        if (!std::ranges::all_of(TokenizeDate(pattern), [&](const Token& token) { return attempt.Read(token); }))
            return false;
        *this = attempt;
        return true;
    }

    // Digits count from the decimal point, so they are filled up with zeros on the right: "5"
    // becomes "5000000", half a second in ticks. Digits after the seventh are cut off. The string
    // then has exactly seven digits, so the parse result can be dereferenced unchecked.
    bool Fraction(std::size_t fewest, std::size_t most)
    {
        std::string digits(TakeDigits(most));
        const bool enough = digits.size() >= fewest;
        digits.resize(FractionDigits, '0');
        _fraction = TimeSpan::FromTicks(*ParseInt64(digits));
        return enough;
    }

    std::optional<DateTime> Finish() const
    {
        // Text left over after the pattern makes the whole parse fail.
        if (!_rest.empty())
            return std::nullopt;
        try {
            const DateTime time = DateTime(_year, _month, _day, _hour, _minute, _second) + _fraction;
            // An offset is subtracted to reach UTC: 12:00 with +02:00 becomes 10:00 UTC. Without
            // an offset the time keeps the kind it was constructed with.
            return _offset ? (time - *_offset).WithKind(DateTimeKind::Utc) : time;
        } catch (const ArgumentOutOfRangeException&) {
            // Fields are not range-checked while reading; a month of 13 is only refused here, as
            // an empty result instead of an exception.
            return std::nullopt;
        }
    }

private:
    bool Read(const Token& token)
    {
        const std::size_t width = token.Text.size();
        switch (token.Letter) {
        case 'y': return Number(_year, width);
        case 'M': return Number(_month, width);
        case 'd': return Number(_day, width);
        case 'H': return Number(_hour, width);
        case 'm': return Number(_minute, width);
        case 's': return Number(_second, width);
        case 'f': return Fraction(width, width);
        case 'z': return Zone();
        // The zone is optional for K: at the end of the text it matches nothing and leaves
        // `_offset` unset.
        case 'K': return _rest.empty() || Zone();
        default: return Skip(token.Text);
        }
    }

    std::string_view TakeDigits(std::size_t most)
    {
        const std::string_view digits = _rest.substr(0, std::min(most, _rest.find_first_not_of("0123456789")));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    // Reads up to `width` digits, but at least tries for two, so "M" takes both "7" and "12" while
    // "MM" insists on two. The field is overwritten even on failure, which does no harm to a
    // pattern read because that works on a copy.
    bool Number(int& field, std::size_t width)
    {
        const std::string_view digits = TakeDigits(std::max<std::size_t>(width, 2));
        field = ParseInt32(digits).value_or(0);
        return digits.size() >= width;
    }

    bool Zone()
    {
        if (Skip("Z")) {
            _offset = TimeSpan::Zero();
            return true;
        }
        const bool west = Skip("-");
        int hours = 0;
        int minutes = 0;
        if (!(west || Skip("+")) || !Number(hours, 2))
            return false;
        // Minutes may be absent only if the text ends after the hours: "+05", "+0530" and "+05:30"
        // all pass. "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes.
        if ((Skip(":") || !_rest.empty()) && !Number(minutes, 2))
            return false;
        _offset = TimeSpan::FromMinutes((hours * 60 + minutes) * (west ? -1 : 1));
        return true;
    }

    std::string_view _rest;
    // Fields that a pattern doesn't mention keep these values, so "HH:mm" yields a time on 1
    // January of year 1.
    int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0;
    TimeSpan _fraction;
    std::optional<TimeSpan> _offset;
};

} // namespace

std::string TimeSpan::ToString() const
{
    // Days and fraction appear only when they are not zero. Minus one day and two hours reads
    // "-1.02:00:00".
    return std::string(_ticks < 0 ? "-" : "") + (Days() != 0 ? ToString("d.") : "") + ToString("hh:mm:ss") +
           (_ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    std::string text;
    for (const Token& token : Tokenize(pattern, "dhmsf"))
        text += SpanField(*this, token);
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    for (const Token& token : TokenizeDate(pattern))
        text += DateField(*this, token);
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern)
{
    DateReader reader(text);
    return reader.Read(pattern) ? reader.Finish() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    // The reader only holds a view, so the trimmed string must outlive it.
    const std::string trimmed = Trim(text);
    DateReader reader(trimmed);
    if (!reader.Read("yyyy-M-d") && !reader.Read("M/d/yyyy"))
        return std::nullopt;
    // Each part is tried only after the one before it matched. "2026-12-29 9:05:30.25 +02:00"
    // passes through " H:mm", ":ss" and the fraction, and ends as 07:05:30.25 UTC. A part that
    // doesn't match stays in the text, where the zone or Finish refuses it.
    if ((reader.Read("TH:mm") || reader.Read(" H:mm")) && reader.Read(":ss") && reader.Skip("."))
        reader.Fraction(0, std::string_view::npos);
    reader.Skip(" ");
    return reader.Read("K") ? reader.Finish() : std::nullopt;
}

} // namespace Runtime
