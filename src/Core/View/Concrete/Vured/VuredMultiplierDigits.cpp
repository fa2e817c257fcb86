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

// The digits

VuredMultiplierDigits::VuredMultiplierDigits(QQuickItem& multiplier) :
    _animation(New<VuredMultiplierAnimation>(multiplier))
{}

void VuredMultiplierDigits::Show(int multiplier, bool animate)
{
    _shown = multiplier;
    if (!_animation)
        return;
    if (animate)
        static_cast<void>(_animation->Play(multiplier));
    else
        _animation->Show(multiplier);
}

} // namespace Quadrel::Core
