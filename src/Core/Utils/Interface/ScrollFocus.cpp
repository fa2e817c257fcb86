/*
 * Works out where a scroll view must stand to centre a point, each axis on its own, and eases a
 * position towards a target over time.
 */
#include "Core/Utils/Interface/ScrollFocus.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

float FocusAxis(float current, float point, float contentSize, float scale, float viewportSize)
{
    const float scaled = contentSize * scale;
    // Content that fits has nothing to scroll, and leaving here also keeps the divisor below above
    // zero.
    if (viewportSize >= scaled)
        return current;
    // With content 1000, scale 1 and viewport 200, point 500 gives (500 - 100) / 800 = 0.5, while
    // point 50 gives a negative value, clamped to 0.
    return std::clamp((point * scale - viewportSize / 2) / (scaled - viewportSize), 0.0F, 1.0F);
}

} // namespace

Vector2 CalculateFocusedScrollPosition(const ScrollGeometry& scroll, Vector2 focusPoint)
{
    auto position = scroll.NormalizedPosition;
    if (scroll.Horizontal)
        position.X =
            FocusAxis(position.X, focusPoint.X, scroll.ContentSize.X, scroll.ContentScale.X, scroll.ViewportSize.X);
    if (scroll.Vertical)
        position.Y =
            FocusAxis(position.Y, focusPoint.Y, scroll.ContentSize.Y, scroll.ContentScale.Y, scroll.ViewportSize.Y);
    return position;
}

Vector2 ScrollLerp::Current() const
{
    // `_t` can overshoot 1, where the curve would turn back: 1.5 would give 0.75.
    if (IsDone())
        return _target;
    const float eased = 1 - (1 - _t) * (1 - _t);
    return {_start.X + (_target.X - _start.X) * eased, _start.Y + (_target.Y - _start.Y) * eased};
}

void ScrollLerp::Advance(float unscaledDeltaTime)
{
    _t += _speed * unscaledDeltaTime;
}

} // namespace Quadrel::Core
