#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Core/View/Concrete/Theme/WinterLightSequence.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The winter decoration of the tournament screen. Its lights play only after an activation that found the
/// container, whether or not the screen is shown yet.
class WinterThemeApplierTournamentMain final : public ThemeApplierBase
{
public:
    WinterThemeApplierTournamentMain(Platform::Node* winterUIContainer, std::vector<QPointer<QQuickItem>> lights) :
        _winterUIContainer(winterUIContainer), _lights(std::move(lights))
    {}

    ThemeType GetThemeType() const override { return ThemeType::Winter; }
    void Activate() override;
    void Deactivate() override;
    void StartAnimations() override;

protected:
    void OnDisable() override;

private:
    Handle<Platform::Node> _winterUIContainer;
    std::vector<QPointer<QQuickItem>> _lights;
    std::optional<WinterLightSequence> _lightSequence;
};

} // namespace Quadrel::Core
