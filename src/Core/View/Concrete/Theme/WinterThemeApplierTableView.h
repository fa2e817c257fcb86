#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Core/View/Concrete/Theme/WinterLightSequence.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Core {

/// The winter decoration of the table: a container of snow and garlands, and its lights, for as long as the
/// decoration is shown.
class WinterThemeApplierTableView final : public ThemeApplierBase
{
public:
    static constexpr TimeSpan LightFade = WinterLightSequence::LightFade;

    WinterThemeApplierTableView(Platform::Node& winterUIContainer, std::vector<QPointer<QQuickItem>> lights) :
        _winterUIContainer(&winterUIContainer), _lights(std::move(lights))
    {}

    ThemeType GetThemeType() const override { return ThemeType::Winter; }
    void Activate() override;
    void Deactivate() override;
    void StartAnimations() override;

protected:
    void OnDisable() override { _lightSequence.Stop(); }

private:
    Handle<Platform::Node> _winterUIContainer;
    std::vector<QPointer<QQuickItem>> _lights;
    WinterLightSequence _lightSequence;
};

} // namespace Quadrel::Core
