/*
 * Runs the snapping scrolls on one shared angle. Dragging changes the angle, PlaceAll turns it
 * into a position for each view and a rounded index, and releasing starts a routine that eases it
 * to the chosen index. The pager and the carousel differ in how they place views, bound the index
 * and limit a drag. Adding or removing views changes the angle step, so both end in Relayout.
 */
#include "Engine/Scrolls/ScrollViews.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quadrel::Engine {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
/// The first and last pages count as at rest within this many canvas units of the centre.
constexpr float RestBand = 0.01f;

int RoundHalfToEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// Items

Platform::Vector2 ScrollableView::Position() const
{
    return GetNode().Layout().AnchoredPosition;
}

void ScrollableView::SetPosition(Platform::Vector2 position)
{
    GetNode().SetAnchoredPosition(position);
}

Platform::Vector2 ScrollableView::Scale() const
{
    return GetNode().LocalScale().XY();
}

void ScrollableView::SetScale(Platform::Vector2 scale)
{
    GetNode().SetLocalScale({scale.X, scale.Y, 0});
}

void ScrollableView::SetHighlightEnabled(bool enabled)
{
    // The highlight is purely sibling order: last when on, first when off.
    enabled ? GetNode().SetAsLastSibling() : GetNode().SetAsFirstSibling();
}

// The common scroll

SnappingScrollView::SnappingScrollView(float radius, float rotateMultiplier, int preferredViewCount) :
    ScrollRadius(radius), RotateMultiplier(rotateMultiplier), _preferredViewCount(preferredViewCount)
{}

void SnappingScrollView::OnEnable()
{
    ScreenHandler::Instance().RegisterForResolution(*this);
}

void SnappingScrollView::OnDisable()
{
    if (_unsubscribed)
        return;
    if (ScreenHandler* handler = ScreenHandler::Existing())
        handler->UnregisterForResolution(*this);
}

void SnappingScrollView::AddView(ScrollableView& view)
{
    view.GetNode().MakeRect();
    // Duplicates are not checked here; TryAddView does that first.
    _sViews.emplace_back(&view);
    Relayout();
}

bool SnappingScrollView::TryAddView(ScrollableView& view)
{
    if (std::ranges::any_of(_sViews, [&](const auto& known) { return known.Get() == &view; }))
        return false;
    AddView(view);
    return true;
}

void SnappingScrollView::Relayout()
{
    const std::size_t count = _sViews.size();
    // Views share a full turn: four views are a quarter turn apart. Zero marks an empty list, and
    // the other methods test for it before dividing.
    _deltaAngle = count > 0 ? Tau / static_cast<float>(count) : 0;
    // The cosine at half a step, about 0.71 for four views. With a single view it is -1, so that
    // view counts as the front one at any angle.
    _highlightLimit = std::cos(_deltaAngle / 2);
    PlaceAll();
}

float SnappingScrollView::EffectiveRadius() const
{
    // Grows with the number of views, so the arc between neighbours stays the same. Radius 200
    // with a preferred count of 3 gives 400 for six views.
    return ScrollRadius * static_cast<float>(_sViews.size()) / static_cast<float>(_preferredViewCount);
}

void SnappingScrollView::PlaceAll()
{
    if (_deltaAngle == 0)
        return;
    for (std::size_t i = 0; i < _sViews.size(); ++i) {
        if (ScrollableView* view = _sViews[i].Get())
            Place(*view, InitialOffsetAngle() - _deltaAngle * static_cast<float>(i) + _angle);
        // Angle to index: with five views and an offset of one step (72 degrees), an angle of 150
        // degrees gives 222 / 72, which rounds to 3. Bounded then clamps it for the pager and
        // leaves it free for the carousel.
        const int index = Bounded(RoundHalfToEven((_angle + InitialOffsetAngle()) / _deltaAngle));
        if (index != _currentRoundIndex) {
            _currentRoundIndex = index;
            AnnounceIndex(index);
        }
    }
}

void SnappingScrollView::OnBeginDrag(const Platform::PointerEvent& event)
{
    // A running snap would keep pulling the angle away from the finger.
    StopSnap();
    _latestTouchX = event.Position.X;
}

void SnappingScrollView::OnDrag(const Platform::PointerEvent& event)
{
    const float dx = event.Position.X - _latestTouchX;
    // An ignored move leaves _latestTouchX alone, so the next distance is still measured from the
    // last accepted touch.
    if (IgnoresDrag(dx) || _screenWidth <= 0 || _sViews.empty())
        return;
    // Dividing by the screen width makes a drag count the same at any resolution. With multiplier
    // 1500, radius 720 and width 1000, 100 pixels turn 0.21 radians, which moves a page by 150
    // units.
    const float a = RotateMultiplier * dx / EffectiveRadius() / _screenWidth;
    _angle -= a;
    const float frame = Runtime::MainLoop::DeltaTime();
    // Positive while the angle falls, which is why OnEndDrag subtracts it.
    _angularVelocity = frame > 0 ? a / frame : 0;
    _latestTouchX = event.Position.X;
    PlaceAll();
}

void SnappingScrollView::OnEndDrag(const Platform::PointerEvent&)
{
    if (_deltaAngle == 0)
        return;
    const float frame = Runtime::MainLoop::DeltaTime();
    const int projected =
        RoundHalfToEven((InitialOffsetAngle() + _angle - VelocityMultiplier * _angularVelocity * frame) / _deltaAngle);
    // If the projected index is already the current one, the view settles there; otherwise
    // DragTarget limits the jump.
    MoveToIndex(projected == _currentRoundIndex ? projected : DragTarget(projected));
}

void SnappingScrollView::MoveToIndex(int index)
{
    // On an inactive node no snap starts and the angle stays put.
    if (!GetNode().ActiveInHierarchy() || _deltaAngle == 0)
        return;
    // Two snaps at once would both write the angle.
    StopSnap();
    _snapRoutine = StartRoutine(Snap(_deltaAngle * static_cast<float>(index) - InitialOffsetAngle()));
}

void SnappingScrollView::StopSnapRoutineIfExist()
{
    StopSnap();
}

void SnappingScrollView::StopSnap()
{
    StopRoutine(_snapRoutine);
    _snapRoutine = {};
}

Platform::Routine SnappingScrollView::Snap(float target)
{
    for (;;) {
        // The share of the remaining distance covered in this frame. The cap at 1 keeps a long
        // frame from overshooting; with a share of 0.25, a distance of 0.8 shrinks to 0.6, then
        // 0.45.
        const float t = std::clamp(Runtime::MainLoop::DeltaTime() * SnapMultiplier, 0.f, 1.f);
        _angle += (target - _angle) * t;
        if (std::abs(_angle - target) <= SnapTolerance)
            break;
        PlaceAll();
        co_await Platform::Wait::Frame{};
    }
    // Easing alone only gets close, so the last step lands exactly on the target.
    _angle = target;
    PlaceAll();
    // Cleared before OnSnapEnded, so that a new snap started from there keeps its own handle.
    _snapRoutine = {};
    OnSnapEnded();
}

// The pager

void HorizontalScrollView::Place(ScrollableView& view, float theta)
{
    view.SetPosition({-EffectiveRadius() * theta, 0});
}

int HorizontalScrollView::Bounded(int index) const
{
    return std::clamp(index, 0, std::max(0, static_cast<int>(_sViews.size()) - 1));
}

void HorizontalScrollView::AnnounceIndex(int index)
{
    _draggedIndex = true;
    OnIndexChanged.Raise(index);
}

void HorizontalScrollView::OnBeginDrag(const Platform::PointerEvent& event)
{
    SnappingScrollView::OnBeginDrag(event);
    // Taken after the base class has stopped the snap, so it is the page showing when the finger
    // went down.
    _targetIndex = _currentRoundIndex;
}

bool HorizontalScrollView::IgnoresDrag(float dx) const
{
    const auto atRest = [this](std::size_t i) {
        const ScrollableView* view = _sViews[i].Get();
        return view && std::abs(view->GetNode().LocalPosition().X) < RestBand;
    };
    const int last = static_cast<int>(_sViews.size()) - 1;
    if (_sViews.empty() || _draggedIndex)
        return false;
    // Covers pulling right on the first page and left on the last, where no page would follow.
    return (_currentRoundIndex == 0 && dx > 0 && atRest(0)) ||
           (dx < 0 && _currentRoundIndex == last && atRest(static_cast<std::size_t>(last)));
}

void HorizontalScrollView::OnEndDrag(const Platform::PointerEvent& event)
{
    // Cleared before the base class starts the snap, whose own index changes can set it again.
    _draggedIndex = false;
    SnappingScrollView::OnEndDrag(event);
}

int HorizontalScrollView::DragTarget(int projected) const
{
    const int step = projected > _targetIndex ? 1 : (projected < _targetIndex ? -1 : 0);
    return Bounded(_targetIndex + step);
}

// The carousel

void RadialScrollView::Place(ScrollableView& view, float theta)
{
    const float cosine = std::cos(theta);
    view.SetPosition({-EffectiveRadius() * std::sin(theta), 0});
    const float scale = MinScale + (cosine + 1) / 2 * (MaxScale - MinScale);
    view.SetScale({scale, scale});
    // Between the limit and zero the sibling order is left as it was; items past the side go to
    // the back.
    if (cosine >= _highlightLimit) {
        _frontView = &view;
        view.SetHighlightEnabled(true);
    } else if (cosine < 0) {
        view.SetHighlightEnabled(false);
    }
}

int RadialScrollView::DragTarget(int projected) const
{
    // One item either way from the current index, with no wrapping: from 0, a projection of -3
    // gives -1.
    return std::clamp(projected, _currentRoundIndex - 1, _currentRoundIndex + 1);
}

void RadialScrollView::RemoveView(ScrollableView& view)
{
    std::erase_if(_sViews, [&](const auto& known) { return !known || known.Get() == &view; });
    Relayout();
}

void RadialScrollView::Next()
{
    // MoveToIndex returns early on an inactive node, so the running snap is stopped here first.
    StopSnap();
    MoveToIndex(_currentRoundIndex - 1);
}

void RadialScrollView::Previous()
{
    StopSnap();
    MoveToIndex(_currentRoundIndex + 1);
}

void RadialScrollView::MoveToIndexWithNoAnimation(int index)
{
    StopSnap();
    // Sets the angle without a snap, so OnSnapEnded is not called; PlaceAll still announces a
    // changed index.
    _angle = _deltaAngle * static_cast<float>(index) - InitialOffsetAngle();
    PlaceAll();
}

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
    const float aspect = std::clamp(screen.X / screen.Y, MinClampValue, MaxClampValue);
    // Zero at the reference aspect, where the scales are 0.7 and 1. Both limits drop by the same
    // amount, so their difference stays 0.3.
    const float d = (aspect - ReferenceAspect) * DiffMultiplier;
    carousel->MinScale = 0.7f - d;
    carousel->MaxScale = 1.0f - d;
}

} // namespace Quadrel::Engine
