#pragma once

#include "Packages/CorvaneCore/Threading/HeartBeats.h"

#include <deque>
#include <list>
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
    SubscriptionId _frames;
};

/// The dispatcher of the engine's main thread: work handed to it from the main thread runs at once, from any other
/// thread in the next frame. Its one heartbeat ticks once per frame. Made on the main thread, with the loop running.
class NovumThreadDispatcher final : public ThreadDispatcherBase
{
public:
    NovumThreadDispatcher();
    ~NovumThreadDispatcher() override;

    void Invoke(Action action) override;
    /// Runs `action` after `delay` of scaled game time, on the main thread.
    std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action) override;
    /// The same heartbeat every time.
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

    const std::shared_ptr<NovumThreadDispatcherScript>& Script() const { return _script; }

protected:
    void OnDispose(bool disposing) override;

private:
    std::shared_ptr<ManualHeartBeat> _heartBeat;
    std::shared_ptr<NovumThreadDispatcherScript> _script;
};

/// A main-thread timer in scaled game time. Its action runs outside the dispatcher's guard.
class NovumTimer final : public ITimer
{
public:
    NovumTimer(TimeSpan delay, Action action, const std::shared_ptr<NovumThreadDispatcherScript>& script);

    void Cancel() override;
    void RestartWithTime(TimeSpan newTime) override;
    void RestartWithTime(float newTimeSeconds) { RestartWithTime(TimeSpan::FromSeconds(newTimeSeconds)); }

private:
    void Start(TimeSpan delay);

    Handle<NovumThreadDispatcherScript> _script;
    Action _action;
    std::shared_ptr<std::atomic<std::uint64_t>> _wait = std::make_shared<std::atomic<std::uint64_t>>(0);
};

} // namespace Corvane::Core
