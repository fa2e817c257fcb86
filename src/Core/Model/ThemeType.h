#pragma once

#include "Runtime/Enum.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The holiday themes. Themed view names are built from the member names, so they must stay as they are.
enum class ThemeType {
    Default = 0,
    Winter = 2,
    Ramazan = 3,
    RepublicDay = 4,
    Autumn = 5,
    Spring = 6,
    Summer = 7,
    ThemePark = 8
};
QUADREL_ENUM(ThemeType, Default, Winter, Ramazan, RepublicDay, Autumn, Spring, Summer, ThemePark)

/// Conversions of the holiday theme for the gift catalogue and the themed asset groups.
class ThemeTypeHelper
{
public:
    ThemeTypeHelper() = delete;

    /// The theme of that name in any case; `Default` for a text that names none.
    static ThemeType ToThemeType(std::string_view text);
    static ThemeType ToThemeType(ThemeType theme) { return theme; }
    /// The gift category of a theme's own gifts; 0 for the themes without one.
    static int ToGiftCategory(ThemeType theme);
    /// The label of the theme's asset group; empty for the themes without one.
    static std::string ToAddressableLabelString(ThemeType theme);
};

} // namespace Quadrel::Core
