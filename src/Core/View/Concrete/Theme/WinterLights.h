#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// Lights that fade against each other, the even ones up while the odd ones go down, and back, for as long as they
/// play.
class WinterLightSequence
{
public:
    static constexpr TimeSpan LightFade = TimeSpan::FromSeconds(1);

    /// Starts every light from the alpha it has now.
    void Play(const Object* owner, const std::vector<QPointer<QQuickItem>>& lights);
    /// Leaves every light where it stands.
    void Stop();

private:
    std::vector<Platform::TweenHandle> _fades;
};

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
