/*
 * Reads the routine's state through a weak pointer; a handle without a completion task yields a
 * cancelled one.
 */
#include "Platform/Scene/RoutineHandle.h"

#include "Platform/Scene/Routine.h"

namespace Platform {

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsAlive();
}

Task<> RoutineHandle::Completion() const
{
    return _completion ? _completion : Task<>::Canceled();
}

} // namespace Platform
