#pragma once

#include "Core/Model/ThemeType.h"
#include "Platform/Scene/Component.h"

#include <span>
#include <vector>

namespace Quadrel::Core {

/// Dresses one view for one holiday theme: switches its extra decorations on or off and animates them.
class ThemeApplierBase : public Platform::Component
{
public:
    virtual ThemeType GetThemeType() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void StartAnimations() {}
};

/// The appliers for `theme`, in the given order.
std::vector<ThemeApplierBase*> GetThemeByType(std::span<ThemeApplierBase* const> appliers, ThemeType theme);

} // namespace Quadrel::Core
