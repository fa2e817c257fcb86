#pragma once

#include "Core/Utils/Languages.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
