#pragma once

#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <memory>

namespace Corvane::Ads::Managed {

/// A cancellable delayed action on the main thread, behind every timer of the engine. The delay goes on when the
/// delayer is dropped: whoever must stop it cancels it. Even a zero delay runs in a later frame, never inside `Start`.
class TaskDelayer
{
public:
    static std::shared_ptr<TaskDelayer> Start(Runtime::TimeSpan delay, std::function<void()> action);

    TaskDelayer(const TaskDelayer&) = delete;
    TaskDelayer& operator=(const TaskDelayer&) = delete;

    /// Stops an action that has not run yet; harmless afterwards, or twice.
    void Cancel();
    /// Lets go of the cancellation: the action still runs, and a later `Cancel` does nothing.
    void Dispose();
    /// Whether the action is still to run and can be cancelled.
    bool IsPending() const { return _source != nullptr; }

private:
    struct Source;

    TaskDelayer() = default;

    std::shared_ptr<Source> _source;
};

} // namespace Corvane::Ads::Managed
