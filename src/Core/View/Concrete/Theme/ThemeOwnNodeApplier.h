#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Scene/Component.h"

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
