#pragma once

#include "Runtime/Task.h"

#include <optional>
#include <utility>

namespace Quadrel::Core {

/// A completion that a view's routine holds: it completes with true when the routine ends, also when the routine
/// dies early because its node was switched off or destroyed, so that nobody waits for an animation that never ends.
class CompletesOnExit
{
public:
    explicit CompletesOnExit(TaskCompletionSource<bool> completion) : _completion(std::move(completion)) {}
    /// The moved-from holder completes nothing.
    CompletesOnExit(CompletesOnExit&& other) noexcept : _completion(std::exchange(other._completion, std::nullopt)) {}
    CompletesOnExit(const CompletesOnExit&) = delete;
    CompletesOnExit& operator=(const CompletesOnExit&) = delete;
    CompletesOnExit& operator=(CompletesOnExit&&) = delete;
    ~CompletesOnExit()
    {
        if (_completion)
            _completion->TrySetResult(true);
    }

private:
    std::optional<TaskCompletionSource<bool>> _completion;
};

} // namespace Quadrel::Core
