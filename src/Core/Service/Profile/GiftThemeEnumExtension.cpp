/*
 * Maps the game's themes to those that have a gift file.
 */
#include "Core/Service/Profile/GiftThemeEnumExtension.h"

#include "Core/Model/ThemeType.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

ThemeGiftType GiftThemeEnumExtension::ToGiftTheme(ThemeType theme)
{
    switch (theme) {
    case ThemeType::Winter: return ThemeGiftType::Winter;
    case ThemeType::Ramazan: return ThemeGiftType::Ramazan;
    case ThemeType::Autumn: return ThemeGiftType::Autumn;
    case ThemeType::Spring: return ThemeGiftType::Spring;
    case ThemeType::Summer: return ThemeGiftType::Summer;
    case ThemeType::ThemePark: return ThemeGiftType::ThemePark;
    // Themes without a case here, such as RepublicDay, become Default, for which GiftInfoProvider
    // reads no theme file and keeps to the base gifts.
    default: return ThemeGiftType::Default;
    }
}

} // namespace Quadrel::Core
