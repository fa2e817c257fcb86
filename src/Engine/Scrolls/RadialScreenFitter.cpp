/*
 * Lowers both scale limits of the carousel as the screen gets wider. It listens for screen size
 * changes but reads the camera's full pixel size, not the safe size it is handed.
 */
#include "Engine/Scrolls/RadialScreenFitter.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Scrolls/RadialScrollView.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <numbers>

namespace Quadrel::Engine {
// Fitting the carousel

void RadialScreenFitter::OnEnable()
{
    ScreenHandler::Instance().RegisterForScreenSize(*this);
}

void RadialScreenFitter::OnDisable()
{
    if (_isUnsubscribed)
        return;
    if (ScreenHandler* handler = ScreenHandler::Existing())
        handler->UnregisterForScreenSize(*this);
}

void RadialScreenFitter::OnScreenSizeChanged(Platform::Vector2)
{
    RadialScrollView* carousel = _carousel.Get();
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    if (!carousel || screen.Y <= 0)
        return;
    // At an aspect of 2.1 or more, d is 0.33 times 0.6, about 0.2, so the scales run from about
    // 0.5 to 0.8.
    const float aspect = std::clamp(screen.X / screen.Y, MinClampValue, MaxClampValue);
    const float d = (aspect - ReferenceAspect) * DiffMultiplier;
    carousel->MinScale = 0.7f - d;
    carousel->MaxScale = 1.0f - d;
}

} // namespace Quadrel::Engine
