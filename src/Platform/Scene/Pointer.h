#pragma once

#include "Platform/Scene/Geometry.h"
#include "Runtime/Object.h"

#include <cstdint>

namespace Platform {

class Node;

/// One gesture of the pointer, as its handlers see it. Positions are in screen pixels.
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

// A component receives a kind of pointer event by implementing its interface. An event goes to the first such
// component on the node that was hit or on one of its ancestors.

class IPointerDownHandler : public virtual Object
{
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler : public virtual Object
{
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler : public virtual Object
{
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPointerEnterHandler : public virtual Object
{
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual Object
{
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IBeginDragHandler : public virtual Object
{
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual Object
{
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler : public virtual Object
{
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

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
