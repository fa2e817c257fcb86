#pragma once

#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Node;

/// A piece of behaviour on a node. Its life: `Awake` once, when its node is first active; `OnEnable` each time it
/// becomes active and enabled; `Start` before its first `Update`; then `Update` and `LateUpdate` every frame;
/// `OnDisable` when it stops being active and enabled; `OnDestroy` once, at the end of the frame in which it or its
/// node was destroyed, if it ever woke. Every callback is guarded: an exception is reported and the frame goes on.
/// A component whose type has none of `Update`, `LateUpdate` and `UpdateDueIn` costs the frames nothing once it has
/// started.
///
/// Made by `Node::Add`, owned by its node, and reached by others through `Handle`s.
class Component : public virtual Object
{
public:
    Component() = default;
    /// A copy belongs to no node and has none of the original's routines.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The node; throws once the component has been destroyed.
    Node& GetNode() const;
    Node* NodeOrNull() const { return _node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Its node is active in the hierarchy and it is enabled: it receives updates.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyed() const { return _destroyed; }

    /// Runs the routine at once up to its first wait. On an inactive node the routine is dropped, with a warning,
    /// and the handle names nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// A copy for a node made from a prototype. By default a component cannot be copied, which `Clone` reports.
    virtual std::shared_ptr<Component> Clone() const;

    /// For `UpdateDueIn` of a countdown that shows whole seconds, with `secondsLeft` to go: when it shows the next one.
    static double UntilNextWholeSecond(double secondsLeft);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// The node's rectangle has a new size.
    virtual void OnSizeChanged() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scene;

    // The per-frame callbacks are private here, so that an override never calls these empty ones: reaching one of
    // them tells that the component's type has no such work, and the scene stops visiting it for that.
    virtual void Update() { _ownUpdate = false; }
    virtual void LateUpdate() { _ownLateUpdate = false; }
    /// How soon `Update` or `LateUpdate` has work again, in seconds of real time: 0 for the next frame, nothing for
    /// not until input, a message or a timer comes. Asked at the end of every frame while the component is live; the
    /// loop sleeps while nothing anywhere is due. A component that polls in its per-frame callbacks must say here when
    /// they next matter: by default nothing is.
    virtual std::optional<double> UpdateDueIn() const
    {
        _ownDueIn = false;
        return std::nullopt;
    }
    /// Whether the frames still have to visit it: it has not started, or it has a per-frame callback of its own, as
    /// far as it is known yet.
    bool Ticks() const { return !_started || _ownUpdate || _ownLateUpdate || _ownDueIn; }

    /// Brings the callbacks in line with the node's state: wakes, enables or disables as needed.
    void Synchronize();
    void RunStartAndUpdate();
    void RunLateUpdate();
    void Retire();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    bool _destroyPending = false;
    bool _ownUpdate = true;
    bool _ownLateUpdate = true;
    mutable bool _ownDueIn = true;
    /// In the scene's list of the components that the frames visit.
    bool _ticking = false;
    /// The order of registration with the scene, which is the order of the updates.
    std::uint64_t _sequence = 0;
    std::vector<std::shared_ptr<Detail::RoutineState>> _routines;
};

} // namespace Platform
