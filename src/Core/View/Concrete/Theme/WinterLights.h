#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Core {

/// The winter decoration of the table: a container of snow and garlands, and lights that fade against each other,
/// the even ones up while the odd ones go down, and back, for as long as the decoration is shown.
class WinterThemeApplierTableView final : public ThemeApplierBase
{
public:
    static constexpr double LightFadeSeconds = 1;

    WinterThemeApplierTableView(Platform::Node& winterUIContainer, std::vector<QPointer<QQuickItem>> lights) :
        _winterUIContainer(&winterUIContainer), _lights(std::move(lights))
    {}

    ThemeType GetThemeType() const override { return ThemeType::Winter; }
    void Activate() override;
    void Deactivate() override;
    void StartAnimations() override;

protected:
    void OnDisable() override { StopLights(); }

private:
    void StopLights();

    Handle<Platform::Node> _winterUIContainer;
    std::vector<QPointer<QQuickItem>> _lights;
    std::vector<Platform::TweenHandle> _lightSequence;
};

} // namespace Quadrel::Core
