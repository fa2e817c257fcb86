/*
 * Holds four independent components: one fits a rectangle to an aspect ratio, one shifts the game
 * area to the middle of the safe area, one raises a view's sorting for a while and one reports
 * idleness. The first two recompute from stored values when an input changes, and return early
 * until those values are usable. The last two use routines to carry work over later frames.
 */
#include "Engine/UI/LayoutFitters.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Engine {

// Aspect fitting

void OptimizedAspectFitter::Change(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    Fit();
}

void OptimizedAspectFitter::SetWidthRange(Platform::Vector2 value)
{
    if (_widthRange == value)
        return;
    _widthRange = value;
    Fit();
}

void OptimizedAspectFitter::SetSmallerIsBetter(bool value)
{
    if (_smallerIsBetter == value)
        return;
    _smallerIsBetter = value;
    Fit();
}

Platform::Vector2 OptimizedAspectFitter::GetParentSize() const
{
    const Platform::Node* parent = GetNode().Parent();
    return parent && parent->IsRect() ? parent->Size() : Platform::Vector2{};
}

bool OptimizedAspectFitter::IsValid() const
{
    // A canvas is laid out by the screen, not by a parent.
    return !GetNode().Get<Platform::Canvas>();
}

void OptimizedAspectFitter::Start()
{
    if (!IsValid())
        SetEnabled(false);
}

void OptimizedAspectFitter::Fit()
{
    // NaN needs its own test because it compares unequal to everything, 0 included; a zero ratio
    // would be a divisor below.
    if (_fitting || !IsActiveAndEnabled() || !GetNode().Parent() || !IsValid() || std::isnan(_aspectRatio) ||
        _aspectRatio == 0)
        return;
    _fitting = true; // setting the size reports a size change
    const Platform::Vector2 parent = GetParentSize();
    const float a = parent.X * _horizontalCoverage;
    // The width that the allowed height permits. For a 1000 by 500 parent, full coverage and a
    // ratio of 1.5, a is 1000 and b is 750: the smaller gives 750 by 500, the larger 1000 by about
    // 667, taller than the parent.
    const float b = parent.Y * _verticalCoverage * _aspectRatio;
    const float width = std::clamp(_smallerIsBetter ? std::min(a, b) : std::max(a, b),
                                   std::min(_widthRange.X, _widthRange.Y), std::max(_widthRange.X, _widthRange.Y));
    Platform::Node& node = GetNode();
    node.MakeRect();
    node.SetAnchors(node.Layout().AnchorMin, node.Layout().AnchorMin);
    node.SetSizeDelta({width, width / _aspectRatio});
    node.SetAnchoredPosition({0, 0});
    _fitting = false;
}

// The game area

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
    // Existing can give null, unlike the reference from Instance in OnEnable, and then there is
    // nothing to unregister from.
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
    // The size and the safe area come separately, so the first to arrive stops here and the second
    // places the node. The camera's size is also a divisor below.
    if (_safeArea == Platform::Rect{} || _screenWidth == 0 || _screenHeight == 0 || screen.X <= 0 || screen.Y <= 0)
        return;
    const Platform::Rect& safe = _safeArea;
    Platform::Node& node = GetNode();
    // Half the difference between the left and right insets, scaled from the camera's screen size
    // to the reported one. With a camera 1000 wide, insets of 100 and 0 and a reported width of
    // 10, x is 10 * 100 * 0.5 / 1000 = 0.5.
    const float x = _screenWidth * (safe.X - (screen.X - (safe.X + safe.Width))) * 0.5f / screen.X;
    const float y = _screenHeight * (safe.Y - (screen.Y - (safe.Y + safe.Height))) * 0.5f / screen.Y;
    node.SetLocalPosition({x, y, node.LocalPosition().Z});
}

// Lifting a view

void SortingOverridableView::SetSortingLayer(const std::string& layer, int order)
{
    // Parsed before anything changes, so an unknown name leaves the decorations, the sorting and
    // the flag as they were.
    const auto sortingLayer = ParseEnum<Platform::SortingLayer>(layer);
    if (!sortingLayer)
        return;
    for (const auto& image : _extraImages)
        if (image)
            image->setVisible(true);
    GetNode().SetSorting(Platform::Sorting{*sortingLayer, order});
    _lifted = true;
}

// Hides the decorations at once and leaves the sorting to Unlift; IsLifted stays true until that
// routine has passed both its waits.
void SortingOverridableView::ResetSorting()
{
    if (!_lifted)
        return;
    for (const auto& image : _extraImages)
        if (image)
            image->setVisible(false);
    StartRoutine(Unlift());
}

Platform::Routine SortingOverridableView::Unlift()
{
    // Input first, then the drawing, a frame apart, so that no press lands on a view half put back.
    co_await Platform::Wait::Frame{};
    GetNode().SetSorting(std::nullopt);
    co_await Platform::Wait::Frame{};
    _lifted = false;
    // Comes last, so that no member is touched after the component is removed.
    GetNode().Remove(*this);
}

// Idleness

void IdleUiHandler::OnEnable()
{
    Runtime::Console::Log("[IdleUiHandler] enabled");
    StartCountdown();
}

void IdleUiHandler::OnDisable()
{
    Runtime::Console::Log("[IdleUiHandler] disabled");
    StopCountdown();
}

void IdleUiHandler::Update()
{
    if (Platform::Scene::Current().Pointer().WasPressedThisFrame()) {
        Runtime::Console::Log("[IdleUiHandler] OnTouchEvent");
        StartCountdown();
    }
}

void IdleUiHandler::OnFocus(bool focused)
{
    Runtime::Console::Log(focused ? "[IdleUiHandler] has focus" : "[IdleUiHandler] lost focus");
    focused ? StartCountdown() : StopCountdown();
}

void IdleUiHandler::StartCountdown()
{
    // Cancelling first keeps at most one wait alive, so one quiet spell cannot raise OnIdle twice.
    StopCountdown();
    if (GetNode().ActiveInHierarchy())
        _countdown = StartRoutine(Countdown());
}

void IdleUiHandler::StopCountdown()
{
    StopRoutine(_countdown);
    _countdown = {};
}

Platform::Routine IdleUiHandler::Countdown()
{
    // One wait rather than a look every frame: the screen stays still meanwhile.
    co_await Platform::Wait::Seconds{IdleTimeThreshold};
    Runtime::Console::Log("[IdleUiHandler] onIdle");
    OnIdle.Raise();
}

} // namespace Quadrel::Engine
