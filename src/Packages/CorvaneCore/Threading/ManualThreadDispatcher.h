#pragma once

#include "Packages/CorvaneCore/Threading/FactoryDispatcher.h"
#include "Packages/CorvaneCore/Threading/ThreadedTimerFactory.h"
#include "Packages/CorvaneCore/Threading/TimerHeartBeatFactory.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Corvane::Core {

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

} // namespace Corvane::Core
