#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/ITimer.h"

#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <atomic>
#include <memory>

namespace Corvane::Core {

class ThreadDispatcherBase;

namespace Detail {

/// Runs an action and drops whatever it throws: by contract a dispatched action's failure stays with it.
void RunDropping(const Action& action) noexcept;

} // namespace Detail

/// Decides on which thread a piece of work runs. An action's exception is dropped and the dispatcher goes on; a
/// disposed dispatcher reports the failed precondition "disposed" and takes no more work.
class ThreadDispatcherBase : public IDisposable
{
public:
    /// How often the heartbeats of the plain dispatchers tick.
    static constexpr TimeSpan HeartBeatInterval = TimeSpan::FromMilliseconds(100);

    bool IsDisposed() const { return _isDisposed; }

    virtual void Invoke(Action action) = 0;
    /// Runs `action` through this dispatcher once `delay` has passed; null when disposed.
    virtual std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action) = 0;
    /// Null when disposed.
    virtual std::shared_ptr<IHeartBeat> GenerateHeartBeat() = 0;

    void Dispose() override { OnDispose(true); }

protected:
    virtual void OnDispose(bool disposing) = 0;
    void MarkDisposed() { _isDisposed = true; }

    /// False, with the failed precondition, when disposed.
    bool CheckNotDisposed() const;

private:
    std::atomic<bool> _isDisposed = false;
};

} // namespace Corvane::Core
