/*
 * Places items on a circle seen from its edge: the sine gives the sideways position and the cosine
 * the depth, which sets scale and sibling order. Moves by index go through the base class's snap,
 * or set the angle directly.
 */
#include "Engine/Scrolls/RadialScrollView.h"

#include "Engine/Scrolls/ScrollableView.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quadrel::Engine {
// The carousel

void RadialScrollView::Place(ScrollableView& view, float theta)
{
    const float cosine = std::cos(theta);
    view.SetPosition({-EffectiveRadius() * std::sin(theta), 0});
    // Maps the cosine from -1..1 to the scale range: with limits 0.5 and 1, an item at the side
    // gets 0.75.
    const float scale = MinScale + (cosine + 1) / 2 * (MaxScale - MinScale);
    view.SetScale({scale, scale});
    if (cosine >= _highlightLimit) {
        _frontView = &view;
        view.SetHighlightEnabled(true);
    } else if (cosine < 0) {
        view.SetHighlightEnabled(false);
    }
}

int RadialScrollView::DragTarget(int projected) const
{
    return std::clamp(projected, _currentRoundIndex - 1, _currentRoundIndex + 1);
}

void RadialScrollView::RemoveView(ScrollableView& view)
{
    std::erase_if(_sViews, [&](const auto& known) { return !known || known.Get() == &view; });
    Relayout();
}

void RadialScrollView::Next()
{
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
    // The inverse of the index formula in PlaceAll, so the rounded index comes out as the one
    // asked for.
    _angle = _deltaAngle * static_cast<float>(index) - InitialOffsetAngle();
    PlaceAll();
}

} // namespace Quadrel::Engine
