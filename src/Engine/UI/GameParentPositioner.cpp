/*
 * Shifts its node so that it sits at the centre of the safe area instead of the centre of the
 * screen. While enabled it is registered for both the screen size and the safe area, which arrive
 * separately; each stores its value and recomputes the position.
 */
#include "Engine/UI/GameParentPositioner.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {

void GameParentPositioner::OnEnable()
{
    ScreenHandler& handler = ScreenHandler::Instance();
    handler.RegisterForScreenSize(*this);
    handler.RegisterForSafeArea(*this);
}

void GameParentPositioner::OnDisable()
{
    if (_unsubscribed)
        return;
    if (ScreenHandler* handler = ScreenHandler::Existing()) {
        handler->UnregisterForScreenSize(*this);
        handler->UnregisterForSafeArea(*this);
    }
}

void GameParentPositioner::OnScreenSizeChanged(Platform::Vector2 size)
{
    _screenWidth = size.X;
    _screenHeight = size.Y;
    Reposition();
}

void GameParentPositioner::OnSafeAreaChanged(Platform::Rect safeArea)
{
    _safeArea = safeArea;
    Reposition();
}

void GameParentPositioner::Reposition()
{
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    // Until both values are known the node stays where it is; this also prevents a division by
    // zero.
    if (_safeArea == Platform::Rect{} || _screenWidth == 0 || _screenHeight == 0 || screen.X <= 0 || screen.Y <= 0)
        return;
    const Platform::Rect& safe = _safeArea;
    Platform::Node& node = GetNode();
    // The shift is half the difference between the opposite insets, scaled from screen to stored
    // units. Insets of 100 left and 0 right on a screen 2000 wide, with a stored width of 1000,
    // give 25; equal insets give 0.
    const float x = _screenWidth * (safe.X - (screen.X - (safe.X + safe.Width))) * 0.5f / screen.X;
    const float y = _screenHeight * (safe.Y - (screen.Y - (safe.Y + safe.Height))) * 0.5f / screen.Y;
    node.SetLocalPosition({x, y, node.LocalPosition().Z});
}

} // namespace Quadrel::Engine
