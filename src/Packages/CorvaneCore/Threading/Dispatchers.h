#pragma once

#include "Packages/CorvaneCore/Threading/HeartBeats.h"
#include "Packages/CorvaneCore/Threading/Timers.h"

#include "Runtime/WorkerPool.h"

#include <deque>
#include <thread>

namespace Corvane::Core {

/// The timers and heartbeats of a plain dispatcher: each timer's action and each tick goes through the dispatcher.
class FactoryDispatcher : public ThreadDispatcherBase
{
public:
    std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action) override;
    /// A new heartbeat that ticks every 0.1 s through this dispatcher.
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

protected:
    FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

private:
    std::shared_ptr<ITimerFactory> _timerFactory;
    std::shared_ptr<IHeartBeatFactory> _heartBeatFactory;
};

/// Runs every action at once on the calling thread.
class ImmediateThreadDispatcher final : public FactoryDispatcher
{
public:
    ImmediateThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory = New<ThreadedTimerFactory>(),
                              std::shared_ptr<IHeartBeatFactory> heartBeatFactory = New<TimerHeartBeatFactory>()) :
        FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory))
    {}

    void Invoke(Action action) override;

protected:
    void OnDispose(bool disposing) override;
};

/// Queues actions until its owner calls `ProcessQueue`. On the owner thread, if it has one, actions run at once.
class ManualThreadDispatcher final : public FactoryDispatcher
{
public:
    explicit ManualThreadDispatcher(bool invokeOnThisThread,
                                    std::shared_ptr<ITimerFactory> timerFactory = New<ThreadedTimerFactory>(),
                                    std::shared_ptr<IHeartBeatFactory> heartBeatFactory = New<TimerHeartBeatFactory>());

    void Invoke(Action action) override;
    bool HasQueuedActions() const;
    /// Runs the queue empty, including what the actions queue meanwhile.
    void ProcessQueue();

protected:
    /// What is still queued never runs.
    void OnDispose(bool disposing) override;

private:
    mutable std::mutex _mutex;
    std::deque<Action> _queuedActions;
    std::thread::id _thread;
};

/// Runs actions strictly one after another, in the order accepted, on worker threads. At most `maxQueueSize` wait;
/// further ones are dropped. An action that this dispatcher is running may invoke another, which then runs at once.
class SingleThreadDispatcher final : public FactoryDispatcher
{
public:
    static constexpr int DefaultMaxQueueSize = 1000;

    explicit SingleThreadDispatcher(int maxQueueSize = DefaultMaxQueueSize,
                                    std::shared_ptr<ITimerFactory> timerFactory = New<ThreadedTimerFactory>(),
                                    std::shared_ptr<IHeartBeatFactory> heartBeatFactory = New<TimerHeartBeatFactory>());

    void Invoke(Action action) override;
    /// Blocks until every accepted action has run. Never from inside one of them.
    void WaitToFinish();

protected:
    void OnDispose(bool disposing) override;

private:
    const int _maxQueueSize;
    std::mutex _queueSizeMutex;
    int _queueSize = 0;
    std::atomic<std::thread::id> _threadRunning;
    WorkerPool _worker{1};
};

} // namespace Corvane::Core
