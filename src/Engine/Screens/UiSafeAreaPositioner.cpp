/*
 * Turns the safe area into anchor fractions for a canvas element. Awake saves the element's own
 * anchors, and Fit starts from those each time, so repeated screen changes do not add up.
 * Registering calls back at once, so Awake has to run before OnEnable, and the resolution has to
 * be registered before the safe area that is divided by it.
 */
#include "Engine/Screens/UiSafeAreaPositioner.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Engine {

void UiSafeAreaPositioner::Awake()
{
    Platform::Node& node = GetNode();
    node.MakeRect();
    _defaultAnchorMin = node.Layout().AnchorMin;
    _defaultAnchorMax = node.Layout().AnchorMax;
}

void UiSafeAreaPositioner::OnEnable()
{
    ScreenHandler& handler = ScreenHandler::Instance();
    handler.RegisterForResolution(*this);
    handler.RegisterForSafeArea(*this);
}

void UiSafeAreaPositioner::OnDisable()
{
    if (_unsubscribed)
        return;
    // Existing is used instead of Instance, so that disabling during teardown does not create a
    // new handler.
    if (ScreenHandler* handler = ScreenHandler::Existing()) {
        handler->UnregisterForResolution(*this);
        handler->UnregisterForSafeArea(*this);
    }
}

void UiSafeAreaPositioner::OnScreenResolutionChanged(int width, int height)
{
    _screenWidth = width;
    _screenHeight = height;
}

void UiSafeAreaPositioner::OnSafeAreaChanged(Platform::Rect safeArea)
{
    Fit(safeArea);
}

void UiSafeAreaPositioner::Fit(Platform::Rect area)
{
    // Without a screen size there is nothing to divide by; the anchors stay as they are.
    if (_screenWidth <= 0 || _screenHeight <= 0)
        return;
    const float width = static_cast<float>(_screenWidth);
    const float height = static_cast<float>(_screenHeight);
    Platform::Vector2 min = _defaultAnchorMin;
    Platform::Vector2 max = _defaultAnchorMax;
    // The insets are fractions of the screen. A width of 2000 with an area from 100 to 1900 gives
    // 0.05 on the left and 0.05 on the right.
    const float left = area.X / width;
    const float right = (width - area.Width - area.X) / width;
    const float bottom = area.Y / height;
    const float top = (height - area.Height - area.Y) / height;
    // The two-sided setting turns on both flags, since each test rules out just the opposite side.
    const bool leftSide = HorizontalSide != HorizontalConstraint::Right;
    const bool rightSide = HorizontalSide != HorizontalConstraint::Left;
    const bool upSide = VerticalSide != VerticalConstraint::Down;
    const bool downSide = VerticalSide != VerticalConstraint::Up;

    switch (HorizontalConstraintType) {
    case Constraint::None: break;
    case Constraint::Snap:
        // The one-sided snaps are kept as they were first laid out: twice the left inset, and the width alone.
        if (HorizontalSide == HorizontalConstraint::LeftAndRight) {
            min.X = left;
            max.X = (area.X + area.Width) / width;
        } else if (HorizontalSide == HorizontalConstraint::Left) {
            min.X = 2 * left;
        } else {
            max.X = area.Width / width;
        }
        break;
    // The edge opposite the named side moves outwards: with a left inset of 0.05, anchors 0 to 0.5
    // become 0 to 0.55.
    case Constraint::Enlarge:
        if (leftSide)
            max.X += left;
        if (rightSide)
            min.X -= right;
        break;
    // Both anchors shift together, which keeps the element's size. With both sides chosen, equal
    // insets cancel out.
    case Constraint::Push:
        if (leftSide) {
            min.X += left;
            max.X += left;
        }
        if (rightSide) {
            min.X -= right;
            max.X -= right;
        }
        break;
    case Constraint::Extend:
        if (HorizontalSide == HorizontalConstraint::LeftAndRight) {
            // Extending to both sides equals snapping to both, so the setting itself is changed
            // and stays changed. The nested call cannot recurse on this axis again, and the return
            // keeps the unadjusted anchors here from overwriting its result.
            HorizontalConstraintType = Constraint::Snap;
            Fit(area);
            return;
        }
        if (HorizontalSide == HorizontalConstraint::Left) {
            // One-sided: the named side stops at its inset and the other runs to the screen's
            // edge.
            min.X = left;
            max.X = 1;
        } else {
            max.X = (area.X + area.Width) / width;
            min.X = 0;
        }
        break;
    }

    switch (VerticalConstraintType) {
    case Constraint::None: break;
    case Constraint::Snap:
        if (downSide)
            min.Y = bottom;
        if (upSide)
            max.Y = (area.Y + area.Height) / height;
        break;
    case Constraint::Enlarge:
        if (upSide)
            min.Y -= top;
        if (downSide)
            max.Y += bottom;
        break;
    case Constraint::Push:
        if (upSide) {
            min.Y -= top;
            max.Y -= top;
        }
        if (downSide) {
            min.Y += bottom;
            max.Y += bottom;
        }
        break;
    case Constraint::Extend:
        if (VerticalSide == VerticalConstraint::UpAndDown) {
            // The nested call starts again from the saved anchors, so the horizontal adjustment is
            // not applied twice.
            VerticalConstraintType = Constraint::Snap;
            Fit(area);
            return;
        }
        if (VerticalSide == VerticalConstraint::Down) {
            min.Y = bottom;
            max.Y = 1;
        } else {
            max.Y = (area.Y + area.Height) / height;
            min.Y = 0;
        }
        break;
    }
    GetNode().SetAnchors(min, max);
}

} // namespace Quadrel::Engine
