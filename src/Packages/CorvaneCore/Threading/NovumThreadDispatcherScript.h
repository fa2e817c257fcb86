#pragma once

#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Runtime/TimeSpan.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Corvane::Core {

/// The per-frame part of the main-thread dispatcher: each frame it runs what other threads queued, pumps the
/// heartbeat, then advances the timers, which wait in scaled game time.
class NovumThreadDispatcherScript final : public virtual Object
{
public:
    NovumThreadDispatcherScript(std::shared_ptr<ManualHeartBeat> heartBeat, std::thread::id novumThread);

    bool IsNovumThread() const { return std::this_thread::get_id() == _novumThread; }
    bool IsDestroyed() const { return _destroyed; }

    /// At once on the main thread (its exception dropped); from any other, in the next frame.
    void Invoke(Action action);
    std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action);

    /// Starts a wait of `delay` in game time that then runs `action` unguarded. Main thread only.
    std::uint64_t StartWait(TimeSpan delay, Action action);
    void StopWait(std::uint64_t wait);

    /// Stops every wait and every frame from now on.
    void Destroy();

private:
    struct Wait
    {
        std::uint64_t Id;
        double DueTime;
        Action Action;
    };

    void Update();
    void AdvanceWaits();

    std::mutex _mutex;
    std::deque<Action> _writeQueue;
    std::deque<Action> _readQueue;
    std::atomic<bool> _destroyed = false;
    std::shared_ptr<ManualHeartBeat> _heartBeat;
    std::thread::id _novumThread;
    std::list<Wait> _waits;
    std::uint64_t _lastWait = 0;
    /// Held by this object, not by a scope: the dispatcher is used from other threads and may be let go on one of
    /// them. `Destroy` ends it early.
    Subscription _frames;
};

} // namespace Corvane::Core
