#pragma once

#include "Core/View/Concrete/ObjectView.h"
#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

/// A placement of a table object authored for one height of the safe area.
struct ScreenPoint
{
    float refHeight = 0;
    Platform::Vector3 position{};
    Platform::Vector3 scale{1, 1, 1};
};

/// Places a table object between two authored placements by the world height of the safe area, and beyond them, so
/// that the table fills tall and wide screens alike.
class ObjectPositioner final : public ObjectView, public Engine::IScreenSizeListener, public Engine::ISafeAreaListener
{
public:
    ScreenPoint referencePoint;
    ScreenPoint lowestPoint;
    bool referenceSaved = false;
    bool lowestSaved = false;
    /// For an object that sizes itself: only its position follows the height, its scale is left alone.
    bool positionsOnly = false;
    Event<> OnUpdated;

    /// Takes both placements as saved and puts the object where they place it for the current height.
    void Place(ScreenPoint reference, ScreenPoint lowest);
    /// Where the placements put the object for a safe area of that world height.
    Platform::Vector3 PositionFor(float height) const;

    /// Authoring: record the current placement for the current safe-area height.
    void SaveReference();
    void SaveLowest();

    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ScreenPoint Current() const;
    void UpdatePlacement();

    float _screenHeight = 0;
    float _screenWidth = 0;
    Platform::Rect _safeArea{};
    bool _unsubscribed = false;
};

} // namespace Quadrel::Core
