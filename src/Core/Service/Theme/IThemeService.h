#pragma once

#include "Core/Model/ThemeType.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The theme in force for the signed-in user. Never fails.
class IThemeService : public virtual Object
{
public:
    virtual ThemeType GetActiveTheme() const = 0;
};

} // namespace Quadrel::Core
