/*
 * Declares the choices for fitting a canvas element to the safe area and the component that
 * applies them. The two axes are set separately, and the resolution and safe area callbacks feed
 * one private fitting step.
 */
#pragma once

#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenResolutionListener.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Enum.h"

namespace Quadrel::Engine {

// Snap puts anchors on the inset, Push shifts both anchors, Enlarge moves one anchor outwards, and
// Extend also runs the free side to the screen's edge.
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
    // Read at each fit, so a change shows at the next safe area callback. Extend on both sides is
    // replaced by Snap during the fit.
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

    // The anchors found in Awake, from which each fit starts.
    Platform::Vector2 _defaultAnchorMin{};
    Platform::Vector2 _defaultAnchorMax{};
    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _unsubscribed = false;
};

} // namespace Quadrel::Engine
