/*
 * Maps themes to gift categories and asset labels. One predicate decides both, so a theme has
 * either a category and a label or neither.
 */
#include "Core/Model/ThemeType.h"

namespace Quadrel::Core {

namespace {

bool HasThemeGifts(ThemeType theme)
{
    return theme == ThemeType::Autumn || theme == ThemeType::Spring || theme == ThemeType::Summer ||
           theme == ThemeType::ThemePark;
}

} // namespace

ThemeType ThemeTypeHelper::ToThemeType(std::string_view text)
{
    return ParseEnum<ThemeType>(text, true).value_or(ThemeType::Default);
}

int ThemeTypeHelper::ToGiftCategory(ThemeType theme)
{
    // Autumn (5) gives 11000 and ThemePark (8) gives 14000.
    return HasThemeGifts(theme) ? 1000 * ToUnderlying(theme) + 6000 : 0;
}

std::string ThemeTypeHelper::ToAddressableLabelString(ThemeType theme)
{
    return HasThemeGifts(theme) ? EnumName(theme) + "Theme" : std::string();
}

} // namespace Quadrel::Core
