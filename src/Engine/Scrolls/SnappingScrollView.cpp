/*
 * Keeps one angle in radians for all the items and derives each item's place and the current index
 * from it. Adding an item recomputes the step between items. A drag shifts the angle, and its end
 * starts a routine that eases it to a whole step. PlaceAll runs after these changes and announces
 * a new index.
 */
#include "Engine/Scrolls/SnappingScrollView.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Scrolls/ScrollableView.h"
#include "Platform/Scene/Node.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quadrel::Engine {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

int RoundHalfToEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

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
    _deltaAngle = count > 0 ? Tau / static_cast<float>(count) : 0;
    _highlightLimit = std::cos(_deltaAngle / 2);
    PlaceAll();
}

float SnappingScrollView::EffectiveRadius() const
{
    // Grows with the item count while the step shrinks with it, so a drag of a given length passes
    // equally many items however many there are.
    return ScrollRadius * static_cast<float>(_sViews.size()) / static_cast<float>(_preferredViewCount);
}

void SnappingScrollView::PlaceAll()
{
    if (_deltaAngle == 0)
        return;
    for (std::size_t i = 0; i < _sViews.size(); ++i) {
        if (ScrollableView* view = _sViews[i].Get())
            Place(*view, InitialOffsetAngle() - _deltaAngle * static_cast<float>(i) + _angle);
        const int index = Bounded(RoundHalfToEven((_angle + InitialOffsetAngle()) / _deltaAngle));
        if (index != _currentRoundIndex) {
            // Stored before it is announced, so a handler that asks for CurrentIndex gets the new
            // one.
            _currentRoundIndex = index;
            AnnounceIndex(index);
        }
    }
}

void SnappingScrollView::OnBeginDrag(const Platform::PointerEvent& event)
{
    StopSnap();
    _latestTouchX = event.Position.X;
}

void SnappingScrollView::OnDrag(const Platform::PointerEvent& event)
{
    const float dx = event.Position.X - _latestTouchX;
    if (IgnoresDrag(dx) || _screenWidth <= 0 || _sViews.empty())
        return;
    const float a = RotateMultiplier * dx / EffectiveRadius() / _screenWidth;
    _angle -= a;
    const float frame = Runtime::MainLoop::DeltaTime();
    _angularVelocity = frame > 0 ? a / frame : 0;
    _latestTouchX = event.Position.X;
    PlaceAll();
}

void SnappingScrollView::OnEndDrag(const Platform::PointerEvent&)
{
    if (_deltaAngle == 0)
        return;
    const float frame = Runtime::MainLoop::DeltaTime();
    // The velocity has the opposite sign to the angle's change, hence the subtraction. With equal
    // frame times, a last move of 0.1 and a multiplier of 2 project the angle 0.2 further on.
    const int projected =
        RoundHalfToEven((InitialOffsetAngle() + _angle - VelocityMultiplier * _angularVelocity * frame) / _deltaAngle);
    MoveToIndex(projected == _currentRoundIndex ? projected : DragTarget(projected));
}

void SnappingScrollView::MoveToIndex(int index)
{
    if (!GetNode().ActiveInHierarchy() || _deltaAngle == 0)
        return;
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
        // At 0.02 s a frame and a multiplier of 10, a frame covers a fifth of the remaining way.
        // The clamp keeps a long frame from overshooting.
        const float t = std::clamp(Runtime::MainLoop::DeltaTime() * SnapMultiplier, 0.f, 1.f);
        _angle += (target - _angle) * t;
        if (std::abs(_angle - target) <= SnapTolerance)
            break;
        PlaceAll();
        co_await Platform::Wait::Frame{};
    }
    _angle = target;
    PlaceAll();
    // Cleared before OnSnapEnded, whose handlers may start another snap: clearing afterwards would
    // drop the new routine's handle.
    _snapRoutine = {};
    OnSnapEnded();
}

} // namespace Quadrel::Engine
