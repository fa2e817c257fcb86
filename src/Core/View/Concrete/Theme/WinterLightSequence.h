#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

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

} // namespace Quadrel::Core
