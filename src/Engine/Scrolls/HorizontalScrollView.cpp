/*
 * Lays pages out in a straight line and limits how far a drag can turn them. The base class
 * handles the angle and the snapping and calls these overrides to place pages, bound the index and
 * choose a target. A drag records its starting page first, and DragTarget steps from that page
 * when the drag ends.
 */
#include "Engine/Scrolls/HorizontalScrollView.h"

#include "Engine/Scrolls/ScrollableView.h"
#include "Engine/Scrolls/SnappingScrollView.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quadrel::Engine {
namespace {

/// The first and last pages count as at rest within this many canvas units of the centre.
constexpr float RestBand = 0.01f;

} // namespace

void HorizontalScrollView::Place(ScrollableView& view, float theta)
{
    view.SetPosition({-EffectiveRadius() * theta, 0});
}

int HorizontalScrollView::Bounded(int index) const
{
    // The inner maximum keeps the upper bound at 0 for an empty list, as clamp needs ordered
    // bounds.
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
    _targetIndex = _currentRoundIndex;
}

bool HorizontalScrollView::IgnoresDrag(float dx) const
{
    const auto atRest = [this](std::size_t i) {
        const ScrollableView* view = _sViews[i].Get();
        return view && std::abs(view->GetNode().LocalPosition().X) < RestBand;
    };
    const int last = static_cast<int>(_sViews.size()) - 1;
    // Once the index has changed, nothing is ignored until the drag ends. The empty test also
    // guards the unchecked access in atRest.
    if (_sViews.empty() || _draggedIndex)
        return false;
    return (_currentRoundIndex == 0 && dx > 0 && atRest(0)) ||
           (dx < 0 && _currentRoundIndex == last && atRest(static_cast<std::size_t>(last)));
}

void HorizontalScrollView::OnEndDrag(const Platform::PointerEvent& event)
{
    _draggedIndex = false;
    SnappingScrollView::OnEndDrag(event);
}

int HorizontalScrollView::DragTarget(int projected) const
{
    // One page at most from where the drag began: starting at 2, a projection of 5 gives 3.
    const int step = projected > _targetIndex ? 1 : (projected < _targetIndex ? -1 : 0);
    return Bounded(_targetIndex + step);
}

} // namespace Quadrel::Engine
