/*
 * Turns a digit's place on screen into a world point for the stars and drives the multiplier
 * animation while keeping the number last given to it.
 */
#include "Core/View/Concrete/Vured/VuredMultiplierDigits.h"

#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/View/Concrete/Animations/VuredMultiplierAnimation.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteImage.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

std::optional<Platform::Vector3> StarTargetUnder(const QQuickItem* digit)
{
    // A missing digit gives no target, so callers must handle the empty optional.
    if (!digit)
        return std::nullopt;
    // The window's points run down from its top; the screen's run up from its bottom.
    const QPointF centre = digit->mapToScene(QPointF(digit->width() / 2, digit->height() / 2));
    // With a screen 1080 high, a centre 300 below the top becomes 1080 - 300 = 780 above the
    // bottom.
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    return camera.ScreenToWorld(
        {static_cast<float>(centre.x()), camera.ScreenSize().Y - static_cast<float>(centre.y())});
}

// The digits

VuredMultiplierDigits::VuredMultiplierDigits(QQuickItem& multiplier) :
    _animation(New<VuredMultiplierAnimation>(multiplier))
{}

void VuredMultiplierDigits::Show(int multiplier, bool animate)
{
    // Kept before the check, so `Shown` answers even for a default-built object, which has no
    // animation.
    _shown = multiplier;
    if (!_animation)
        return;
    if (animate)
        static_cast<void>(_animation->Play(multiplier));
    else
        _animation->Show(multiplier);
}

} // namespace Quadrel::Core
