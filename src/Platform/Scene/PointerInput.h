#pragma once

#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Platform {

class Node;

/// Routes the one pointer to the scene. The host reports presses, moves and releases in screen pixels (y-up).
///
/// A press goes to the topmost hit; the node that takes it keeps the moves and the release wherever the pointer goes,
/// whatever becomes of its layer, order or place in the tree meanwhile. A drag begins once the pointer has moved
/// `DragThresholdPixels` from the press; if another node than the pressed one handles drags, it takes the gesture
/// over, the pressed one gets its release at once and no click follows. A click needs the press and the release on
/// the same handler. Every handler call is guarded.
class PointerInput
{
public:
    static constexpr float DragThresholdPixels = 10;

    /// Where a press goes: the topmost hit, and the node whose down or click handler (its own or an ancestor's)
    /// takes it; either may be null.
    struct Route
    {
        Node* Hit = nullptr;
        Node* Taker = nullptr;
    };
    /// Where a press at that point would go now, without pressing.
    static Route RouteOf(Vector2 screen);
    /// Where a press that hits `hit` goes.
    static Route RouteOf(Node* hit);

    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    /// Ends a gesture that the host lost (the window lost the pointer), without a click.
    void Cancel();

    bool IsHeld() const { return _held; }
    /// A press arrived since the end of the previous frame.
    bool WasPressedThisFrame() const;
    Vector2 Position() const { return _event.Position; }

private:
    void UpdateHover(Node* hit);

    PointerEvent _event;
    Handle<Node> _press;
    Handle<Node> _drag;
    bool _held = false;
    bool _clickable = false;
    std::int64_t _pressFrame = -1;
};

} // namespace Platform
