#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// Shows a button's winter icon in place of its usual one, when the button has both.
class WinterThemeApplierButtonBackground final : public ThemeApplierBase
{
public:
    WinterThemeApplierButtonBackground(Platform::Node* defaultIcon, Platform::Node* winterIcon) :
        _defaultIcon(defaultIcon), _winterIcon(winterIcon)
    {}

    ThemeType GetThemeType() const override { return ThemeType::Winter; }
    void Activate() override { ShowWinter(true); }
    void Deactivate() override { ShowWinter(false); }

private:
    void ShowWinter(bool winter);

    Handle<Platform::Node> _defaultIcon;
    Handle<Platform::Node> _winterIcon;
};

} // namespace Quadrel::Core
