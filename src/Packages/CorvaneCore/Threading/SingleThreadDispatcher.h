#pragma once

#include "Packages/CorvaneCore/Threading/FactoryDispatcher.h"
#include "Packages/CorvaneCore/Threading/ThreadedTimerFactory.h"
#include "Packages/CorvaneCore/Threading/TimerHeartBeatFactory.h"

#include "Runtime/WorkerPool.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Corvane::Core {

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
