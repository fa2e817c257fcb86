/*
 * Turns raw presses, moves and releases into handler calls on scene nodes. `Press` hit-tests the
 * scene and stores the node that takes the press and the nearest one that handles drags; `Move`
 * and `Release` work from those two handles, and use new hits only for hover and the click test.
 * One event object is updated in place before the calls, so the order in which its fields are set
 * decides what handlers see.
 */
#include "Platform/Scene/PointerInput.h"

#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/IPointerEnterHandler.h"
#include "Platform/Scene/IPointerExitHandler.h"
#include "Platform/Scene/IPointerUpHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Platform {
namespace {

/// The first live handler of kind `I` on `node` or its ancestors, kept alive for the call.
template <class I> std::pair<Node*, std::shared_ptr<I>> FindHandler(Node* node)
{
    // The nearest node wins, then component order within it. An inactive component is passed over,
    // so the search can go on to an ancestor.
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsActiveAndEnabled())
                if (auto handler = As<I>(component))
                    return {node, std::move(handler)};
    return {nullptr, nullptr};
}

template <class I, class Method> Node* Send(Node* node, Method method, const PointerEvent& event)
{
    const auto [target, handler] = FindHandler<I>(node);
    if (handler)
        Guarded([&] { ((*handler).*method)(event); });
    return target;
}

/// Sends straight to `node`'s own handler, without looking further up.
template <class I, class Method> void SendTo(const Handle<Node>& node, Method method, const PointerEvent& event)
{
    // A node that has gone or been destroyed since the handle was stored gets no call; the pin
    // keeps it alive while its handler runs.
    if (const auto pinned = node.Lock(); pinned && !pinned->IsDestroyed())
        Send<I>(pinned.get(), method, event);
}

} // namespace

PointerInput::Route PointerInput::RouteOf(Vector2 screen)
{
    return RouteOf(Scene::Current().HitTest(screen));
}

PointerInput::Route PointerInput::RouteOf(Node* hit)
{
    // A down handler anywhere up the chain beats a nearer click handler: a click-only button
    // inside a panel with a down handler leaves the press to the panel.
    Node* taker = FindHandler<IPointerDownHandler>(hit).first;
    return {hit, taker ? taker : FindHandler<IPointerClickHandler>(hit).first};
}

void PointerInput::Press(Vector2 screen)
{
    // A press while another is held first ends the old gesture at its last position, so its
    // handlers still get their release.
    if (_held)
        Release(_event.Position);
    Node* hit = Scene::Current().HitTest(screen);
    UpdateHover(hit);
    _held = true;
    // The host reports input between frames: a press belongs to the frame that comes next.
    _pressFrame = MainLoop::FrameCount() + 1;
    _event.Delta = {};
    _event.Position = screen;
    _event.PressPosition = screen;
    _event.Dragging = false;
    _event.Pressed = nullptr;

    Node* pressed = Send<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, _event);
    // Same order as in `RouteOf`: a node with only a click handler still takes the press, or its
    // click could never match on release.
    if (!pressed)
        pressed = FindHandler<IPointerClickHandler>(hit).first;
    _press = pressed;
    _drag = FindHandler<IDragHandler>(hit).first;
    _clickable = true;
    _event.Pressed = _press;
}

void PointerInput::Move(Vector2 screen)
{
    _event.Delta = screen - _event.Position;
    _event.Position = screen;
    UpdateHover(Scene::Current().HitTest(screen));
    // Without a drag handler only hover follows the pointer, and the press stays clickable however
    // far it wanders.
    if (!_held || !_drag)
        return;
    if (!_event.Dragging) {
        // Measured in a straight line from the press: from (100, 100), a move to (106, 107) is
        // about 9.2 pixels and waits, while (106, 108) is exactly 10 and begins the drag.
        if ((screen - _event.PressPosition).Length() < DragThresholdPixels)
            return;
        _event.Dragging = true;
        if (_press != _drag) {
            // Another handler takes the gesture over, as a scroller does from a button inside it.
            SendTo<IPointerUpHandler>(_press, &IPointerUpHandler::OnPointerUp, _event);
            _clickable = false;
            _press = nullptr;
        }
        _event.Pressed = _drag;
        // The move that begins a drag also sends the first `OnDrag`. Its `Delta` covers that last
        // move only, not the way from the press.
        SendTo<IBeginDragHandler>(_drag, &IBeginDragHandler::OnBeginDrag, _event);
    }
    SendTo<IDragHandler>(_drag, &IDragHandler::OnDrag, _event);
}

void PointerInput::Release(Vector2 screen)
{
    if (!_held)
        return;
    _event.Delta = screen - _event.Position;
    _event.Position = screen;
    // The gesture is closed before any handler runs, so a handler that calls `Release` again finds
    // nothing held.
    _held = false;
    const Handle<Node> press = std::exchange(_press, nullptr);
    const Handle<Node> drag = std::exchange(_drag, nullptr);
    Node* hit = Scene::Current().HitTest(screen);

    SendTo<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, _event);
    // The nearest click handler at the release point must be the very node that took the press.
    if (_clickable && press && FindHandler<IPointerClickHandler>(hit).first == press.Get())
        SendTo<IPointerClickHandler>(press, &IPointerClickHandler::OnPointerClick, _event);
    if (_event.Dragging)
        SendTo<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, _event);
    _event.Dragging = false;
    _event.Pressed = nullptr;
    // Tested again because the handlers above may have changed the scene.
    UpdateHover(Scene::Current().HitTest(screen));
}

void PointerInput::Cancel()
{
    _clickable = false;
    Release(_event.Position);
}

bool PointerInput::WasPressedThisFrame() const
{
    return _pressFrame == MainLoop::FrameCount();
}

void PointerInput::UpdateHover(Node* hit)
{
    Node* previous = _event.Hovered.Get();
    if (previous == hit)
        return;
    // Enter and exit go to every node of the two chains that is not in both.
    std::vector<Handle<Node>> left;
    // Moving from A/B/C to A/B/D, C is left and D is entered, while A and B hear nothing. Both
    // lists run from the inner node outwards.
    for (Node* node = previous; node; node = node->Parent())
        if (!hit || (node != hit && !hit->IsChildOf(*node)))
            left.emplace_back(node);
    std::vector<Handle<Node>> entered;
    for (Node* node = hit; node; node = node->Parent())
        if (!previous || (node != previous && !previous->IsChildOf(*node)))
            entered.emplace_back(node);
    // Set before the calls, so exit handlers already see the new node.
    _event.Hovered = hit;
    for (const auto& node : left)
        if (const auto pinned = node.Lock())
            for (const auto& component : std::vector(pinned->Components()))
                if (const auto handler = As<IPointerExitHandler>(component); handler && component->IsActiveAndEnabled())
                    Guarded([&] { handler->OnPointerExit(_event); });
    for (const auto& node : entered)
        if (const auto pinned = node.Lock())
            for (const auto& component : std::vector(pinned->Components()))
                if (const auto handler = As<IPointerEnterHandler>(component);
                    handler && component->IsActiveAndEnabled())
                    Guarded([&] { handler->OnPointerEnter(_event); });
}

} // namespace Platform
