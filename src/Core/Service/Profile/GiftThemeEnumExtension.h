/*
 * Declares the static mapping by which GiftInfoProvider picks its theme gift file.
 */
#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/Service/Profile/GiftInfoProvider.h"

namespace Quadrel::Core {

class GiftThemeEnumExtension
{
public:
    GiftThemeEnumExtension() = delete;

    static ThemeGiftType ToGiftTheme(ThemeType theme);
};

} // namespace Quadrel::Core
