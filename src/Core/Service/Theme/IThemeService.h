#pragma once

#include "Core/Model/ThemeType.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

/// The theme in force for the signed-in user. Never fails.
class IThemeService : public virtual Object
{
public:
    virtual Event<ThemeType>& OnThemeChanged() = 0;
    virtual ThemeType GetActiveTheme() const = 0;
    /// Takes the theme stored for the last signed-in user.
    virtual void FetchLastThemeFromPref() = 0;
};

} // namespace Quadrel::Core
