#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Platform {

class Component;

namespace Detail {
struct RoutineState;
}

/// Names a started routine, for stopping it or waiting for its end. It holds nothing alive.
class RoutineHandle
{
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Completes when the routine returns, and is cancelled when it is stopped, dies or fails.
    Task<> Completion() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineState> state, Task<> completion) :
        _state(std::move(state)), _completion(std::move(completion))
    {}

    std::weak_ptr<Detail::RoutineState> _state;
    Task<> _completion;
};

} // namespace Platform
