/*
 * Turns the state of a component and its node into callbacks. Synchronize compares what should
 * hold now with the flags for what was already reported, and calls Awake, OnEnable or OnDisable
 * for the difference; SetEnabled and Retire both go through it. The per-frame methods run only
 * while the component is live.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// Only the enabled flag is carried over; the other flags keep their defaults, so the copy wakes
// and starts anew.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component()
{
    StopAllRoutines();
}

Node& Component::GetNode() const
{
    if (!_node)
        throw ObjectDisposedException(TypeName() + " no longer belongs to a node");
    return *_node;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    Synchronize();
    if (_node)
        Scene::Current().MarkChanged();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node || !_node->ActiveInHierarchy() || _destroyed) {
        Console::Warning("A routine of " + TypeName() + " was not started: its node is inactive or gone");
        return {};
    }
    auto state = routine._coroutine.promise().State;
    state->Coroutine = std::exchange(routine._coroutine, nullptr);
    std::erase_if(_routines, [](const auto& running) { return !running->IsAlive(); });
    // The state is listed before its first step runs, so that a StopAllRoutines called from inside
    // that step finds it.
    _routines.push_back(state);
    RoutineHandle handle(state, state->Done.GetTask());
    state->Resume();
    return handle;
}

void Component::StopRoutine(const RoutineHandle& routine)
{
    if (const auto state = routine._state.lock())
        for (const auto& own : _routines)
            if (own == state)
                state->Stop();
}

void Component::StopAllRoutines()
{
    // Stopping runs the routines' destructors, which may start or stop others.
    const auto routines = std::move(_routines);
    _routines.clear();
    for (const auto& routine : routines)
        routine->Stop();
}

double Component::UntilNextWholeSecond(double secondsLeft)
{
    // A little past the turn of the second, so that the frame finds the new number there.
    constexpr double slack = 0.001;
    // With 3.4 seconds left this gives 0.401, when 2.999 remain.
    return std::max(0.0, secondsLeft - std::floor(secondsLeft)) + slack;
}

std::shared_ptr<Component> Component::Clone() const
{
    throw NotSupportedException(TypeName() + " cannot be copied onto a new node");
}

void Component::Synchronize()
{
    const bool wanted = _node && _node->ActiveInHierarchy() && !_destroyed;
    if (wanted && !_awake) {
        // The flag is set before the callback, so a nested Synchronize does not wake the component
        // twice.
        _awake = true;
        Guarded([&] { Awake(); });
    }
    // Worked out afresh, since Awake may have disabled the component or changed its node.
    const bool live = _node && _node->ActiveInHierarchy() && !_destroyed && _enabled;
    if (live && !_live) {
        _live = true;
        if (Ticks() && !_ticking)
            Scene::Current().Tick(*this);
        Guarded([&] { OnEnable(); });
    } else if (!live && _live) {
        _live = false;
        Guarded([&] { OnDisable(); });
    }
    // Being disabled is not among these conditions: routines run on while the node stays active.
    if (!_node || !_node->ActiveInHierarchy() || _destroyed)
        StopAllRoutines();
}

void Component::RunStartAndUpdate()
{
    if (!_live)
        return;
    if (!_started) {
        _started = true;
        Guarded([&] { Start(); });
        // Start may have disabled or destroyed the component, and Update must then not follow.
        if (!_live)
            return;
    }
    Guarded([&] { Update(); });
}

void Component::RunLateUpdate()
{
    if (_live && _started)
        Guarded([&] { LateUpdate(); });
}

void Component::Retire()
{
    if (_destroyed)
        return;
    // Set before Synchronize, which then sees the component as no longer live and calls OnDisable
    // ahead of OnDestroy. It also makes a second Retire return early.
    _destroyed = true;
    Synchronize();
    if (_awake)
        Guarded([&] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace Platform
