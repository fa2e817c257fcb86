#pragma once

#include "Core/Utils/QueryParameters.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

class ILocalizedImage;

/// The game's text functions: translations, chip and number formats, durations, names, and parsing of what users and
/// links hand in. Main thread only, as they read the current language.
class Util
{
public:
    Util() = delete;

    /// The term in the current language.
    static std::string Localized(std::string_view term);
    /// The term in the current language; none when the texts do not know it.
    static std::optional<std::string> TryLocalized(std::string_view term);
    /// The translation used as a composite format.
    template <class... Args> static std::string LocalizedFormat(std::string_view term, const Args&... args)
    {
        return Runtime::Format(CurrentCulture(), Localized(term), args...);
    }

    /// Shows the sprite that the current language gives for the term: the term's translation names it. Logs and
    /// gives false for an empty term, a missing image or a term without translation. `who` names the caller in logs.
    static bool Localized(ILocalizedImage* image, std::string_view termName, const Runtime::Object* who,
                          bool setNativeSize);

    /// Chips with group separators; from seven digits on shortened to two decimals and " M", from ten to " B", unless
    /// `showFullNumber`. Amounts below 1 are never shortened.
    static std::string ChipFormat(std::int64_t chip, bool showDollarSign = false, bool showFullNumber = false);
    static std::string NumberToString(std::int64_t number);
    /// A whole percentage as the current language writes it: "50%" in English, "%50" in Turkish; with `showPlus`
    /// one that is not negative leads with "+" ("+10%", "+%10", and "+0%" for none).
    static std::string Percent(std::int64_t percent, bool showPlus = false);
    /// The text in capitals by the rules of the current language: in Turkish "i" becomes "İ" and "ı" becomes "I".
    static std::string ToUpper(std::string_view text);
    /// Every word after the first shortened to its initial: "Ali V. D.".
    static std::string NameFormat(std::string_view name);
    /// The number made of the decimal digits in the text; 0 without any, the largest value beyond the range.
    static std::int64_t ConvertToInt(std::string_view text);
    static std::int32_t ConvertFromMsToSec(std::int32_t number) { return number / 1000; }
    static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);
    static int ToInt(bool value) { return value ? 1 : 0; }
    /// 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view input);
    static bool ValidateEmail(std::string_view value);
    static std::string RemoveNewline(std::string_view text);

    /// "1d 2h 3m 4s" with the localised units.
    static std::string FormatDate(Runtime::TimeSpan timeSpan);
    /// "mm:ss", "hh:mm:ss", or with `includeDay` "dd:hh:mm:ss" when there are days.
    static std::string FormatDate(std::int64_t time, bool includeDay = false);
    static std::vector<std::string> FormatDateArray(std::int64_t time);
    /// "hh:mm:ss" with whole days counted as hours (25 hours read 25:00:00), so that a long countdown never reads as
    /// a short one; with `hoursOnlyFromAnHour`, "mm:ss" below an hour. Only whole seconds show; a negative time reads
    /// as 0.
    static std::string FormatFullHours(Runtime::TimeSpan left, bool hoursOnlyFromAnHour = false);
    static std::string FormatTime(std::int64_t seconds, bool showDays, bool showHours,
                                  std::string_view localizedDayFormat, std::string_view localizedFullTimeFormat,
                                  std::string_view localizedNoHoursTimeFormat);
    /// "dd-MM-yyyy HH:mm".
    static std::string FormatDateTime(Runtime::DateTime dateTime);

    /// The parameters of a query, "?" optional; absent for an empty text. A name given twice keeps its first value.
    static std::optional<QueryParameters> ParseQueryString(std::string_view queryString);

    /// The texts of an object and of the objects nested in it, under their own keys; the first text for a key wins.
    /// Values of other kinds are skipped.
    static std::map<std::string, std::string, std::less<>> Flatten(const Platform::JsonValue::Members& dictionary);

    /// The culture of the current language; invariant when no language is loaded.
    static Runtime::Culture CurrentCulture();
};

} // namespace Quadrel::Core
