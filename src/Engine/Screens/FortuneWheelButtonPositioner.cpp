/*
 * Sets the pivot of two wheel buttons from the screen's width-to-height ratio. Enabling and each
 * size or safe-area change go through Restart, which replaces any pending Adjust; Adjust waits a
 * frame, then measures the screen itself, as the values given to the callbacks are not used.
 */
#include "Engine/Screens/FortuneWheelButtonPositioner.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Engine {

FortuneWheelButtonPositioner::FortuneWheelButtonPositioner(Platform::Node& fortuneWheelButton,
                                                           Platform::Node& superWheelButton) :
    _fortuneWheelButton(&fortuneWheelButton), _superWheelButton(&superWheelButton)
{}

float FortuneWheelButtonPositioner::PivotFor(float ratio)
{
    // The clamp flattens both ends: a ratio of 1.33 or less gives u = 0.33 and a pivot of about
    // 0.4, and one above about 2.12 gives u = 0 and a pivot of 0.07.
    const float s = (ratio - 1.33f) / -2.4f + 0.33f;
    const float u = std::clamp(s, 0.f, 0.33f);
    const float x = 3 * u - 1;
    return 0.33f * (std::pow(x, 5.f) + 1) + 0.07f;
}

void FortuneWheelButtonPositioner::OnEnable()
{
    ScreenHandler& handler = ScreenHandler::Instance();
    handler.RegisterForScreenSize(*this);
    handler.RegisterForSafeArea(*this);
    Restart();
}

void FortuneWheelButtonPositioner::OnDisable()
{
    if (_isUnsubscribed)
        return;
    if (ScreenHandler* handler = ScreenHandler::Existing()) {
        handler->UnregisterForScreenSize(*this);
        handler->UnregisterForSafeArea(*this);
    }
}

void FortuneWheelButtonPositioner::OnScreenSizeChanged(Platform::Vector2)
{
    Restart();
}

void FortuneWheelButtonPositioner::OnSafeAreaChanged(Platform::Rect)
{
    Restart();
}

void FortuneWheelButtonPositioner::Restart()
{
    if (!GetNode().ActiveInHierarchy())
        return;
    // A burst of changes leaves one adjustment running, the latest.
    StopRoutine(_adjustment);
    _adjustment = StartRoutine(Adjust());
}

Platform::Routine FortuneWheelButtonPositioner::Adjust()
{
    co_await Platform::Wait::Frame{};
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    // A screen of zero height counts as ratio 0, which lands on the 0.4 end of the curve.
    const float ratio = screen.Y > 0 ? screen.X / screen.Y : 0;
    Runtime::Console::Log("aspectRatio" + std::to_string(ratio));
    const float pivot = PivotFor(ratio);
    for (Platform::Node* button : {_fortuneWheelButton.Get(), _superWheelButton.Get()})
        if (button && button->IsRect())
            button->SetPivot({pivot, 0.5f});
}

} // namespace Quadrel::Engine
