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

/// Switches the applier's own node on for its theme and off for every other (the spring and autumn decorations).
class ThemeOwnNodeApplier final : public ThemeApplierBase
{
public:
    explicit ThemeOwnNodeApplier(ThemeType theme) : _theme(theme) {}

    ThemeType GetThemeType() const override { return _theme; }
    void Activate() override;
    void Deactivate() override;

private:
    ThemeType _theme;
};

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
