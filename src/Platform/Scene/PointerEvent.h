#pragma once

#include "Platform/Scene/Vector2.h"
#include "Runtime/Handle.h"

namespace Platform {

class Node;

/// One gesture of the pointer, as its handlers see it. Positions are in screen pixels.
///
/// A component receives a kind of pointer event by implementing its interface (`IPointerDownHandler` and the
/// others). An event goes to the first such component on the node that was hit or on one of its ancestors.
struct PointerEvent
{
    Vector2 Position;
    Vector2 PressPosition;
    /// Movement since the previous event.
    Vector2 Delta;
    /// The node that received the press, then the drag; null once it is gone.
    Handle<Node> Pressed;
    /// The topmost node under the pointer, or null.
    Handle<Node> Hovered;
    bool Dragging = false;
};

} // namespace Platform
