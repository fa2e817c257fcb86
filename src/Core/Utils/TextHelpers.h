#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// The two interface languages.
enum class Languages { Turkish = 0, English = 1 };
QUADREL_ENUM(Languages, Turkish, English)

struct LanguagesEnumExtension
{
    /// "en" for English, "tr" for any other value.
    static std::string GetLanguageCode(Languages language) { return language == Languages::English ? "en" : "tr"; }
    /// Turkish for exactly "tr", English for any other text.
    static Languages FromLanguageCode(std::string_view code)
    {
        return code == "tr" ? Languages::Turkish : Languages::English;
    }
    static std::string GetLanguageString(Languages language)
    {
        return language == Languages::Turkish ? "Türkçe" : "English";
    }
};

/// The colour of a seat at the table; the spectator's position is -1.
enum class PlayerColor { Magenta = 0, Cyan = 1, Orange = 2, Green = 3, Yellow = 4, LightGray = 5, White = 6 };
QUADREL_ENUM(PlayerColor, Magenta, Cyan, Orange, Green, Yellow, LightGray, White)

struct PlayerColorUtils
{
    /// Seats 0 to 3 are Cyan, Orange, Green and Yellow, the spectator Magenta, anything else White.
    static PlayerColor ColorForPosition(int position)
    {
        const int color = position + 1;
        return color >= 0 && color <= 4 ? static_cast<PlayerColor>(color) : PlayerColor::White;
    }
    /// "#RRGGBB", or empty for a value outside the enumeration.
    static std::string HexColor(PlayerColor color);
};

struct Extentions
{
    /// Fisher-Yates from the end, on the run's shared generator.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        for (auto n = list.size(); n > 1; --n) {
            const auto k = static_cast<std::size_t>(Runtime::Random::Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

    /// The elements' texts joined by ",".
    template <class T> static std::string GetStringValue(const std::vector<T>& list)
    {
        std::vector<std::string> texts;
        for (const auto& item : list)
            texts.push_back(Runtime::ToText(item));
        return Runtime::Join(texts, ",");
    }
};

struct EnumConversions
{
    /// The member of `T` named like the given member of another enumeration, ignoring case.
    template <Runtime::NamedEnum T, Runtime::NamedEnum From> static T Parse(From convertedEnum)
    {
        return ToEnum<T>(Runtime::EnumName(convertedEnum));
    }

    /// The member of `T` named by the text, ignoring case; throws `ArgumentException` when none is.
    template <Runtime::NamedEnum T> static T ToEnum(std::string_view stringEnum)
    {
        if (const auto value = Runtime::ParseEnum<T>(stringEnum, true))
            return *value;
        throw Runtime::ArgumentException("No member is named " + std::string(stringEnum));
    }
};

struct UrlUtils
{
    /// Hands the address to the system's opener, which refuses schemes that are not allowed. All four open the same
    /// way on this platform.
    static void OpenUrl(std::string_view url);
    static void OpenDataRequestUrl(std::string_view url) { OpenUrl(url); }
    static void RedirectUrl(std::string_view url) { OpenUrl(url); }
    static void OpenCampaignOverlay(std::string_view url) { OpenUrl(url); }
    static void ReloadPage() {}
    static void OpenIosSettings();
};

} // namespace Quadrel::Core
