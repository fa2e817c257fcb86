/*
 * Moves and scales an object along the line through two saved placements, according to the screen
 * height. OnEnable registers for size and safe-area changes, and each accepted change recomputes
 * the placement from the saved points, not from where the object stands. Nothing moves until both
 * points are saved and a positive height has arrived.
 */
#include "Core/View/Concrete/ObjectPositioner.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <cmath>

namespace Quadrel::Core {

void ObjectPositioner::Awake()
{
    BaseView::Awake();
    // Without this the inherited setters have no node to act on, and every placement would be
    // dropped silently.
    Initialize();
}

void ObjectPositioner::OnEnable()
{
    Engine::ScreenHandler& handler = Engine::ScreenHandler::Instance();
    handler.RegisterForSafeArea(*this);
    handler.RegisterForScreenSize(*this);
}

void ObjectPositioner::OnDisable()
{
    // Once OnUnsubscribed has been called there is no registration left to remove.
    if (_unsubscribed)
        return;
    if (Engine::ScreenHandler* handler = Engine::ScreenHandler::Existing()) {
        handler->UnregisterForSafeArea(*this);
        handler->UnregisterForScreenSize(*this);
    }
}

ScreenPoint ObjectPositioner::Current() const
{
    // Pairs the object's present place with the last reported height, which is 0 until the first
    // size change arrives.
    return {_screenHeight, LocalPosition(), LocalScale()};
}

void ObjectPositioner::SaveReference()
{
    referencePoint = Current();
    referenceSaved = true;
}

void ObjectPositioner::SaveLowest()
{
    lowestPoint = Current();
    lowestSaved = true;
}

void ObjectPositioner::Place(ScreenPoint reference, ScreenPoint lowest)
{
    referencePoint = reference;
    lowestPoint = lowest;
    referenceSaved = lowestSaved = true;
    // If the height is not known yet this does nothing, and the first OnScreenSizeChanged places
    // the object.
    UpdatePlacement();
}

Platform::Vector3 ObjectPositioner::PositionFor(float height) const
{
    const float d = referencePoint.refHeight - lowestPoint.refHeight;
    // With Y 1 at height 8 and Y 3 at height 10, height 9 gives t 0.5 and Y 2, while height 11
    // gives t 1.5 and Y 4. Equal heights would divide by zero, so the reference placement is used.
    // The narrowing for a notch is not applied here.
    const float t = std::abs(d) <= 0.000001f ? 1 : (height - lowestPoint.refHeight) / d;
    const auto mix = [t](float low, float high) { return low + (high - low) * t; };
    return {mix(lowestPoint.position.X, referencePoint.position.X),
            mix(lowestPoint.position.Y, referencePoint.position.Y),
            mix(lowestPoint.position.Z, referencePoint.position.Z)};
}

void ObjectPositioner::OnScreenSizeChanged(Platform::Vector2 size)
{
    _screenHeight = size.Y;
    _screenWidth = size.X;
    UpdatePlacement();
}

void ObjectPositioner::OnSafeAreaChanged(Platform::Rect safeArea)
{
    if (safeArea.Width == _safeArea.Width && safeArea.Height == _safeArea.Height)
        return;
    _safeArea = safeArea;
    UpdatePlacement();
}

void ObjectPositioner::UpdatePlacement()
{
    // Before the first screen check the height is unknown, and a placement for height 0 would be far off the table.
    if (!referenceSaved || !lowestSaved || _screenHeight <= 0)
        return;
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    float rx = referencePoint.position.X;
    float lx = lowestPoint.position.X;
    // A notch at the bottom of a screen that is also cut at the sides pulls the table in.
    if (_safeArea.Y > 0 && (_safeArea.X > 0 || _safeArea.Width < screen.X) && screen.Y > 0) {
        // An inset of 100 on a screen 2000 high leaves a factor of 0.95, so an X of 4 becomes 3.8.
        // Both ends are narrowed before mixing, and only in X.
        const float narrowing = 1 - _safeArea.Y / screen.Y;
        rx *= narrowing;
        lx *= narrowing;
    }
    const float d = referencePoint.refHeight - lowestPoint.refHeight;
    // Two placements for the same height define no line: the object stays where it is and
    // OnUpdated is not raised.
    if (std::abs(d) <= 0.000001f)
        return;
    // Deliberately unclamped values below 0 or above 1 continue the line past the saved
    // placements.
    const float t = (_screenHeight - lowestPoint.refHeight) / d;
    const auto mix = [t](float low, float high) { return low + (high - low) * t; };
    SetLocalPosition({lx + (rx - lx) * t, mix(lowestPoint.position.Y, referencePoint.position.Y),
                      mix(lowestPoint.position.Z, referencePoint.position.Z)});
    if (!positionsOnly)
        SetLocalScale({mix(lowestPoint.scale.X, referencePoint.scale.X),
                       mix(lowestPoint.scale.Y, referencePoint.scale.Y),
                       mix(lowestPoint.scale.Z, referencePoint.scale.Z)});
    // Raised after both position and scale are set, so a subscriber reads the finished placement.
    OnUpdated.Raise();
}

} // namespace Quadrel::Core
