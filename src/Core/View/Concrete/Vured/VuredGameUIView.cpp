#include "Core/View/Concrete/Vured/VuredGameUIView.h"

#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteImage.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

// The HUD

void VuredGameUIView::Awake()
{
    BaseGameUIView::Awake();
    _digits = VuredMultiplierDigits(Field("multiplierAnimation"));
    const auto attach = [this](const char* field, void (IVuredGameListener::*report)()) -> Engine::UiButton& {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] {
            if (const auto listener = _listener.Lock())
                ((*listener).*report)();
        }));
        return button;
    };
    attach("chatButton", &IVuredGameListener::OnChatPressed);
    // A Vured player goes double with the rack's button, as at a classic table; a second one here, with a
    // confirmation of its own, would only confuse. It stays wired, and out of sight and reach.
    attach("doubleButton", &IVuredGameListener::OnGoToDoublePressed).SetActive(false);
    Platform::SetPlainText(Field("betCaption"), Util::Localized("vured_bet"));
    Platform::SetPlainText(Field("multiplierCaption"), Util::Localized("vured_multiplier"));
}

void VuredGameUIView::SetGameData(std::int64_t bet)
{
    Platform::SetPlainText(Field("betText"), Util::ChipFormat(bet));
    Field("gameUiElements").setVisible(true);
}

std::optional<Platform::Vector3> VuredGameUIView::MultiplierWorldPosition() const
{
    return StarTargetUnder(Root() ? &Field("firstMultiplierText") : nullptr);
}

void VuredGameUIView::SetMultiplier(int multiplier, bool triggerAnimation)
{
    _digits.Show(multiplier, triggerAnimation);
}

void VuredGameUIView::OnVuredGameEnded()
{
    Field("gameUiElements").setVisible(false);
}

} // namespace Quadrel::Core
