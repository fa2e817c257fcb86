#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/TimeSpan.h"

#include <optional>

namespace Corvane::Core {

enum class PeriodicJobSchedulerState { Stopped = 0, Running = 1 };
QUADREL_ENUM(PeriodicJobSchedulerState, Stopped, Running)

/// Runs a job at a fixed interval off a heartbeat: listeners of `OnUpdate` are the job. At most one run per tick;
/// missed intervals are not made up. Relies on its heartbeat ticking on one thread.
class PeriodicJobSchedulerBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    /// The first run comes at the next tick, or after `initialDelay`. False when disposed or already running.
    virtual bool Start(std::optional<TimeSpan> initialDelay = std::nullopt) = 0;
    virtual bool Stop() = 0;
    virtual TimeSpan Interval() const = 0;
    virtual void Interval(TimeSpan value) = 0;
    virtual PeriodicJobSchedulerState State() const = 0;

    /// A listener's exception ends that run and is dropped.
    Event<PeriodicJobSchedulerBase&> OnUpdate;

protected:
    virtual void OnDispose(bool disposing) = 0;
};

} // namespace Corvane::Core
