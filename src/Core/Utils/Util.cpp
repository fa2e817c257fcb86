/*
 * Turns numbers, durations, names and dates into display text, and reads typed text, link queries
 * and nested JSON back into plain values. It keeps no state of its own: the language comes from
 * the localization service, looked up again on each call, so a caller should not expect texts
 * formatted earlier to follow a change of language. The address check runs as a chain: text to
 * code points, one split at "@", then label rules for each side.
 */
#include "Core/Utils/Util.h"

#include "Core/Logging/Logger.h"

#include "Core/Utils/ILocalizedImage.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/Uri.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Quadrel::Core {

namespace {

constexpr std::size_t ShortestEmail = 5;

bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// A word character of an address: ASCII letters, digits and "_", and non-ASCII code points other than the common
/// blocks of spaces, punctuation and symbols, standing in for the Unicode letters and digits.
bool IsWordCharacter(char32_t c)
{
    if (c < 0x80)
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
    const bool punctuation = (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
                             (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
                             (c >= 0xFF00 && c <= 0xFF0F) || c == 0xFFFD;
    return !punctuation;
}

std::vector<char32_t> CodePoints(std::string_view text)
{
    // TakeCodePoint shortens the view it is given, which is what ends this loop.
    std::vector<char32_t> points;
    while (!text.empty())
        points.push_back(Runtime::TakeCodePoint(text));
    return points;
}

std::vector<std::vector<char32_t>> SplitAtDots(const std::vector<char32_t>& points)
{
    // Starting with one label means that empty text gives one empty label. A leading, trailing or
    // doubled dot also leaves an empty label, as "a..b" gives "a", "" and "b", and the callers
    // refuse those.
    std::vector<std::vector<char32_t>> labels(1);
    for (const char32_t c : points) {
        if (c == '.')
            labels.emplace_back();
        else
            labels.back().push_back(c);
    }
    return labels;
}

bool IsWordOrHyphen(char32_t c)
{
    return IsWordCharacter(c) || c == '-';
}

/// `([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,})`
bool IsLocalPart(const std::vector<char32_t>& points)
{
    const auto labels = SplitAtDots(points);
    for (const auto& label : labels) {
        if (label.empty() || !std::ranges::all_of(label, IsWordOrHyphen))
            return false;
    }
    if (labels.size() > 1)
        return true;
    // A lone label of one character must be a letter: "7" is refused, while "77" and "7.7" pass.
    // Reading the front is valid because empty text was already refused above as an empty label.
    return points.size() >= 2 || IsAsciiLetter(points.front());
}

/// `[0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9]`
bool IsOctet(const std::vector<char32_t>& label)
{
    if (label.empty() || label.size() > 3 ||
        !std::ranges::all_of(label, [](char32_t c) { return c >= '0' && c <= '9'; }))
        return false;
    // One or two digits cannot exceed 99, so only three-digit labels need a range check.
    if (label.size() < 3)
        return true;
    // Covers 000 to 199, leading zeros included, so "007" passes.
    if (label[0] == '0' || label[0] == '1')
        return true;
    // The characters are known to be digits here. "249" passes on its second digit, "255" on its
    // third, and "256" fails.
    return label[0] == '2' && (label[1] <= '4' || (label[1] == '5' && label[2] <= '5'));
}

/// Four octets, or `([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,4}`.
bool IsDomain(const std::vector<char32_t>& points)
{
    const auto labels = SplitAtDots(points);
    if (labels.size() == 4 && std::ranges::all_of(labels, IsOctet))
        return true;
    if (labels.size() < 2)
        return false;
    const auto& last = labels.back();
    if (last.size() < 2 || last.size() > 4 || !std::ranges::all_of(last, IsAsciiLetter))
        return false;
    // The last label has its own rule above and is left out here. The size test comes first, so
    // front and begin + 1 are valid.
    return std::all_of(labels.begin(), labels.end() - 1, [](const auto& label) {
        return label.size() >= 2 && IsAsciiLetter(label.front()) &&
               std::all_of(label.begin() + 1, label.end(), IsWordOrHyphen);
    });
}

std::string TwoDigits(std::int64_t value)
{
    return Runtime::Format("{0:00}", value);
}

} // namespace

Runtime::Culture Util::CurrentCulture()
{
    // Without a localization service, formatting falls back to the invariant culture.
    const auto localization = Platform::Find<Platform::Localization>();
    return localization ? localization->CurrentCulture() : Runtime::Culture::Invariant;
}

std::string Util::Localized(std::string_view term)
{
    return Platform::Get<Platform::Localization>().Translate(term);
}

std::optional<std::string> Util::TryLocalized(std::string_view term)
{
    return Platform::Get<Platform::Localization>().TryTranslate(term);
}

bool Util::Localized(ILocalizedImage* image, std::string_view termName, const Runtime::Object* who, bool setNativeSize)
{
    // Built before the checks because each refusal below logs with it. The image is touched only
    // after all of them pass, so a false return leaves it as it was.
    const auto prefix = "[SetSpriteWithTranslation]::[" + (who ? who->TypeName() : std::string()) + "]: ";
    if (termName.empty()) {
        Logger::Warn(prefix + "Term name is null or empty.");
        return false;
    }
    if (!image) {
        Logger::Warn(prefix + "Image is null.");
        return false;
    }
    const auto localization = Platform::Find<Platform::Localization>();
    const auto sprite = localization ? localization->TryTranslate(termName) : std::nullopt;
    if (!sprite || sprite->empty()) {
        Logger::Warn(prefix + "TranslatedObject is null.");
        return false;
    }
    image->ShowSprite(*sprite);
    if (setNativeSize)
        image->SetNativeSize();
    Logger::Debug("[SetSpriteWithTranslation]::[{0}]: Image set with translation. | NativeSize => {1}",
                  who ? who->TypeName() : std::string(), setNativeSize);
    return true;
}

std::string Util::ChipFormat(std::int64_t chip, bool showDollarSign, bool showFullNumber)
{
    auto value = static_cast<double>(chip);
    std::string_view suffix;
    if (chip >= 1 && !showFullNumber) {
        // The digit count picks the unit: 999,999 has six and stays whole, 1,500,000 has seven and
        // becomes "1.50 M", and 2,500,000,000 has ten and becomes "2.50 B". Zero and negative
        // amounts skip this and are written in full.
        int digits = 0;
        for (auto rest = chip; rest >= 1; rest /= 10)
            ++digits;
        if (digits >= 10) {
            value = static_cast<double>(chip) / 1e9;
            suffix = " B";
        } else if (digits >= 7) {
            value = static_cast<double>(chip) / 1e6;
            suffix = " M";
        }
    }
    auto text = Runtime::ToText(value, suffix.empty() ? "N0" : "N2", CurrentCulture());
    text.append(suffix);
    return showDollarSign ? "$" + text : text;
}

std::string Util::NumberToString(std::int64_t number)
{
    return Runtime::ToText(number, "N0", CurrentCulture());
}

std::string Util::Percent(std::int64_t percent, bool showPlus)
{
    const std::string number = NumberToString(percent);
    const std::string sign = showPlus && percent >= 0 ? "+" : "";
    // Turkish puts the percent sign before the number but after the plus or minus. For -5 the
    // number text is "-5", so its minus is cut off and written again in front: "-%5". Elsewhere
    // the result is "-5%". Zero counts as positive, giving "+0%" when a plus is asked for.
    if (CurrentCulture() == Runtime::Culture::Turkish)
        return percent < 0 ? "-%" + number.substr(1) : sign + "%" + number;
    return sign + number + "%";
}

std::string Util::ToUpper(std::string_view text)
{
    const bool turkish = CurrentCulture() == Runtime::Culture::Turkish;
    std::string upper;
    upper.reserve(text.size());
    while (!text.empty()) {
        char32_t letter = Runtime::TakeCodePoint(text);
        // Must come before the a to z range, which would turn the Turkish dotted i into a plain I.
        // Letters that no branch covers pass through unchanged.
        if (letter == U'i' && turkish)
            letter = U'\u0130';
        else if (letter == U'\u0131')
            letter = U'I';
        else if (letter >= U'a' && letter <= U'z')
            letter -= U'a' - U'A';
        else if (letter >= U'\u00E0' && letter <= U'\u00FE' && letter != U'\u00F7')
            letter -= 0x20;
        else if (letter == U'\u011F' || letter == U'\u015F')
            --letter; // ğ and ş
        Runtime::AppendCodePoint(upper, letter);
    }
    return upper;
}

std::string Util::NameFormat(std::string_view name)
{
    if (name.empty())
        return {};
    std::vector<std::string> pieces(1);
    for (const char c : name) {
        // The cast matters: isspace is undefined for negative values, and bytes of non-ASCII text
        // can be negative as char.
        if (std::isspace(static_cast<unsigned char>(c)))
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() < 2)
        return std::string(name);
    // The first non-empty piece stays whole and later ones shrink to an initial: "aa bb cc" gives
    // "aa b. c.". Empty pieces from repeated spaces are skipped but still joined, so the spacing
    // keeps its width.
    bool first = true;
    for (auto& piece : pieces) {
        if (piece.empty())
            continue;
        if (first)
            first = false;
        else
            piece = Runtime::FirstCodePoints(piece, 1) + ".";
    }
    return Runtime::Join(pieces, " ");
}

std::int64_t Util::ConvertToInt(std::string_view text)
{
    std::int64_t number = 0;
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    for (const char c : text) {
        // Everything but digits is ignored, so "1,250" gives 1250, a minus sign has no effect, and
        // text without digits gives 0.
        if (c < '0' || c > '9')
            continue;
        const int digit = c - '0';
        // More digits than the range holds, as 19 typed nines are, give the largest value instead of failing.
        if (number > (largest - digit) / 10)
            return largest;
        number = number * 10 + digit;
    }
    return number;
}

float Util::Map(float value, float fromSource, float toSource, float fromTarget, float toTarget)
{
    // Linear and not clamped: 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. The two
    // source bounds must differ, as their difference is the divisor.
    return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

std::string Util::Md5(std::string_view input)
{
    return Platform::ToHex(Platform::Md5(input));
}

std::string Util::RemoveNewline(std::string_view text)
{
    auto result = std::string(text);
    // Markers are removed, not replaced by a space, so "a<br>b" becomes "ab". Only these exact
    // spellings match.
    for (const auto* marker : {"<br>", "</br>", "<BR>", "\n"})
        result = Runtime::Replace(result, marker, "");
    return result;
}

bool Util::ValidateEmail(std::string_view value)
{
    // The address pattern is matched by hand: linear in the length, whatever the input, and with the Unicode reading
    // of a word character that the pattern was written for.
    const auto points = CodePoints(value);
    if (points.size() < ShortestEmail)
        return false;
    // Exactly one "@" is allowed, and not in first place. One in last place leaves an empty
    // domain, which IsDomain refuses for having fewer than two labels.
    const auto at = std::ranges::find(points, U'@');
    if (at == points.end() || at == points.begin() || std::find(at + 1, points.end(), U'@') != points.end())
        return false;
    return IsLocalPart({points.begin(), at}) && IsDomain({at + 1, points.end()});
}

std::string Util::FormatDate(Runtime::TimeSpan timeSpan)
{
    const auto culture = CurrentCulture();
    std::string text;
    const auto part = [&](std::int64_t number, std::string_view unit, bool blank) {
        text += Runtime::Format(culture, blank ? "{0}{1} " : "{0}{1}", number, Localized(unit));
    };
    const std::int64_t days = timeSpan.Days();
    const std::int64_t hours = timeSpan.Hours();
    if (days >= 1) {
        part(days, "date_format_day", true);
        part(hours, "date_format_hour", true);
    } else if (hours >= 1) {
        part(hours, "date_format_hour", true);
    }
    // Once hours are above zero, minutes appear even when they are 0. With days but zero hours,
    // they appear only from one minute up. Seconds are always written.
    if (hours > 0 || timeSpan.Minutes() >= 1)
        part(timeSpan.Minutes(), "date_format_minute", true);
    part(timeSpan.Seconds(), "date_format_second", false);
    return text;
}

std::string Util::FormatDate(std::int64_t time, bool includeDay)
{
    const auto days = time / 86400;
    // Hours within the day: 90061 seconds is 25 whole hours less 24, so 1, and the full text is
    // "01:01:01:01". Without includeDay the day count is left out and not added to the hours.
    const auto hours = time / 3600 - days * 24;
    const auto minutes = time % 3600 / 60;
    const auto seconds = time % 60;
    if (includeDay && days > 0)
        return Runtime::Format("{0:00}:{1:00}:{2:00}:{3:00}", days, hours, minutes, seconds);
    if (hours < 1)
        return Runtime::Format("{0:00}:{1:00}", minutes, seconds);
    return Runtime::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

std::vector<std::string> Util::FormatDateArray(std::int64_t time)
{
    // Days are not part of the result: 90061 gives "01", "01" and "01".
    const auto hours = time / 3600 - time / 86400 * 24;
    return {TwoDigits(hours), TwoDigits(time % 3600 / 60), TwoDigits(time % 60)};
}

std::string Util::FormatFullHours(Runtime::TimeSpan left, bool hoursOnlyFromAnHour)
{
    // Time already past shows as zero. Hours are not wrapped at a day, so 90061 seconds gives
    // "25:01:01".
    const std::int64_t seconds = std::max<std::int64_t>(left.WholeSeconds(), 0);
    if (hoursOnlyFromAnHour && seconds < 3600)
        return Runtime::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    return Runtime::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string Util::FormatTime(std::int64_t seconds, bool showDays, bool showHours, std::string_view localizedDayFormat,
                             std::string_view localizedFullTimeFormat, std::string_view localizedNoHoursTimeFormat)
{
    const auto culture = CurrentCulture();
    auto hours = seconds % 86400 / 3600;
    // Hidden days are folded into the hours, so 90061 seconds gives 25 hours; with days shown, the
    // day format receives 1 day and 1 hour and no minutes.
    if (!showDays)
        hours += seconds / 86400 * 24;
    else if (seconds > 86399)
        return Runtime::Format(culture, localizedDayFormat, seconds / 86400, hours);
    const auto rest = seconds % 86400 % 3600;
    if (showHours)
        return Runtime::Format(culture, localizedFullTimeFormat, hours, rest / 60, rest % 60);
    // Placeholders shift in this format: {0} is minutes here, but hours in the full one.
    return Runtime::Format(culture, localizedNoHoursTimeFormat, rest / 60, rest % 60);
}

std::string Util::FormatDateTime(Runtime::DateTime dateTime)
{
    return dateTime.ToString("dd-MM-yyyy HH:mm");
}

std::optional<QueryParameters> Util::ParseQueryString(std::string_view queryString)
{
    if (queryString.empty())
        return std::nullopt;
    QueryParameters parameters;
    // Splitting comes before unescaping, so an escaped "&" or "=" inside a value does not break it
    // apart. Pieces without "=" are skipped.
    for (const auto& piece : Runtime::Split(Runtime::Replace(queryString, "?", ""), '&')) {
        const auto parts = Runtime::Split(piece, '=');
        if (parts.size() < 2)
            continue;
        // A name given twice, which any link may do, keeps its first value.
        parameters.try_emplace(parts[0], Platform::Uri::UnescapeDataString(parts[1]));
    }
    return parameters;
}

std::map<std::string, std::string, std::less<>> Util::Flatten(const Platform::JsonValue::Members& dictionary)
{
    std::map<std::string, std::string, std::less<>> flat;
    for (const auto& [key, value] : dictionary) {
        if (value.IsString()) {
            flat.try_emplace(key, value.AsString());
        } else if (value.IsObject()) {
            // Inner entries join the same level without their parent's name, and the first entry
            // to claim a key keeps it. Values that are neither text nor objects, such as numbers
            // and arrays, are left out.
            for (auto& [innerKey, innerText] : Flatten(value.AsObject()))
                flat.try_emplace(innerKey, std::move(innerText));
        }
    }
    return flat;
}

} // namespace Quadrel::Core
