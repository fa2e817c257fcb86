#pragma once

#include "Engine/Screens/ScreenListeners.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Enum.h"

namespace Quadrel::Engine {

enum class Constraint { None = 0, Snap = 1, Push = 2, Enlarge = 3, Extend = 4 };
QUADREL_ENUM(Constraint, None, Snap, Push, Enlarge, Extend)
enum class HorizontalConstraint { Left = 0, Right = 1, LeftAndRight = 2 };
QUADREL_ENUM(HorizontalConstraint, Left, Right, LeftAndRight)
enum class VerticalConstraint { Up = 0, Down = 1, UpAndDown = 2 };
QUADREL_ENUM(VerticalConstraint, Up, Down, UpAndDown)

/// Keeps an element of a canvas clear of the screen's unsafe edges by moving its anchors, as fractions of the
/// screen. Registered with the screen handler while enabled.
class UiSafeAreaPositioner final : public Platform::Component,
                                   public IScreenResolutionListener,
                                   public ISafeAreaListener
{
public:
    Constraint HorizontalConstraintType = Constraint::Snap;
    HorizontalConstraint HorizontalSide = HorizontalConstraint::LeftAndRight;
    Constraint VerticalConstraintType = Constraint::Snap;
    VerticalConstraint VerticalSide = VerticalConstraint::UpAndDown;

    void OnScreenResolutionChanged(int width, int height) override;
    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(Platform::Rect safeArea);

    Platform::Vector2 _defaultAnchorMin{};
    Platform::Vector2 _defaultAnchorMax{};
    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _unsubscribed = false;
};

/// How a world sprite's art fills its size: scaled whole, or stretched by its borders or repeated to any size.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
QUADREL_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// Sizes a sliced or tiled world sprite (on the same node) to cover the whole screen in world units, at every change
/// of the screen. A simple sprite is left alone. Registered with the screen handler while enabled.
class SpriteSizer final : public Platform::Component, public IScreenResolutionListener, public IScreenPtoUListener
{
public:
    /// The mode is known from the start: the handler tells the current screen as soon as the sizer registers.
    explicit SpriteSizer(SpriteDrawMode drawMode = SpriteDrawMode::Sliced) : _drawMode(drawMode) {}

    void OnScreenResolutionChanged(int width, int height) override;
    void OnScreenPixelToUnitRatioChanged(float ratio) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteDrawMode _drawMode;
    Platform::Vector2 _screenResolution{};
    bool _unsubscribed = false;
};

/// Moves the pivots of the two fortune-wheel buttons along a curve of the screen's aspect, one frame after each
/// change, so that they hug the screen's edge on wide screens.
class FortuneWheelButtonPositioner final : public Platform::Component,
                                           public IScreenSizeListener,
                                           public ISafeAreaListener
{
public:
    FortuneWheelButtonPositioner(Platform::Node& fortuneWheelButton, Platform::Node& superWheelButton);

    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _isUnsubscribed = true; }

    /// The pivot x for a screen of aspect `ratio`.
    static float PivotFor(float ratio);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    Platform::Routine Adjust();

    Handle<Platform::Node> _fortuneWheelButton;
    Handle<Platform::Node> _superWheelButton;
    Platform::RoutineHandle _adjustment;
    bool _isUnsubscribed = false;
};

} // namespace Quadrel::Engine
