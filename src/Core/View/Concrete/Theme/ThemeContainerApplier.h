#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// Switches a decoration node on for its theme and off for every other.
class ThemeContainerApplier final : public ThemeApplierBase
{
public:
    ThemeContainerApplier(ThemeType theme, Platform::Node& container);

    ThemeType GetThemeType() const override { return _theme; }
    void Activate() override;
    void Deactivate() override;

private:
    ThemeType _theme;
    Handle<Platform::Node> _container;
};

} // namespace Quadrel::Core
