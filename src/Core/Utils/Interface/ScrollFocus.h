#pragma once

namespace Quadrel::Core {

/// A point or size in a view's own units.
struct Vector2
{
    float X = 0;
    float Y = 0;

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

/// What focusing needs to know of a scroll view. The position is normalised per axis: 0 shows the left or bottom end
/// of the content, 1 the right or top end.
struct ScrollGeometry
{
    Vector2 NormalizedPosition;
    Vector2 ContentSize;
    Vector2 ContentScale{1, 1};
    Vector2 ViewportSize;
    bool Horizontal = true;
    bool Vertical = true;
};

/// The scroll position that centres a point of the content (measured from its bottom-left corner) in the viewport,
/// as far as the content allows. An axis that does not scroll, or whose content fits, keeps its position.
Vector2 CalculateFocusedScrollPosition(const ScrollGeometry& scroll, Vector2 focusPoint);

/// A smooth move of a scroll position to a target, eased out, taking 1 / speed seconds of real time.
class ScrollLerp
{
public:
    ScrollLerp(Vector2 start, Vector2 target, float speed) : _start(start), _target(target), _speed(speed) {}

    /// The position to show now. Call once a frame, then `Advance` by the frame's real duration.
    Vector2 Current() const;
    void Advance(float unscaledDeltaTime);
    bool IsDone() const { return _t >= 1; }

private:
    Vector2 _start;
    Vector2 _target;
    float _speed;
    float _t = 0;
};

} // namespace Quadrel::Core
